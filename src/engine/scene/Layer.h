#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node that starts window-sized, scales about its centre and is placed by its lower-left corner.
class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }
    Layer();
};

/// A layer filled with its colour at its opacity. Without a colour it starts fully transparent.
class ColorLayer : public Layer {
public:
    /// The colour's alpha becomes the opacity.
    static ColorLayer* create(Color color = kTransparent) { return make<ColorLayer>(color); }
    static ColorLayer* create(Color color, Size size);
    explicit ColorLayer(Color color = kTransparent);

protected:
    void draw(Canvas& canvas) override;
};

/// The root of a screen; see `Director::showScene`.
class Scene : public Layer {
public:
    static Scene* create() { return make<Scene>(); }
};

}  // namespace engine
