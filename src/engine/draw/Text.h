#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/draw/Image.h"

namespace engine {

struct Font {
    enum class Source { File, System };

    /// A font file among the assets.
    static Font file(std::string path, float size) { return {Source::File, std::move(path), size}; }
    /// A family that the machine may have; the nearest one that covers the current language stands in.
    static Font system(std::string family, float size) { return {Source::System, std::move(family), size}; }

    Source source = Source::System;
    std::string name;
    float size = 12;
};

/// One face of a font file: a collection holds several.
struct FontFile {
    std::string path;
    long index = 0;

    auto operator<=>(const FontFile&) const = default;
};

enum class TextAlign { Left, Centre, Right };
enum class TextAlignY { Top, Centre, Bottom };

/// The share of the spare room that goes to the left of a text, or above it.
template <class Alignment>
constexpr float shareBefore(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

struct TextStyle {
    Font font;
    Size dimensions;
    float maxWidth = 0;
    TextAlign align = TextAlign::Left;
    TextAlignY alignY = TextAlignY::Top;
    Color outlineColor = kBlack;
    float outlineWidth = 0;
};

/// A text broken into lines, with the font file and size that it ended up in.
struct TextLayout {
    std::vector<std::string> lines;
    FontFile fontFile;
    float fontSize = 0;
    Size size;  ///< Of the text itself, in points.
    /// Its first letter with a direction is of a script written from right to left, as Arabic is.
    bool rightToLeft = false;
    /// Other faces draw what the font file lacks, and emoji.
    bool mixedFaces = false;
    /// A word was broken between two lines, for it was wider than a line.
    bool splitsAWord = false;
};

/// Takes any bytes: what is not UTF-8 shows as a replacement character.
TextLayout layOutText(std::string_view text, const TextStyle& style, float pixelsPerPoint);
/// White text with its outline, and an equal margin on all sides.
Image rasteriseText(const TextLayout& layout, const TextStyle& style, float pixelsPerPoint);
/// The glyphs that keep their own colours, as emoji do, in an image of the same size; none if the text has no such
/// glyphs. They are drawn over the text without its tint.
Image rasteriseColourGlyphs(const TextLayout& layout, const TextStyle& style, float pixelsPerPoint);
/// How many characters the faces that draw a text lack: each shows as a box.
size_t countMissingGlyphs(const TextLayout& layout, const Font& font);

}  // namespace engine
