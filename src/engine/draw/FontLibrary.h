#pragma once

#include <SDL_ttf.h>

#include <compare>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/Text.h"

namespace engine {

using Face = std::shared_ptr<TTF_Font>;

/// The file that draws a text in a font. A system font stands in for one that lacks its characters, as names may.
FontFile fontFileFor(const Font& font, std::u32string_view text);

/// A stretch of a text that one face draws.
struct FaceRun {
    size_t start = 0;
    size_t length = 0;
    FontFile file;
};

/// Whether a text needs faces besides `main`, the file that `fontFileFor` gave it: for letters that `main` lacks, or
/// for emoji, which draw in colour.
bool needsOtherFaces(const FontFile& main, std::u32string_view text);

/// Shares a text out among faces. Each character as a reader sees it, with its marks, goes to the first face that has
/// all of it: `main`, the font's own, the game's faces for the other languages, and then any face on the machine. An
/// emoji tries the colour face first, and a space or a stop stays with the face before it.
std::vector<FaceRun> faceRunsOf(const Font& font, const FontFile& main, std::u32string_view text);

/// How much a face whose glyphs are pictures of one size, as colour emoji are, must be scaled to stand beside a
/// letter of `pixelSize`; 0 for a face that draws at any size.
float pictureScale(const FontFile& file, float pixelSize);

/// Characters that draw nothing of their own, as the joiner and the variation selectors between parts of an emoji.
bool isInvisible(char32_t character);

/// A font file at one size, from a cache; null when the file cannot be read.
Face openFace(const FontFile& file, float pixelSize, int outlinePixels = 0);

}  // namespace engine
