#pragma once

#include <cstdint>

namespace QmApp::Common {

/// A pixel of an image; y counts rows from the top.
struct Coordinate {
    std::int32_t x = 0;
    std::int32_t y = 0;

    bool operator==(const Coordinate&) const = default;
};

constexpr Coordinate eastOf(Coordinate pixel) { return {pixel.x + 1, pixel.y}; }
constexpr Coordinate westOf(Coordinate pixel) { return {pixel.x - 1, pixel.y}; }

/// A pixel that a scanline fill has yet to spread from.
struct FillQueueElement {
    static constexpr std::int32_t kNoRow = -1;

    std::int32_t x = 0;
    std::int32_t y = 0;
    /// The row whose scan found it; none for the seed.
    std::int32_t parentRow = kNoRow;
};

/// A run of pixels on one row, both ends included.
struct HorizontalSegment {
    Coordinate right;
    Coordinate left;

    constexpr int length() const { return right.x - left.x + 1; }
};

}  // namespace QmApp::Common
