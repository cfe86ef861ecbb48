#include "engine/scene/FittedText.h"

#include "engine/core/TextBreaks.h"
#include "engine/core/Utf8.h"

namespace engine {
namespace {

constexpr std::u32string_view kEllipsis = U"\u2026";
constexpr std::u32string_view kSpaces = U" \t\n\u3000";

bool overflows(const TextLayout& layout, const TextStyle& style) {
    // As when shrinking: a single line may overhang a box that is as high as its font, and a word broken between
    // lines does not fit a box of lines.
    const float inkHeight = layout.lines.size() > 1 ? layout.size.height : layout.fontSize;
    const bool tooHigh = style.dimensions.height > 0 && (inkHeight > style.dimensions.height || layout.splitsAWord);
    const bool tooWide = style.maxWidth > 0 && layout.size.width > style.maxWidth;
    return tooHigh || tooWide;
}

std::u32string trimmed(std::u32string_view part) {
    const size_t first = part.find_first_not_of(kSpaces);
    if (first == part.npos) return {};
    return std::u32string(part.substr(first, part.find_last_not_of(kSpaces) + 1 - first));
}

}  // namespace

TextLayout layOutFitted(std::string_view text, const TextStyle& style, float pixelsPerPoint, KeptEnd kept,
                        float smallestSize) {
    TextLayout layout = layOutText(text, style, pixelsPerPoint);
    // At a fixed size, with nothing that would make it shrink.
    TextStyle atSize = style;
    atSize.dimensions.height = 0;
    atSize.maxWidth = 0;
    if (layout.fontSize > 0 && layout.fontSize < smallestSize) {
        atSize.font.size = smallestSize;
        layout = layOutText(text, atSize, pixelsPerPoint);
    }
    if (!overflows(layout, style)) return layout;

    // The text has shrunk as far as it may, so it keeps that size and only loses characters from here on.
    atSize.font.size = layout.fontSize;
    // It is cut between characters as a reader sees them: a flag or a joined emoji stays whole.
    const std::u32string characters = decodeUtf8(text);
    const std::vector<size_t> bounds = graphemeBounds(characters);
    const size_t count = bounds.size() - 1;
    const auto cutTo = [&](size_t clusters) {
        const std::u32string_view whole = characters;
        const std::u32string part = trimmed(kept == KeptEnd::Start ? whole.substr(0, bounds[clusters])
                                                                   : whole.substr(bounds[count - clusters]));
        const std::u32string shown = kept == KeptEnd::Start ? part + kEllipsis.data() : kEllipsis.data() + part;
        return layOutText(encodeUtf8(shown), atSize, pixelsPerPoint);
    };

    // The longest cut that fits, found by halving: a longer cut never takes fewer lines.
    TextLayout best = cutTo(0);
    size_t fitting = 0;
    size_t tooMany = count;
    while (tooMany - fitting > 1) {
        const size_t middle = fitting + (tooMany - fitting) / 2;
        TextLayout candidate = cutTo(middle);
        if (overflows(candidate, style)) {
            tooMany = middle;
        } else {
            fitting = middle;
            best = std::move(candidate);
        }
    }
    return best;
}

}  // namespace engine
