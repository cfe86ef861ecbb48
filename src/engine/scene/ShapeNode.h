#pragma once

#include <span>

#include "engine/scene/Node.h"

namespace engine {

/// Flat coloured shapes, in the node's own space.
class ShapeNode : public Node {
public:
    static ShapeNode* create() { return make<ShapeNode>(); }

    /// A convex polygon; its border reaches `borderWidth` to either side of the edge.
    void addPolygon(std::span<const Vec2> corners, Color fill, float borderWidth = 0, Color border = kTransparent);
    void addRectangle(Rect rect, Color fill, float borderWidth = 0, Color border = kTransparent);
    /// A line that reaches `radius` to either side.
    void addSegment(Vec2 from, Vec2 to, float radius, Color color);
    void addDot(Vec2 centre, float radius, Color color);
    void clear() { shapes_.clear(); }

protected:
    void draw(Canvas& canvas) override;

private:
    struct Shape {
        std::vector<Vec2> corners;
        Color color;
    };

    std::vector<Shape> shapes_;
};

}  // namespace engine
