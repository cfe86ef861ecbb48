/*
 * Places its layers again whenever the node moves, as each needs a correction of its own.
 */
#include "engine/scene/ParallaxNode.h"

namespace engine {

void ParallaxNode::addLayer(Node* child, int z, Vec2 ratio, Vec2 offset) {
    addChild(child, z);
    place(depths_.emplace_back(Depth{child, ratio, offset}));
}

void ParallaxNode::setPosition(Vec2 position) {
    Node::setPosition(position);
    for (const Depth& depth : depths_) place(depth);
}

// With offset 0, ratio 0.5 and this node at x 100, the child gets x -50 and so shows at 50.
void ParallaxNode::place(const Depth& depth) {
    if (!depth.child || depth.child->parent() != this) return;
    // The child already moves once with this node.
    depth.child->setPosition(depth.offset +
                             Vec2{position().x * (depth.ratio.x - 1), position().y * (depth.ratio.y - 1)});
}

}  // namespace engine
