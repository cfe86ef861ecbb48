/*
 * Converts between UTF-8 and UTF-32, and checks or mends UTF-8 text. Decoding and encoding use the
 * standard codecvt facet, while `isWholeUtf8` and `wholeUtf8` step through the bytes with
 * `sequenceAt`. The two ways differ on bad input: decoding replaces byte by byte and keeps a NUL,
 * whereas mending replaces a NUL and may cover several bytes with one U+FFFD.
 */
#include "engine/core/Utf8.h"

#include <locale>
#include <utility>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr size_t kLongestSequence = 4;

constexpr std::string_view kReplacementBytes = "\xEF\xBF\xBD";

/// The length of the sequence at the start of `bytes` and whether it is a character other than NUL, by Unicode's
/// table of well-formed byte sequences.
std::pair<size_t, bool> sequenceAt(std::string_view bytes) {
    // Reading past the end gives 0, which is no continuation byte, so a sequence that is cut off
    // fails without a length check.
    const auto byte = [&](size_t at) { return at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : 0u; };
    const unsigned lead = byte(0);
    if (lead < 0x80) return {1, lead != 0};
    size_t length = 0;
    // These bounds are for the second byte alone. Narrowing them shuts out overlong forms after E0
    // and F0, surrogates after ED, and values above U+10FFFF after F4.
    unsigned lowest = 0x80;
    unsigned highest = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) lowest = 0xA0;
        if (lead == 0xED) highest = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) lowest = 0x90;
        if (lead == 0xF4) highest = 0x8F;
    } else {
        return {1, false};
    }
    const auto continues = [&](size_t at, unsigned low, unsigned high) { return byte(at) >= low && byte(at) <= high; };
    // A surrogate such as ED A0 80 counts once, as three bytes; the loop below would refuse it
    // after the first.
    if (lead == 0xED && continues(1, 0xA0, 0xBF) && continues(2, 0x80, 0xBF)) return {3, false};
    for (size_t at = 1; at < length; ++at) {
        // In E2 82 41 the third byte fails, so the result is 2 and the 'A' is read afresh.
        if (!continues(at, at == 1 ? lowest : 0x80, at == 1 ? highest : 0xBF)) return {at, false};
    }
    return {length, true};
}

const auto& coder() { return std::use_facet<std::codecvt<char32_t, char8_t, std::mbstate_t>>(std::locale::classic()); }

}  // namespace

std::u32string decodeUtf8(std::string_view bytes) {
    const auto* next = reinterpret_cast<const char8_t*>(bytes.data());
    const auto* const end = next + bytes.size();
    // A character takes at least one byte, so this is room enough even if each byte is replaced.
    std::u32string characters(bytes.size(), U'\0');
    char32_t* out = characters.data();
    while (next != end) {
        std::mbstate_t state{};
        // Conversion stops with `next` at the start of a bad or unfinished sequence. One byte is
        // then replaced, and the next round begins with a fresh state.
        coder().in(state, next, end, next, out, characters.data() + characters.size(), out);
        if (next == end) break;
        *out++ = kReplacement;
        ++next;
    }
    characters.resize(out - characters.data());
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string bytes(characters.size() * kLongestSequence, '\0');
    auto* const first = reinterpret_cast<char8_t*>(bytes.data());
    char8_t* out = first;
    const char32_t* next = characters.data();
    std::mbstate_t state{};
    coder().out(state, next, next + characters.size(), next, first, first + bytes.size(), out);
    bytes.resize(out - first);
    return bytes;
}

bool isWholeUtf8(std::string_view bytes) {
    while (!bytes.empty()) {
        const auto [length, whole] = sequenceAt(bytes);
        if (!whole) return false;
        bytes.remove_prefix(length);
    }
    return true;
}

std::string wholeUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const auto [length, whole] = sequenceAt(bytes);
        text.append(whole ? bytes.substr(0, length) : kReplacementBytes);
        bytes.remove_prefix(length);
    }
    return text;
}

}  // namespace engine
