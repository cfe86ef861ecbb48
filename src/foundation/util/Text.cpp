/*
 * Stateless string functions: the case and trim functions edit their argument in place, and the
 * others return a new value. `format` runs on `replaceFirst`, the canonical names on `strReplace`,
 * `urlencode` on `char2hex`, and both list joiners on one template. Several count on `npos` + 1
 * being 0, or on `substr` stopping at the end of the text, which spares a branch for text without
 * the character sought.
 */
#include "foundation/util/Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <ctime>

namespace QmApp::Common::Utilities {
namespace {

constexpr std::string_view kWhitespace = " \t\n\v\f\r";

bool isLower(char c) { return c >= 'a' && c <= 'z'; }
bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool isUnreserved(char c) { return isLower(c) || isUpper(c) || (c >= '0' && c <= '9') || contains("-_.~", {&c, 1}); }

template <class Items>
std::string join(const Items& items, std::string_view separator) {
    std::string text;
    // Starts out empty, so no separator leads or trails, and an empty list gives "".
    std::string_view before;
    for (const std::string& item : items) {
        text.append(before).append(item);
        before = separator;
    }
    return text;
}

// Pads but does not cut: 7 gives "07" and 123 gives "123".
std::string twoDigits(int value) { return (value < 10 ? "0" : "") + itos(value); }

}  // namespace

std::string format(std::string text, std::string_view a0, std::string_view a1, std::string_view a2, std::string_view a3,
                   std::string_view a4, std::string_view a5, std::string_view a6) {
    std::string placeholder = "{0}";
    for (std::string_view argument : {a0, a1, a2, a3, a4, a5, a6}) {
        text = replaceFirst(std::move(text), placeholder, argument);
        // Steps the digit from "{0}" to "{1}" and on. All seven arguments are used, so format("{0}
        // of {1}", "3") gives "3 of ".
        ++placeholder[1];
    }
    return text;
}

std::string strReplace(std::string text, std::string_view from, std::string_view to) {
    // An empty `from` is found at every position, so the loop below might not end.
    if (from.empty()) return text;
    // The search goes on behind the inserted text, so turning "a" into "aa" ends after one pass.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string replaceFirst(std::string text, std::string_view from, std::string_view to) {
    if (const auto at = text.find(from); at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::string itos(int value) { return std::to_string(value); }

std::string i64tos(std::int64_t value) { return std::to_string(value); }

std::string ftos(float value) {
    constexpr int kSignificantDigits = 6;
    std::array<char, 32> text{};
    // Prints 1234567 as 1.23457e+06 and 0.5 as 0.5, with a point in every locale.
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::general, kSignificantDigits);
    return {text.data(), written.ptr};
}

int toInt(const std::string& text) {
    // `strtoll` skips leading blanks and stops at the first character that does not fit, so "12px"
    // gives 12. Clamping in the wider type before the cast turns "3000000000" into 2147483647
    // instead of a wrapped value.
    return static_cast<int>(std::clamp<long long>(std::strtoll(text.c_str(), nullptr, 10), INT_MIN, INT_MAX));
}

std::string charTostring(char character) { return {character}; }

void toupper(std::string& text) {
    for (char& c : text) {
        if (isLower(c)) c = static_cast<char>(c - 'a' + 'A');
    }
}

void tolower(std::string& text) {
    for (char& c : text) {
        if (isUpper(c)) c = static_cast<char>(c - 'A' + 'a');
    }
}

void ltrim(std::string& text) { text.erase(0, text.find_first_not_of(kWhitespace)); }

// For blank text the search gives `npos`, and `npos` + 1 is 0, so everything is erased.
void rtrim(std::string& text) { text.erase(text.find_last_not_of(kWhitespace) + 1); }

void trim(std::string& text) {
    rtrim(text);
    ltrim(text);
}

std::string getFileName(std::string_view path) { return std::string{path.substr(path.find_last_of("/\\") + 1)}; }

std::string getAbsFileName(std::string_view path) {
    const std::string name = getFileName(path);
    return name.substr(0, name.rfind('.'));
}

std::vector<std::string> convertStringToListString(std::string_view text, std::string_view delimiters) {
    std::vector<std::string> tokens;
    auto start = text.find_first_not_of(delimiters);
    while (start != std::string_view::npos) {
        const auto end = text.find_first_of(delimiters, start);
        // For the last token `end` is `npos`: `substr` stops at the end of the text, and the
        // search below finds nothing, which ends the loop.
        tokens.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(delimiters, end);
    }
    return tokens;
}

std::string convertStringListToString(const std::vector<std::string>& items, std::string_view separator) {
    return join(items, separator);
}

std::string convertStringListToString(const std::list<std::string>& items, std::string_view separator) {
    return join(items, separator);
}

std::string getCanonicalName(const std::string& prefix, const std::string& id) {
    return strReplace(id, prefix + "_", "");
}

std::string getCanonicalNameFromId(const std::string& prefix, const std::string& id) {
    return getCanonicalName(prefix, id);
}

int hash(std::string_view text) {
    unsigned value = 0;
    // Unsigned arithmetic may wrap, signed may not. The cast through `signed char` gives bytes
    // above 127 the same value whether plain `char` is signed or not. "ab" gives 31 * 97 + 98 =
    // 3105.
    for (char byte : text) value = 31 * value + static_cast<unsigned>(static_cast<signed char>(byte));
    return static_cast<int>(value);
}

std::uint32_t murmurHash(std::string_view bytes) {
    constexpr std::uint32_t kMultiplier = 0x5bd1e995;
    // Goes from the last byte to the first, so the first ends up lowest on any machine: "ab" gives
    // 0x6261. It takes the short tail as well as a full block.
    const auto littleEndian = [](std::string_view part) {
        std::uint32_t word = 0;
        for (auto byte = part.rbegin(); byte != part.rend(); ++byte)
            word = word << 8 | static_cast<std::uint8_t>(*byte);
        return word;
    };

    auto value = static_cast<std::uint32_t>(bytes.size());
    for (; bytes.size() >= 4; bytes.remove_prefix(4)) {
        const std::uint32_t word = littleEndian(bytes.substr(0, 4)) * kMultiplier;
        value = (value * kMultiplier) ^ ((word ^ word >> 24) * kMultiplier);
    }
    if (!bytes.empty()) value = (value ^ littleEndian(bytes)) * kMultiplier;
    value = (value ^ value >> 13) * kMultiplier;
    return value ^ value >> 15;
}

std::string char2hex(char byte) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    // A negative `char` would index before the digits. 0xE9 splits into 14 and 9, so "E9".
    const auto value = static_cast<unsigned char>(byte);
    return {kDigits[value / 16], kDigits[value % 16]};
}

std::string urlencode(std::string_view text) {
    std::string encoded;
    for (char c : text) {
        if (isUnreserved(c)) {
            encoded += c;
        } else {
            encoded.append("%").append(char2hex(c));
        }
    }
    return encoded;
}

bool isUrlSegmentId(std::string_view id) { return !id.empty() && id != "." && id != ".."; }

std::map<std::string, std::string> getArgMap(std::string_view uri) {
    std::map<std::string, std::string> arguments;
    // npos + 1 is 0, so a text without the separator is taken whole, here and below.
    std::string_view rest = uri.substr(uri.find('?') + 1);
    while (!rest.empty()) {
        const std::string_view token = rest.substr(0, rest.find('&'));
        const auto equals = token.find('=');
        arguments.emplace(token.substr(0, equals), token.substr(equals + 1));
        // Drops the token and its "&". The last token has none, and `remove_prefix` must not go
        // past the end.
        rest.remove_prefix(std::min(token.size() + 1, rest.size()));
    }
    return arguments;
}

std::string FormatTimeDHMS(std::int64_t seconds) {
    const std::time_t time = std::max<std::int64_t>(seconds, 0);
    std::tm parts{};
    // UTC adds no offset, so a duration can be read as a time since the epoch: 90061 seconds give
    // "01:01:01:01".
    gmtime_r(&time, &parts);
    std::string text;
    if (parts.tm_yday > 0) text += twoDigits(parts.tm_yday) + ":";
    if (parts.tm_hour > 0) text += twoDigits(parts.tm_hour) + ":";
    return text + twoDigits(parts.tm_min) + ":" + twoDigits(parts.tm_sec);
}

}  // namespace QmApp::Common::Utilities
