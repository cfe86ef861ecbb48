#pragma once

#include <string>
#include <string_view>

#include "engine/core/Color.h"

/// Colours as text: six hex digits, or eight with the alpha last. A leading "#" is skipped; a missing channel is 0.
namespace QmApp::Common::Utilities {

/// Channels from 0 to 1.
struct ColorF {
    float r, g, b, a;
};

/// Opaque unless the text has alpha digits.
engine::Color parseHexColor4B(std::string_view text);
/// Always opaque.
engine::Color parseHexColor(std::string_view text);
ColorF parseHexColor4F(std::string_view text);

/// Six upper-case digits, without the alpha.
std::string color4bToHex(engine::Color color);
/// Compares red, green and blue only.
bool CC3BEqual(engine::Color first, engine::Color second);

}  // namespace QmApp::Common::Utilities
