/*
 * Turns each shape into a list of corners when it is added, and draws the lists in that order as
 * fans of triangles, so later shapes cover earlier ones. Borders and dots are made of segments
 * too.
 */
#include "engine/scene/ShapeNode.h"

#include <cmath>
#include <numbers>

#include "engine/draw/Canvas.h"

namespace engine {

void ShapeNode::addPolygon(std::span<const Vec2> corners, Color fill, float borderWidth, Color border) {
    if (fill.a > 0) shapes_.push_back({{corners.begin(), corners.end()}, fill});
    if (borderWidth <= 0 || border.a == 0) return;
    for (size_t i = 0; i < corners.size(); ++i) {
        // The remainder joins the last corner to the first. The round ends of neighbouring edges
        // overlap and fill the corner between them.
        addSegment(corners[i], corners[(i + 1) % corners.size()], borderWidth, border);
    }
}

void ShapeNode::addRectangle(Rect rect, Color fill, float borderWidth, Color border) {
    const Vec2 corners[] = {
        rect.origin, {rect.maxX(), rect.minY()}, {rect.maxX(), rect.maxY()}, {rect.minX(), rect.maxY()}};
    addPolygon(corners, fill, borderWidth, border);
}

void ShapeNode::addSegment(Vec2 from, Vec2 to, float radius, Color color) {
    constexpr int kStepsAnEnd = 12;
    constexpr float kHalfTurn = std::numbers::pi_v<float>;
    Shape capsule{{}, color};
    // Starts a quarter turn left of the line, goes round behind `from`, then round the front of
    // `to`, which keeps the 26 corners convex and in order. When both ends are one point, the
    // corners make a circle.
    float angle = std::atan2(to.y - from.y, to.x - from.x) + kHalfTurn / 2;
    for (const Vec2 end : {from, to}) {
        for (int step = 0; step <= kStepsAnEnd; ++step) {
            const float at = angle + kHalfTurn * step / kStepsAnEnd;
            capsule.corners.push_back(end + Vec2{std::cos(at), std::sin(at)} * radius);
        }
        angle += kHalfTurn;
    }
    shapes_.push_back(std::move(capsule));
}

void ShapeNode::addDot(Vec2 centre, float radius, Color color) { addSegment(centre, centre, radius, color); }

void ShapeNode::draw(Canvas& canvas) {
    for (const auto& [corners, color] : shapes_) {
        for (size_t i = 2; i < corners.size(); ++i) {
            const Vertex triangle[] = {{corners[0], color}, {corners[i - 1], color}, {corners[i], color}};
            canvas.drawPolygon(triangle, nullptr);
        }
    }
}

}  // namespace engine
