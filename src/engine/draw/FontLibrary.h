#pragma once

#include <SDL_ttf.h>

#include <compare>
#include <memory>
#include <string>
#include <string_view>

#include "engine/draw/Text.h"

namespace engine {

using Face = std::shared_ptr<TTF_Font>;

/// The file that draws a text in a font. A system font stands in for one that lacks its characters, as names may.
FontFile fontFileFor(const Font& font, std::u32string_view text);

/// A font file at one size, from a cache; null when the file cannot be read.
Face openFace(const FontFile& file, float pixelSize, int outlinePixels = 0);

}  // namespace engine
