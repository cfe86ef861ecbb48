/*
 * Measures, overlaps and maps rectangles in plain float arithmetic, with no state kept between
 * calls.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Vec2::length() const { return std::hypot(x, y); }

bool Rect::contains(Vec2 point) const {
    return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
}

bool Rect::intersects(const Rect& other) const {
    return maxX() >= other.minX() && other.maxX() >= minX() && maxY() >= other.minY() && other.maxY() >= minY();
}

Rect Rect::intersection(const Rect& other) const {
    // Rectangles that only touch pass this test and give a strip of no area at the shared edge.
    if (!intersects(other)) return {};
    const Vec2 low{std::max(minX(), other.minX()), std::max(minY(), other.minY())};
    return {low, Size{std::min(maxX(), other.maxX()) - low.x, std::min(maxY(), other.maxY()) - low.y}};
}

Rect Transform::apply(const Rect& rect) const {
    const Vec2 corner = apply(rect.origin);
    // The sides are mapped without the translation, and their negative parts move the low corner.
    // With a = d = 0, b = 1 and c = -1, a 2 by 3 rectangle at the origin spans x from -3 to 0 and
    // y from 0 to 2.
    const Vec2 across = Vec2{a, b} * rect.size.width;
    const Vec2 up = Vec2{c, d} * rect.size.height;
    return {corner.x + std::min(across.x, 0.f) + std::min(up.x, 0.f),
            corner.y + std::min(across.y, 0.f) + std::min(up.y, 0.f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::inverse() const {
    constexpr float kFarAway = -1e7f;
    const float determinant = a * d - b * c;
    // Subnormal, infinite and NaN determinants are turned away along with zero, since their
    // reciprocal is of no use below.
    if (!std::isnormal(determinant)) return {0, 0, 0, 0, kFarAway, kFarAway};
    const float k = 1 / determinant;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

}  // namespace engine
