#pragma once

#include <string_view>

#include "engine/draw/Text.h"

namespace engine {

/// Which end of a text stays when it is cut to fit.
enum class KeptEnd { Start, End };

/// Lays a text out as `layOutText` does, but never below `smallestSize` where that is given. A text that overflows its
/// box or its width even at the smallest size is cut at a character instead, and an ellipsis marks the cut, so that it
/// stays in its room.
TextLayout layOutFitted(std::string_view text, const TextStyle& style, float pixelsPerPoint,
                        KeptEnd kept = KeptEnd::Start, float smallestSize = 0);

}  // namespace engine
