/*
 * Limits the image to the rows that its bytes hold in full and checks bounds on each access.
 */
#include "templates/drawing/PixelBuffer.h"

#include <algorithm>
#include <cstring>

namespace QmApp::Common {

// The height needs hasAlpha_ and width_ set first: 100 bytes of RGB, 10 pixels wide, allow 3 rows.
PixelBuffer::PixelBuffer(std::span<std::uint8_t> bytes, int height, int width, bool hasAlpha)
    : bytes_(bytes),
      hasAlpha_(hasAlpha),
      width_(std::max(width, 0)),
      height_(width_ == 0 ? 0 : std::clamp<std::int64_t>(height, 0, bytes.size() / offsetOf({0, 1}))) {}

engine::Color PixelBuffer::get(Coordinate at) const {
    if (!contains(at)) return engine::kTransparent;
    const std::uint8_t* pixel = &bytes_[offsetOf(at)];
    return {pixel[0], pixel[1], pixel[2], hasAlpha_ ? pixel[3] : std::uint8_t{engine::kOpaque}};
}

void PixelBuffer::set(Coordinate at, engine::Color color) {
    // Relies on Color starting with its channels as bytes in the order r, g, b, a.
    if (contains(at)) std::memcpy(&bytes_[offsetOf(at)], &color, bytesPerPixel());
}

}  // namespace QmApp::Common
