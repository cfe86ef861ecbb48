/*
 * Turns numbers into text with a fixed number of decimals, and cuts and joins lists of strings.
 * Joining is left to the shared text utilities.
 */
#include "social/data/StringUtils.h"

#include <array>
#include <charconv>
#include <limits>

#include "foundation/util/Text.h"

namespace QmApp::Social::StringUtils {
namespace {

constexpr int kFloatDecimals = 7;
constexpr int kDoubleDecimals = 16;

std::string fixed(double value, int decimals) {
    // 616 characters. The longest result, a sign, 309 digits, a point and 16 decimals, takes 327,
    // so to_chars cannot run out of room and its error code is not looked at. More decimals would
    // need this sum again.
    std::array<char, 2 * std::numeric_limits<double>::max_exponent10> text{};
    return {text.data(), std::to_chars(text.begin(), text.end(), value, std::chars_format::fixed, decimals).ptr};
}

}  // namespace

std::string toString(bool value) { return value ? "1" : "0"; }
std::string toString(int value) { return std::to_string(value); }
std::string toString(long value) { return std::to_string(value); }
std::string toString(float value) { return fixed(value, kFloatDecimals); }
std::string toString(double value) { return fixed(value, kDoubleDecimals); }

// "a//b" by "/" gives "a", "" and "b"; what follows the last separator is added after the loop,
// even when empty.
std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    while (!separator.empty()) {
        const size_t found = text.find(separator);
        if (found == text.npos) break;
        pieces.emplace_back(text.substr(0, found));
        text.remove_prefix(found + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& items, std::string_view separator) {
    return Common::Utilities::convertStringListToString(items, separator);
}

std::string join(const std::list<std::string>& items, std::string_view separator) {
    return Common::Utilities::convertStringListToString(items, separator);
}

}  // namespace QmApp::Social::StringUtils
