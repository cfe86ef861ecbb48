/*
 * Works out which part of the design shows in the frame, and how its points land on pixels. The
 * visible part depends on the frame's shape alone, so zoom changes only the size in pixels.
 */
#include "engine/app/View.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kNarrowest = 4.f / 3;
constexpr float kWidest = 1.8f;

}  // namespace

View& View::get() {
    static View instance;
    return instance;
}

Size View::surfaceFor(Size window) {
    // A 1000 x 1000 window gives 1000 x 750, and a 2000 x 1000 window gives 1800 x 1000.
    return {std::min(window.width, std::round(window.height * kWidest)),
            std::min(window.height, std::round(window.width / kNarrowest))};
}

Size View::visibleSize() const {
    const float aspect = frameSize_.width / frameSize_.height;
    const Size exact{std::min(designSize_.width, designSize_.height * aspect),
                     std::min(designSize_.height, designSize_.width / aspect)};
    // On a grid that floats hold exactly, origin + size / 2 is the window's centre to the last bit.
    constexpr float kGrid = 1024;
    return Size{std::round(exact.width * kGrid), std::round(exact.height * kGrid)} / kGrid;
}

Size View::zoomedFrameSize() const {
    return {std::round(frameSize_.width * zoom_), std::round(frameSize_.height * zoom_)};
}

Transform View::toPixels() const {
    const Rect visible = visibleRect();
    const Size frame = zoomedFrameSize();
    const Vec2 scale{frame.width / visible.size.width, frame.height / visible.size.height};
    // Points count upwards and pixel rows downwards, so y is negated and the visible top, maxY,
    // lands on row 0.
    return {scale.x, 0, 0, -scale.y, -visible.minX() * scale.x, visible.maxY() * scale.y};
}

}  // namespace engine
