#include "engine/core/Utf8.h"

#include <locale>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr size_t kLongestSequence = 4;

const auto& coder() { return std::use_facet<std::codecvt<char32_t, char8_t, std::mbstate_t>>(std::locale::classic()); }

}  // namespace

std::u32string decodeUtf8(std::string_view bytes) {
    const auto* next = reinterpret_cast<const char8_t*>(bytes.data());
    const auto* const end = next + bytes.size();
    std::u32string characters(bytes.size(), U'\0');
    char32_t* out = characters.data();
    while (next != end) {
        std::mbstate_t state{};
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

}  // namespace engine
