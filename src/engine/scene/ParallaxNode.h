#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// On screen, each child moves by its ratio times this node's movement.
class ParallaxNode : public Node {
public:
    static ParallaxNode* create() { return make<ParallaxNode>(); }

    /// `offset` is where the child stands while this node is at the origin.
    void addLayer(Node* child, int z, Vec2 ratio, Vec2 offset = {});
    void setPosition(Vec2 position) override;

private:
    struct Depth {
        Weak<Node> child;
        Vec2 ratio;
        Vec2 offset;
    };

    void place(const Depth& depth);

    std::vector<Depth> depths_;
};

}  // namespace engine
