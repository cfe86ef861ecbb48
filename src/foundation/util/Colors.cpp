/*
 * Turns hex text into colours and back. The parsers all go through parseHexColor4B, which reads
 * two digits for each channel, and differ only in what they do with the result.
 */
#include "foundation/util/Colors.h"

#include <cstdlib>

#include "foundation/util/Text.h"

namespace QmApp::Common::Utilities {
namespace {

// A lone last digit is read by itself, so "F" gives 15, and text that is not hex gives 0. The copy
// into a string gives strtol the terminator that a view lacks.
std::uint8_t channelAt(std::string_view text, std::size_t offset, std::uint8_t missing = 0) {
    if (offset >= text.size()) return missing;
    return static_cast<std::uint8_t>(std::strtol(std::string{text.substr(offset, 2)}.c_str(), nullptr, 16));
}

float fractionOf(std::uint8_t channel) { return static_cast<float>(channel) / engine::kOpaque; }

}  // namespace

engine::Color parseHexColor4B(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    // "#FF8000" gives 255, 128 and 0; offset 6 is past the end, so the alpha is opaque.
    return {channelAt(text, 0), channelAt(text, 2), channelAt(text, 4), channelAt(text, 6, engine::kOpaque)};
}

engine::Color parseHexColor(std::string_view text) { return parseHexColor4B(text).withAlpha(engine::kOpaque); }

ColorF parseHexColor4F(std::string_view text) {
    const engine::Color color = parseHexColor4B(text);
    return {fractionOf(color.r), fractionOf(color.g), fractionOf(color.b), fractionOf(color.a)};
}

std::string color4bToHex(engine::Color color) {
    std::string text;
    for (std::uint8_t channel : {color.r, color.g, color.b}) text += char2hex(static_cast<char>(channel));
    return text;
}

bool CC3BEqual(engine::Color first, engine::Color second) { return first.withAlpha(0) == second.withAlpha(0); }

}  // namespace QmApp::Common::Utilities
