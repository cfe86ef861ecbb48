/*
 * Draws the swept part of an image as a fan of triangles about its centre, up to eight of them.
 * The percentage is clamped when set, so `draw` stays within one turn.
 */
#include "engine/scene/RadialProgress.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/draw/Canvas.h"

namespace engine {
namespace {

constexpr float kWhole = 100;
// Cutting at every eighth of a turn puts a cut through each corner of the image.
constexpr int kSlices = 8;

}  // namespace

RadialProgress::RadialProgress(const std::string& imagePath) : texture_(TextureCache::get().load(imagePath)) {
    setAnchor(kAnchorCentre);
    if (texture_) setContentSize(texture_->size());
}

void RadialProgress::setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.f, kWhole); }

Action RadialProgress::sweep(float seconds, float fromPercentage, float toPercentage) {
    return act::tween(seconds, [=](Node& target, float progress) {
        if (auto* ring = dynamic_cast<RadialProgress*>(&target)) {
            ring->setPercentage(std::lerp(fromPercentage, toPercentage, progress));
        }
    });
}

void RadialProgress::draw(Canvas& canvas) {
    if (!texture_) return;
    const auto vertexAt = [&](Vec2 unit) {
        return Vertex{{unit.x * width(), unit.y * height()}, kWhite, {unit.x, 1 - unit.y}};
    };
    // Sine before cosine makes zero point up. Dividing by twice the longer side stretches the ray
    // to the image's edge: slice 1 is 45 degrees, and (0.71, 0.71) becomes (0.5, 0.5), a corner.
    const auto onEdge = [&](float slices) {
        const float angle = slices / kSlices * 2 * std::numbers::pi_v<float> * (clockwise_ ? 1 : -1);
        const Vec2 ray{std::sin(angle), std::cos(angle)};
        return vertexAt(kAnchorCentre + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))));
    };
    const float swept = percentage_ / kWhole * kSlices;
    // At 30 per cent `swept` is 2.4: two whole slices and one that ends at 2.4.
    for (float slice = 0; slice < swept; ++slice) {
        const Vertex triangle[] = {vertexAt(kAnchorCentre), onEdge(slice), onEdge(std::min(slice + 1, swept))};
        canvas.drawPolygon(triangle, texture_);
    }
}

}  // namespace engine
