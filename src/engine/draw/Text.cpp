#include "engine/draw/Text.h"

#include <fribidi.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/TextBreaks.h"
#include "engine/core/Utf8.h"
#include "engine/draw/FontLibrary.h"

namespace engine {
namespace {

constexpr size_t kLongestText = 4096;
constexpr int kLongestSide = 4096;
constexpr float kLargestFontSize = 256;
constexpr float kShrinkStep = 0.94f;
constexpr float kSmallestShare = 0.4f;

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

/// A stretch of a line that runs in one direction, and in a text of several faces, in one face and script.
struct Run {
    std::string text;
    bool rightToLeft = false;
    FontFile file;       ///< None for the layout's own file.
    std::string script;  ///< None where the direction alone chooses it.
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

/// The script of each stretch, for the shaper: marks, spaces and stops go with the letters around them.
std::vector<std::pair<std::u32string_view, std::string>> scriptsOf(std::u32string_view text) {
    std::vector<std::pair<std::u32string_view, std::string>> stretches;
    UScriptCode current = USCRIPT_COMMON;
    size_t start = 0;
    for (size_t index = 0; index < text.size(); ++index) {
        UErrorCode status = U_ZERO_ERROR;
        const UScriptCode script = uscript_getScript(static_cast<UChar32>(text[index]), &status);
        if (script == USCRIPT_COMMON || script == USCRIPT_INHERITED || script == current) continue;
        if (current != USCRIPT_COMMON) {
            stretches.emplace_back(text.substr(start, index - start), uscript_getShortName(current));
            start = index;
        }
        current = script;
    }
    stretches.emplace_back(text.substr(start), current == USCRIPT_COMMON ? "Zzzz" : uscript_getShortName(current));
    return stretches;
}

/// Arabic is the one script of the game's own texts written from right to left, and its letters join only when
/// shaped as Arabic. A run of a text of several faces names its script.
void setDirection(const Face& face, const Run& run) {
    TTF_SetFontDirection(face.get(), run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    const char* script = run.rightToLeft ? "Arab" : "Zzzz";
    TTF_SetFontScriptName(face.get(), run.script.empty() ? script : run.script.c_str());
}

/// The faces of a layout at one size.
class Pen {
public:
    Pen(const TextLayout& layout, const Font& font, float pixelSize, int outlinePixels = 0)
        : layout_(layout),
          font_(font),
          pixelSize_(pixelSize),
          outlinePixels_(outlinePixels),
          main_(openFace(layout.fontFile, pixelSize, outlinePixels)) {}

    const Face& main() const { return main_; }

    Face faceOf(const Run& run) const {
        if (run.file.path.empty()) return main_;
        // A face of pictures has one size, which is scaled as it is drawn.
        if (pictureScale(run.file, pixelSize_) > 0) return openFace(run.file, kPictureProbeSize);
        return openFace(run.file, pixelSize_, outlinePixels_);
    }

    /// 0 unless the run is of pictures.
    float scaleOf(const Run& run) const { return run.file.path.empty() ? 0 : pictureScale(run.file, pixelSize_); }

    /// From the top of a line to the top of a run's glyphs, as their baselines meet.
    int dropOf(const Run& run) const {
        if (run.file.path.empty()) return 0;
        const Face face = faceOf(run);
        if (!face || !main_) return 0;
        const float scale = scaleOf(run);
        const int ascent = TTF_FontAscent(face.get());
        return TTF_FontAscent(main_.get()) - static_cast<int>(std::lround(scale > 0 ? ascent * scale : ascent));
    }

    /// The stretches of a line from left to right.
    std::vector<Run> runsOf(const std::string& line) const {
        std::vector<Run> runs = engine::runsOf(line, layout_.rightToLeft);
        if (!layout_.mixedFaces) return runs;
        std::vector<Run> pieces;
        for (const Run& run : runs) {
            const std::u32string text = decodeUtf8(run.text);
            const size_t first = pieces.size();
            for (const FaceRun& share : faceRunsOf(font_, layout_.fontFile, text)) {
                const FontFile file = share.file == layout_.fontFile ? FontFile{} : share.file;
                for (const auto& [part, script] :
                     scriptsOf(std::u32string_view{text}.substr(share.start, share.length))) {
                    pieces.push_back({encodeUtf8(part), run.rightToLeft, file, script});
                }
            }
            // What is read first in a run from right to left stands at its right.
            if (run.rightToLeft) std::reverse(pieces.begin() + static_cast<std::ptrdiff_t>(first), pieces.end());
        }
        return pieces;
    }

    int widthOf(const Run& run) const {
        const Face face = faceOf(run);
        if (!face) return 0;
        int width = 0;
        setDirection(face, run);
        TTF_SizeUTF8(face.get(), run.text.c_str(), &width, nullptr);
        const float scale = scaleOf(run);
        return scale > 0 ? static_cast<int>(std::lround(width * scale)) : width;
    }

    int widthOf(const std::string& line) const {
        int width = 0;
        for (const Run& run : runsOf(line)) width += widthOf(run);
        return width;
    }

private:
    static constexpr float kPictureProbeSize = 16;

    const TextLayout& layout_;
    const Font& font_;
    float pixelSize_;
    int outlinePixels_;
    Face main_;
};

/// How many of the characters fit in the width.
size_t fittingLength(const Pen& pen, std::u32string_view text, int width, bool shaped) {
    if (width <= 0 || text.empty()) return text.size();
    if (!shaped) {
        int fitting = static_cast<int>(text.size());
        setDirection(pen.main(), Run{});
        TTF_MeasureUTF8(pen.main().get(), encodeUtf8(text).c_str(), width, nullptr, &fitting);
        return fitting;
    }
    // Joined letters are narrower or wider than single ones, so the text is measured as it is drawn.
    size_t fitting = 0;
    for (size_t beyond = text.size() + 1; fitting + 1 < beyond;) {
        const size_t middle = (fitting + beyond) / 2;
        (pen.widthOf(encodeUtf8(text.substr(0, middle))) <= width ? fitting : beyond) = middle;
    }
    return fitting;
}

struct Lines {
    std::vector<std::string> lines;
    bool splitsAWord = false;
};

/// Breaks where the Unicode rules allow, as after a space or a hyphen or between ideographs, and otherwise between
/// two characters as a reader sees them.
void wrap(const Pen& pen, std::u32string_view paragraph, int width, bool shaped, Lines& wrapped) {
    constexpr std::u32string_view kSpaces = U" \u3000";
    const std::vector<size_t> breaks = lineBreaks(paragraph);
    const std::vector<size_t> clusters = graphemeBounds(paragraph);
    const auto mayBreakAt = [&](size_t place) {
        // Spaces at the end of a line go, so a line may end before them.
        while (place < paragraph.size() && kSpaces.find(paragraph[place]) != kSpaces.npos) ++place;
        return place == paragraph.size() || std::ranges::binary_search(breaks, place);
    };
    std::u32string_view rest = paragraph;
    do {
        const size_t start = paragraph.size() - rest.size();
        size_t end = std::max<size_t>(fittingLength(pen, rest, width, shaped), 1);
        if (end < rest.size() && !mayBreakAt(start + end)) {
            const auto after = std::ranges::upper_bound(breaks, start + end);
            if (after != breaks.begin() && *std::prev(after) > start) {
                end = *std::prev(after) - start;
            } else {
                wrapped.splitsAWord = true;
                const auto beyond = std::ranges::upper_bound(clusters, start + end);
                const size_t cut = *std::prev(beyond) > start ? *std::prev(beyond) : *beyond;
                end = std::min(cut, paragraph.size()) - start;
            }
        }
        std::u32string_view line = rest.substr(0, end);
        rest.remove_prefix(line.size());
        if (!rest.empty()) line = line.substr(0, line.find_last_not_of(kSpaces) + 1);
        rest.remove_prefix(std::min(rest.find_first_not_of(U' '), rest.size()));
        wrapped.lines.push_back(encodeUtf8(line));
    } while (!rest.empty());
}

Lines breakIntoLines(const Pen& pen, std::u32string_view text, int width, bool shaped) {
    Lines wrapped;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(U'\n', start), text.size());
        wrap(pen, text.substr(start, end - start), width, shaped, wrapped);
        start = end + 1;
    }
    return wrapped;
}

Size pixelSizeOf(const Pen& pen, const std::vector<std::string>& lines) {
    int widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, pen.widthOf(line));
    return {widest, lines.size() * TTF_FontHeight(pen.main().get())};
}

/// Lays one colour over what the image holds, where a glyph covers the pixel by `over` of 255.
void blendInto(std::uint8_t* pixel, Color color, int over) {
    if (over == 0) return;
    const int under = pixel[3] * (kOpaque - over) / kOpaque;
    pixel[0] = (color.r * over + pixel[0] * under) / (over + under);
    pixel[1] = (color.g * over + pixel[1] * under) / (over + under);
    pixel[2] = (color.b * over + pixel[2] * under) / (over + under);
    pixel[3] = over + under;
}

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Lays one stretch of one colour over what the image holds.
void paint(Image& image, const Face& face, const Run& run, int left, int top, Color color) {
    if (!face) return;
    setDirection(face, run);
    // A shaded surface holds one byte a pixel: how much of it the glyphs cover.
    const Surface glyphs{TTF_RenderUTF8_Shaded(face.get(), run.text.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}),
                         SDL_FreeSurface};
    if (!glyphs) return;

    for (int y = std::max(0, -top); y < std::min(glyphs->h, image.height - top); ++y) {
        const auto* coverage = static_cast<const std::uint8_t*>(glyphs->pixels) + y * glyphs->pitch;
        for (int x = std::max(0, -left); x < std::min(glyphs->w, image.width - left); ++x) {
            blendInto(image.pixel(left + x, top + y), color, coverage[x] * color.a / kOpaque);
        }
    }
}

/// Lays a stretch of pictures in their own colours over what the image holds, scaled down from their one size.
void paintPictures(Image& image, const Face& face, const Run& run, float scale, int left, int top) {
    if (!face || scale <= 0) return;
    setDirection(face, run);
    const Surface drawn{TTF_RenderUTF8_Blended(face.get(), run.text.c_str(), {255, 255, 255, 255}), SDL_FreeSurface};
    const Surface glyphs{drawn ? SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                         SDL_FreeSurface};
    if (!glyphs) return;

    // Each pixel takes the mean of the texels under it, weighted by how much of them it covers.
    const int width = static_cast<int>(std::lround(glyphs->w * scale));
    const int height = static_cast<int>(std::lround(glyphs->h * scale));
    const auto texel = [&](int x, int y) {
        return static_cast<const std::uint8_t*>(glyphs->pixels) + y * glyphs->pitch + x * 4;
    };
    for (int y = std::max(0, -top); y < std::min(height, image.height - top); ++y) {
        const int fromY = static_cast<int>(y / scale);
        const int toY = std::clamp(static_cast<int>(std::ceil((y + 1) / scale)), fromY + 1, glyphs->h);
        for (int x = std::max(0, -left); x < std::min(width, image.width - left); ++x) {
            const int fromX = static_cast<int>(x / scale);
            const int toX = std::clamp(static_cast<int>(std::ceil((x + 1) / scale)), fromX + 1, glyphs->w);
            float sums[4] = {};
            for (int sourceY = fromY; sourceY < toY; ++sourceY) {
                for (int sourceX = fromX; sourceX < toX; ++sourceX) {
                    const std::uint8_t* source = texel(sourceX, sourceY);
                    for (int channel = 0; channel < 3; ++channel) sums[channel] += source[channel] * source[3];
                    sums[3] += source[3];
                }
            }
            if (sums[3] <= 0) continue;
            const auto channel = [&](int index) { return static_cast<std::uint8_t>(sums[index] / sums[3]); };
            const int count = (toX - fromX) * (toY - fromY);
            blendInto(image.pixel(left + x, top + y), {channel(0), channel(1), channel(2), kOpaque},
                      static_cast<int>(sums[3] / count));
        }
    }
}

/// Where the lines go in their block: a text written from right to left starts at the right. The block itself stays
/// where the label puts it.
TextAlign alignmentOf(const TextLayout& layout, TextAlign align) {
    if (!layout.rightToLeft || align == TextAlign::Centre) return align;
    return align == TextAlign::Left ? TextAlign::Right : TextAlign::Left;
}

enum class Layer { Plain, Pictures };

Image rasterise(const TextLayout& layout, const TextStyle& style, float pixelsPerPoint, Layer layer) {
    const float pixelSize = layout.fontSize * pixelsPerPoint;
    const Pen pen(layout, style.font, pixelSize);
    if (!pen.main()) return Image::blank(1, 1);

    const int outline = style.outlineWidth > 0 ? std::max<int>(1, std::lround(style.outlineWidth * pixelsPerPoint)) : 0;
    const int margin = outline + 1;
    const Size block = pixelSizeOf(pen, layout.lines);
    Image image = Image::blank(std::min<int>(block.width + 2 * margin, kLongestSide),
                               std::min<int>(block.height + 2 * margin, kLongestSide));
    const float share = shareBefore(alignmentOf(layout, style.align));
    const auto paintLines = [&](const Pen& brush, int overhang, Color color) {
        int top = margin;
        for (const std::string& line : layout.lines) {
            const std::vector<Run> runs = pen.runsOf(line);
            int width = 0;
            for (const Run& run : runs) width += pen.widthOf(run);
            int left = margin + static_cast<int>((block.width - width) * share);
            for (const Run& run : runs) {
                const float scale = pen.scaleOf(run);
                const int runTop = top + pen.dropOf(run);
                if (top >= image.height) {
                } else if (scale > 0) {
                    if (layer == Layer::Pictures) paintPictures(image, brush.faceOf(run), run, scale, left, runTop);
                } else if (layer == Layer::Plain) {
                    paint(image, brush.faceOf(run), run, left - overhang, runTop - overhang, color);
                }
                left += pen.widthOf(run);
            }
            top += TTF_FontHeight(pen.main().get());
        }
    };
    if (outline > 0 && layer == Layer::Plain) {
        paintLines(Pen(layout, style.font, pixelSize, outline), outline, style.outlineColor);
    }
    paintLines(pen, 0, kWhite);
    return image;
}

}  // namespace

TextLayout layOutText(std::string_view text, const TextStyle& style, float pixelsPerPoint) {
    const std::u32string characters = printable(text);
    if (characters.empty()) return {};

    const float wanted = std::fmin(std::fmax(style.font.size, 1), kLargestFontSize);
    const std::vector<FriBidiCharType> types = bidiTypes(characters);
    TextLayout layout{.fontFile = fontFileFor(style.font, characters),
                      .fontSize = wanted,
                      .rightToLeft = fribidi_get_par_direction(
                                         types.data(), static_cast<FriBidiStrIndex>(types.size())) == FRIBIDI_PAR_RTL};
    layout.mixedFaces = needsOtherFaces(layout.fontFile, characters);
    // A text of several faces is measured as it is drawn, as are joined letters.
    const bool shaped = layout.mixedFaces || hasRightToLeftLetters(characters);
    for (;; layout.fontSize *= kShrinkStep) {
        const Pen pen(layout, style.font, layout.fontSize * pixelsPerPoint);
        if (!pen.main()) return {};
        Lines wrapped =
            breakIntoLines(pen, characters, static_cast<int>(style.dimensions.width * pixelsPerPoint), shaped);
        layout.lines = std::move(wrapped.lines);
        layout.splitsAWord = wrapped.splitsAWord;
        layout.size = pixelSizeOf(pen, layout.lines) / pixelsPerPoint;

        // A line is taller than its letters, so a single one may overhang a box that is as high as the font.
        const float inkHeight = layout.lines.size() > 1 ? layout.size.height : layout.fontSize;
        const bool tooHigh =
            style.dimensions.height > 0 && (inkHeight > style.dimensions.height || wrapped.splitsAWord);
        const bool tooWide = style.maxWidth > 0 && layout.size.width > style.maxWidth;
        if (!(tooHigh || tooWide) || layout.fontSize < wanted * kSmallestShare) return layout;
    }
}

Image rasteriseText(const TextLayout& layout, const TextStyle& style, float pixelsPerPoint) {
    return rasterise(layout, style, pixelsPerPoint, Layer::Plain);
}

Image rasteriseColourGlyphs(const TextLayout& layout, const TextStyle& style, float pixelsPerPoint) {
    if (!layout.mixedFaces) return {};
    const Pen pen(layout, style.font, layout.fontSize * pixelsPerPoint);
    const bool hasPictures = std::ranges::any_of(layout.lines, [&](const std::string& line) {
        return std::ranges::any_of(pen.runsOf(line), [&](const Run& run) { return pen.scaleOf(run) > 0; });
    });
    return hasPictures ? rasterise(layout, style, pixelsPerPoint, Layer::Pictures) : Image{};
}

size_t countMissingGlyphs(const TextLayout& layout, const Font& font) {
    const Pen pen(layout, font, layout.fontSize);
    if (!pen.main()) return 0;
    size_t missing = 0;
    for (const std::string& line : layout.lines) {
        for (const Run& run : pen.runsOf(line)) {
            const Face face = pen.faceOf(run);
            for (const char32_t character : decodeUtf8(run.text)) {
                missing += !isInvisible(character) && !TTF_GlyphIsProvided32(face.get(), character);
            }
        }
    }
    return missing;
}

}  // namespace engine
