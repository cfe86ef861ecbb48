/*
 * Walks a node tree and turns it into triangles in surface pixels, gathered into batches. `record`
 * empties the list and starts `visit` at the root; `visit` sets the transform, tint and clip that
 * the drawing methods read while a node's `draw` runs. Those methods end in `drawPolygon`, which
 * skips what lies outside the clip and extends the last batch when it can.
 */
#include "engine/draw/Canvas.h"

#include <algorithm>
#include <array>

#include "engine/scene/Node.h"

namespace engine {
namespace {

// Adding half of 255 rounds to the nearest value: 128 by 128 gives (16384 + 127) / 255 = 64, and
// 255 leaves the other factor unchanged.
std::uint8_t multiply(int a, int b) { return static_cast<std::uint8_t>((a * b + kOpaque / 2) / kOpaque); }

Color multiply(Color a, Color b) {
    return {multiply(a.r, b.r), multiply(a.g, b.g), multiply(a.b, b.b), multiply(a.a, b.a)};
}

Rect boundsOf(std::span<const Vertex> corners) {
    Vec2 low = corners.front().position;
    Vec2 high = low;
    for (const Vertex& corner : corners) {
        low = {std::min(low.x, corner.position.x), std::min(low.y, corner.position.y)};
        high = {std::max(high.x, corner.position.x), std::max(high.y, corner.position.y)};
    }
    return {low, Size{high.x - low.x, high.y - low.y}};
}

}  // namespace

const DrawList& Canvas::record(Node* root, const Transform& toPixels, Size surface) {
    clear();
    ++frame_;
    list_.size = surface;
    clip_ = {{}, surface};
    if (root) visit(*root, toPixels, kOpaque);
    return list_;
}

void Canvas::clear() {
    list_.vertices.clear();
    list_.batches.clear();
}

void Canvas::visit(Node& node, const Transform& parentToPixels, int parentOpacity) {
    if (!node.isVisible()) return;
    const Transform toPixels = parentToPixels * node.toParentTransform();
    const int opacity = multiply(node.opacity(), parentOpacity);
    // A node that does not cascade its opacity also shields its children from that of its
    // ancestors: they start again from 255.
    const int childOpacity = node.cascadesOpacity() ? opacity : kOpaque;
    const Rect outerClip = clip_;
    // The clip can only shrink on the way down. A turned node clips to the upright rectangle
    // around it.
    if (node.clipsChildren()) clip_ = clip_.intersection(toPixels.apply(Rect{{}, node.contentSize()}));

    auto child = node.children().begin();
    const auto end = node.children().end();
    // Children with a negative z draw behind the node, the rest in front. The loop stops at the
    // first z that is not negative, so the children must be sorted by z.
    for (; child != end && (*child)->z() < 0; ++child) visit(**child, toPixels, childOpacity);
    if (opacity > 0) {
        // Set just before `draw`, because the visits to the children behind have overwritten both.
        transform_ = toPixels;
        tint_ = node.color().withAlpha(opacity);
        node.draw(*this);
    }
    for (; child != end; ++child) visit(**child, toPixels, childOpacity);
    clip_ = outerClip;
}

void Canvas::drawRect(const Rect& rect, Texture* texture, const Rect& uv) {
    // The lowest y takes the largest v, so the picture's top lands at the rectangle's highest y.
    const std::array<Vertex, 4> corners{{{{rect.minX(), rect.minY()}, kWhite, {uv.minX(), uv.maxY()}},
                                         {{rect.maxX(), rect.minY()}, kWhite, {uv.maxX(), uv.maxY()}},
                                         {{rect.maxX(), rect.maxY()}, kWhite, {uv.maxX(), uv.minY()}},
                                         {{rect.minX(), rect.maxY()}, kWhite, {uv.minX(), uv.minY()}}}};
    drawPolygon(corners, texture);
}

void Canvas::drawRectInOwnColours(const Rect& rect, Texture* texture) {
    const Color tint = tint_;
    tint_ = kWhite.withAlpha(tint.a);
    drawRect(rect, texture);
    tint_ = tint;
}

void Canvas::drawPolygon(std::span<const Vertex> corners, Texture* texture, Blend blend) {
    // The count is tested first, since `boundsOf` reads the first corner.
    if (corners.size() < 3 || clip_.intersection(transform_.apply(boundsOf(corners))).area() <= 0) return;

    const Batch* last = list_.batches.empty() ? nullptr : &list_.batches.back();
    // Only the last batch may grow: its vertices must stay contiguous, and joining an earlier one
    // would change the drawing order.
    if (!last || last->texture != texture || last->blend != blend || last->clip != clip_) {
        list_.batches.push_back({texture, blend, clip_, static_cast<int>(list_.vertices.size()), 0});
    }
    // A fan around the first corner: four corners give the triangles 0 1 2 and 0 2 3, six vertices
    // in all.
    for (size_t i = 2; i < corners.size(); ++i) {
        for (const Vertex* corner : {&corners[0], &corners[i - 1], &corners[i]}) {
            list_.vertices.push_back({transform_.apply(corner->position), multiply(corner->color, tint_), corner->uv});
            ++list_.batches.back().vertexCount;
        }
    }
}

}  // namespace engine
