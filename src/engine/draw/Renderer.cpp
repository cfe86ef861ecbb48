/*
 * Holds arithmetic for the back ends: colours are premultiplied for blending and restored in a
 * finished RGBA image, and clips are rounded to whole pixels.
 */
#include "engine/draw/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

Color Renderer::premultiplied(Color color) {
    const auto scale = [&](int channel) {
        return static_cast<std::uint8_t>((channel * color.a + kOpaque / 2) / kOpaque);
    };
    return {scale(color.r), scale(color.g), scale(color.b), color.a};
}

void Renderer::undoPremultiplication(Image& image) {
    for (size_t at = 0; at < image.pixels.size(); at += 4) {
        std::uint8_t* pixel = &image.pixels[at];
        // Alpha 0 would divide by zero, and opaque pixels stay as they are. A channel of 100 at
        // alpha 128 becomes 199.
        if (pixel[3] == 0 || pixel[3] == kOpaque) continue;
        for (int c = 0; c < 3; ++c) pixel[c] = std::min(kOpaque, pixel[c] * kOpaque / pixel[3]);
    }
}

Rect Renderer::snapped(const Rect& clip) {
    const Vec2 low{std::round(clip.minX()), std::round(clip.minY())};
    // The edges are rounded, not the size, so touching clips still touch: 0.4 to 2.6 becomes 0 to
    // 3.
    return {low, Size{std::round(clip.maxX()) - low.x, std::round(clip.maxY()) - low.y}};
}

}  // namespace engine
