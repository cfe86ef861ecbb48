#include "engine/draw/Text.h"

#include <fribidi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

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
constexpr std::u32string_view kNeverStartsALine = U"、。，．！？：；）」』】》〉”’…ーっゃゅょッャュョァィェォ";

std::u32string printable(std::string_view text) {
    std::u32string characters = decodeUtf8(text.substr(0, kLongestText));
    std::ranges::replace(characters, U'\t', U' ');
    std::erase_if(characters, [](char32_t character) { return character < U' ' && character != U'\n'; });
    return characters;
}

std::vector<FriBidiCharType> bidiTypes(std::u32string_view text) {
    std::vector<FriBidiCharType> types(text.size());
    fribidi_get_bidi_types(reinterpret_cast<const FriBidiChar*>(text.data()), static_cast<FriBidiStrIndex>(text.size()),
                           types.data());
    return types;
}

bool hasRightToLeftLetters(std::u32string_view text) {
    return std::ranges::any_of(bidiTypes(text), [](FriBidiCharType type) { return FRIBIDI_IS_RTL(type); });
}

/// A stretch of a line that runs in one direction.
struct Run {
    std::string text;
    bool rightToLeft = false;
};

/// The stretches of a line from left to right, as the Unicode bidirectional algorithm orders them: in Arabic, a
/// number or an English name still reads from left to right.
std::vector<Run> runsOf(const std::string& line, bool rightToLeft) {
    const std::u32string text = decodeUtf8(line);
    std::vector<FriBidiCharType> types = bidiTypes(text);
    const auto length = static_cast<FriBidiStrIndex>(text.size());
    if (text.empty()) return {{line, rightToLeft}};
    if (!rightToLeft && std::ranges::none_of(types, [](FriBidiCharType type) { return FRIBIDI_IS_RTL(type); })) {
        return {{line, false}};
    }
    const auto* characters = reinterpret_cast<const FriBidiChar*>(text.data());
    std::vector<FriBidiBracketType> brackets(text.size());
    fribidi_get_bracket_types(characters, length, types.data(), brackets.data());
    std::vector<FriBidiLevel> levels(text.size());
    FriBidiParType direction = rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()) == 0) {
        return {{line, rightToLeft}};
    }

    // The map says which character stands at each place from the left; a run is a stretch of places at one level.
    std::vector<FriBidiStrIndex> order(text.size());
    for (size_t place = 0; place < order.size(); ++place) order[place] = static_cast<FriBidiStrIndex>(place);
    // Marks stay behind their letters, as each run goes to the shaper in reading order.
    constexpr FriBidiFlags kKeepMarksInReadingOrder = 0;
    if (fribidi_reorder_line(kKeepMarksInReadingOrder, types.data(), length, 0, direction, levels.data(), nullptr,
                             order.data()) == 0) {
        return {{line, rightToLeft}};
    }
    std::vector<Run> runs;
    for (size_t place = 0; place < order.size();) {
        const FriBidiLevel level = levels[order[place]];
        size_t end = place + 1;
        while (end < order.size() && levels[order[end]] == level && std::abs(order[end] - order[end - 1]) == 1) ++end;
        const auto [first, last] = std::minmax(order[place], order[end - 1]);
        runs.push_back({encodeUtf8(std::u32string_view{text}.substr(first, last - first + 1)), level % 2 == 1});
        place = end;
    }
    return runs;
}

/// Arabic is the one script of the game written from right to left, and its letters join only when shaped as Arabic.
void setDirection(const Face& face, bool rightToLeft) {
    TTF_SetFontDirection(face.get(), rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(face.get(), rightToLeft ? "Arab" : "Zzzz");
}

int widthOf(const Face& face, const Run& run) {
    int width = 0;
    setDirection(face, run.rightToLeft);
    TTF_SizeUTF8(face.get(), run.text.c_str(), &width, nullptr);
    return width;
}

int widthOf(const Face& face, const std::string& line, bool rightToLeft) {
    int width = 0;
    for (const Run& run : runsOf(line, rightToLeft)) width += widthOf(face, run);
    return width;
}

/// How many of the characters fit in the width.
size_t fittingLength(const Face& face, std::u32string_view text, int width, bool shaped, bool rightToLeft) {
    if (width <= 0 || text.empty()) return text.size();
    if (!shaped) {
        int fitting = static_cast<int>(text.size());
        setDirection(face, false);
        TTF_MeasureUTF8(face.get(), encodeUtf8(text).c_str(), width, nullptr, &fitting);
        return fitting;
    }
    // Joined letters are narrower or wider than single ones, so the text is measured as it is drawn.
    size_t fitting = 0;
    for (size_t beyond = text.size() + 1; fitting + 1 < beyond;) {
        const size_t middle = (fitting + beyond) / 2;
        (widthOf(face, encodeUtf8(text.substr(0, middle)), rightToLeft) <= width ? fitting : beyond) = middle;
    }
    return fitting;
}

struct Lines {
    std::vector<std::string> lines;
    bool splitsAWord = false;
};

/// The direction of a text and whether it needs shaping as it is measured.
struct Direction {
    bool rightToLeft = false;
    bool shaped = false;
};

/// Breaks after a space or a hyphen where there is one, and otherwise between any two characters.
void wrap(const Face& face, std::u32string_view rest, int width, Direction direction, Lines& wrapped) {
    do {
        size_t end = std::max<size_t>(fittingLength(face, rest, width, direction.shaped, direction.rightToLeft), 1);
        if (end < rest.size() && rest[end] != U' ') {
            const size_t gap = rest.find_last_of(U" -\u3000", end - 1);
            if (gap != rest.npos && gap > 0) {
                end = gap + 1;
            } else if (rest[end] < kFirstIdeographic && rest[end - 1] < kFirstIdeographic) {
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

Lines breakIntoLines(const Face& face, std::u32string_view text, int width, Direction direction) {
    Lines wrapped;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(U'\n', start), text.size());
        wrap(face, text.substr(start, end - start), width, direction, wrapped);
        start = end + 1;
    }
    return wrapped;
}

Size pixelSizeOf(const Face& face, const std::vector<std::string>& lines, bool rightToLeft) {
    int widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, widthOf(face, line, rightToLeft));
    return {widest, lines.size() * TTF_FontHeight(face.get())};
}

/// Lays one stretch of one colour over what the image holds.
void paint(Image& image, const Face& face, const Run& run, int left, int top, Color color) {
    if (!face) return;
    setDirection(face, run.rightToLeft);
    // A shaded surface holds one byte a pixel: how much of it the glyphs cover.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> glyphs{
        TTF_RenderUTF8_Shaded(face.get(), run.text.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface};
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

/// Where the lines go in their block: a text written from right to left starts at the right. The block itself stays
/// where the label puts it.
TextAlign alignmentOf(const TextLayout& layout, TextAlign align) {
    if (!layout.rightToLeft || align == TextAlign::Centre) return align;
    return align == TextAlign::Left ? TextAlign::Right : TextAlign::Left;
}

}  // namespace

TextLayout layOutText(std::string_view text, const TextStyle& style, float pixelsPerPoint) {
    const std::u32string characters = printable(text);
    if (characters.empty()) return {};

    const float wanted = std::fmin(std::fmax(style.font.size, 1), kLargestFontSize);
    const std::vector<FriBidiCharType> types = bidiTypes(characters);
    const Direction direction{
        .rightToLeft =
            fribidi_get_par_direction(types.data(), static_cast<FriBidiStrIndex>(types.size())) == FRIBIDI_PAR_RTL,
        .shaped = hasRightToLeftLetters(characters)};
    TextLayout layout{
        .fontFile = fontFileFor(style.font, characters), .fontSize = wanted, .rightToLeft = direction.rightToLeft};
    for (;; layout.fontSize *= kShrinkStep) {
        const Face face = openFace(layout.fontFile, layout.fontSize * pixelsPerPoint);
        if (!face) return {};
        Lines wrapped =
            breakIntoLines(face, characters, static_cast<int>(style.dimensions.width * pixelsPerPoint), direction);
        layout.lines = std::move(wrapped.lines);
        layout.size = pixelSizeOf(face, layout.lines, layout.rightToLeft) / pixelsPerPoint;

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
    const Size block = pixelSizeOf(face, layout.lines, layout.rightToLeft);
    Image image = Image::blank(std::min<int>(block.width + 2 * margin, kLongestSide),
                               std::min<int>(block.height + 2 * margin, kLongestSide));
    const float share = shareBefore(alignmentOf(layout, style.align));
    const auto paintLines = [&](const Face& brush, int overhang, Color color) {
        int top = margin;
        for (const std::string& line : layout.lines) {
            const std::vector<Run> runs = runsOf(line, layout.rightToLeft);
            int width = 0;
            for (const Run& run : runs) width += widthOf(face, run);
            int left = margin + static_cast<int>((block.width - width) * share);
            for (const Run& run : runs) {
                if (top < image.height) paint(image, brush, run, left - overhang, top - overhang, color);
                left += widthOf(face, run);
            }
            top += TTF_FontHeight(face.get());
        }
    };
    if (outline > 0) paintLines(openFace(layout.fontFile, pixelSize, outline), outline, style.outlineColor);
    paintLines(face, 0, kWhite);
    return image;
}

}  // namespace engine
