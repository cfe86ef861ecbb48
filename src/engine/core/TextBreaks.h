#pragma once

#include <string_view>
#include <vector>

namespace engine {

/// Where each character that a reader sees as one starts: a letter with its marks, a flag, or an emoji joined from
/// several. The end of the text comes last, so a text of n such characters gives n + 1 places.
std::vector<size_t> graphemeBounds(std::u32string_view text);

/// The places where a line may end, as the Unicode line-breaking rules allow: after a space or a hyphen, and between
/// ideographs. The end of the text comes last.
std::vector<size_t> lineBreaks(std::u32string_view text);

}  // namespace engine
