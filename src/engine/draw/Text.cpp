#include "engine/draw/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Utf8.h"
#include "engine/draw/FontLibrary.h"

namespace engine {
namespace {

constexpr size_t kLongestText = 4096;
constexpr int kLongestSide = 4096;
constexpr float kLargestFontSize = 256;
constexpr float kShrinkStep = 0.94f;
constexpr float kSmallestShare = 0.4f;
constexpr char32_t kFirstIdeographic = 0x2E80;
constexpr std::u32string_view kNeverStartsALine = U"、。，．！？）」』ーっゃゅょッャュョァィェォ";

std::u32string printable(std::string_view text) {
    std::u32string characters = decodeUtf8(text.substr(0, kLongestText));
    std::ranges::replace(characters, U'\t', U' ');
    std::erase_if(characters, [](char32_t character) { return character < U' ' && character != U'\n'; });
    return characters;
}

int widthOf(const Face& face, const std::string& line) {
    int width = 0;
    TTF_SizeUTF8(face.get(), line.c_str(), &width, nullptr);
    return width;
}

struct Lines {
    std::vector<std::string> lines;
    bool splitsAWord = false;
};

/// Breaks after a space or a hyphen where there is one, and otherwise between any two characters.
void wrap(const Face& face, std::u32string_view rest, int width, Lines& wrapped) {
    do {
        int fitting = static_cast<int>(rest.size());
        if (width > 0 && !rest.empty()) TTF_MeasureUTF8(face.get(), encodeUtf8(rest).c_str(), width, nullptr, &fitting);
        size_t end = std::max(fitting, 1);
        if (end < rest.size() && rest[end] != U' ') {
            const size_t gap = rest.find_last_of(U" -\u3000", end - 1);
            if (gap != rest.npos && gap > 0) {
                end = gap + 1;
            } else if (rest[end] < kFirstIdeographic) {
                wrapped.splitsAWord = true;
            } else if (end > 1 && kNeverStartsALine.find(rest[end]) != rest.npos) {
                --end;
            }
        }
        std::u32string_view line = rest.substr(0, end);
        rest.remove_prefix(line.size());
        if (!rest.empty()) line = line.substr(0, line.find_last_not_of(U" \u3000") + 1);
        rest.remove_prefix(std::min(rest.find_first_not_of(U' '), rest.size()));
        wrapped.lines.push_back(encodeUtf8(line));
    } while (!rest.empty());
}

Lines breakIntoLines(const Face& face, std::u32string_view text, int width) {
    Lines wrapped;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(U'\n', start), text.size());
        wrap(face, text.substr(start, end - start), width, wrapped);
        start = end + 1;
    }
    return wrapped;
}

Size pixelSizeOf(const Face& face, const std::vector<std::string>& lines) {
    int widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, widthOf(face, line));
    return {widest, lines.size() * TTF_FontHeight(face.get())};
}

/// Lays one line of one colour over what the image holds.
void paint(Image& image, const Face& face, const std::string& line, int left, int top, Color color) {
    if (!face) return;
    // A shaded surface holds one byte a pixel: how much of it the glyphs cover.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> glyphs{
        TTF_RenderUTF8_Shaded(face.get(), line.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface};
    if (!glyphs) return;

    for (int y = std::max(0, -top); y < std::min(glyphs->h, image.height - top); ++y) {
        const auto* coverage = static_cast<const std::uint8_t*>(glyphs->pixels) + y * glyphs->pitch;
        for (int x = std::max(0, -left); x < std::min(glyphs->w, image.width - left); ++x) {
            const int over = coverage[x] * color.a / kOpaque;
            if (over == 0) continue;
            std::uint8_t* pixel = image.pixel(left + x, top + y);
            const int under = pixel[3] * (kOpaque - over) / kOpaque;
            pixel[0] = (color.r * over + pixel[0] * under) / (over + under);
            pixel[1] = (color.g * over + pixel[1] * under) / (over + under);
            pixel[2] = (color.b * over + pixel[2] * under) / (over + under);
            pixel[3] = over + under;
        }
    }
}

}  // namespace

TextLayout layOutText(std::string_view text, const TextStyle& style, float pixelsPerPoint) {
    const std::u32string characters = printable(text);
    if (characters.empty()) return {};

    const float wanted = std::fmin(std::fmax(style.font.size, 1), kLargestFontSize);
    TextLayout layout{.fontFile = fontFileFor(style.font, characters), .fontSize = wanted};
    for (;; layout.fontSize *= kShrinkStep) {
        const Face face = openFace(layout.fontFile, layout.fontSize * pixelsPerPoint);
        if (!face) return {};
        Lines wrapped = breakIntoLines(face, characters, static_cast<int>(style.dimensions.width * pixelsPerPoint));
        layout.lines = std::move(wrapped.lines);
        layout.size = pixelSizeOf(face, layout.lines) / pixelsPerPoint;

        // A line is taller than its letters, so a single one may overhang a box that is as high as the font.
        const float inkHeight = layout.lines.size() > 1 ? layout.size.height : layout.fontSize;
        const bool tooHigh =
            style.dimensions.height > 0 && (inkHeight > style.dimensions.height || wrapped.splitsAWord);
        const bool tooWide = style.maxWidth > 0 && layout.size.width > style.maxWidth;
        if (!(tooHigh || tooWide) || layout.fontSize < wanted * kSmallestShare) return layout;
    }
}

Image rasteriseText(const TextLayout& layout, const TextStyle& style, float pixelsPerPoint) {
    const float pixelSize = layout.fontSize * pixelsPerPoint;
    const Face face = openFace(layout.fontFile, pixelSize);
    if (!face) return Image::blank(1, 1);

    const int outline = style.outlineWidth > 0 ? std::max<int>(1, std::lround(style.outlineWidth * pixelsPerPoint)) : 0;
    const int margin = outline + 1;
    const Size block = pixelSizeOf(face, layout.lines);
    Image image = Image::blank(std::min<int>(block.width + 2 * margin, kLongestSide),
                               std::min<int>(block.height + 2 * margin, kLongestSide));
    const auto paintLines = [&](const Face& brush, int overhang, Color color) {
        int top = margin;
        for (const std::string& line : layout.lines) {
            const int left = margin + static_cast<int>((block.width - widthOf(face, line)) * shareBefore(style.align));
            if (top < image.height) paint(image, brush, line, left - overhang, top - overhang, color);
            top += TTF_FontHeight(face.get());
        }
    };
    if (outline > 0) paintLines(openFace(layout.fontFile, pixelSize, outline), outline, style.outlineColor);
    paintLines(face, 0, kWhite);
    return image;
}

}  // namespace engine
