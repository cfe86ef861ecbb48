#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/core/Color.h"
#include "foundation/util/Pixels.h"

namespace QmApp::Common {

/// A view of the caller's RGB or RGBA pixels. Outside the image it reads as transparent and ignores what is written.
class PixelBuffer {
public:
    /// Rows that the bytes are too few for are not part of the image.
    PixelBuffer(std::span<std::uint8_t> bytes, int height, int width, bool hasAlpha);

    std::span<std::uint8_t> bytes() const { return bytes_; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool hasAlpha() const { return hasAlpha_; }
    int bytesPerPixel() const { return hasAlpha_ ? 4 : 3; }

    bool contains(Coordinate at) const { return at.x >= 0 && at.x < width_ && at.y >= 0 && at.y < height_; }
    std::size_t offsetOf(Coordinate at) const {
        return (static_cast<std::size_t>(at.y) * width_ + at.x) * bytesPerPixel();
    }
    engine::Color get(Coordinate at) const;
    void set(Coordinate at, engine::Color color);

    /// Visits every pixel, row by row.
    template <class Visit>
    void forEach(Visit visit) const {
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) visit(Coordinate{x, y});
        }
    }

private:
    std::span<std::uint8_t> bytes_;
    bool hasAlpha_;
    int width_;
    int height_;
};

}  // namespace QmApp::Common
