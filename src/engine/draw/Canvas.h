#pragma once

#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/draw/Texture.h"

namespace engine {

class Node;

struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;  ///< (0, 0) is the texture's top-left corner, (1, 1) its bottom-right.
};

enum class Blend { Normal, Additive };

/// One draw call: a run of triangles that share a texture, a blend and a clip.
struct Batch {
    Ref<Texture> texture;
    Blend blend;
    Rect clip;
    int firstVertex;
    int vertexCount;
};

/// A frame ready for a renderer: triangles in pixels, from the top-left corner.
struct DrawList {
    Size size;
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};

/// Walks a tree of nodes and gathers what they draw. Its buffers are reused from frame to frame.
class Canvas {
public:
    /// `toPixels` maps the space of the root's parent to the surface.
    const DrawList& record(Node* root, const Transform& toPixels, Size surface);
    /// Lets go of the textures of the last frame.
    void clear();

    /// Draws in the current node's space. Colours are multiplied by the node's tint and opacity.
    void drawRect(const Rect& rect, Texture* texture, const Rect& uv = {0, 0, 1, 1});
    /// As `drawRect`, with the node's opacity but not its tint: for pictures that keep their own colours.
    void drawRectInOwnColours(const Rect& rect, Texture* texture);
    /// A convex polygon.
    void drawPolygon(std::span<const Vertex> corners, Texture* texture, Blend blend = Blend::Normal);

    /// From the current node's space to pixels.
    const Transform& transform() const { return transform_; }
    /// Whether any of a rectangle in the current node's space can be seen.
    bool shows(const Rect& rect) const { return clip_.intersects(transform_.apply(rect)); }
    /// Counts the frames recorded.
    unsigned frame() const { return frame_; }

private:
    void visit(Node& node, const Transform& parentToPixels, int parentOpacity);

    DrawList list_;
    Transform transform_;
    Color tint_;
    Rect clip_;
    unsigned frame_ = 0;
};

}  // namespace engine
