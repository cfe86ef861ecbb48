#pragma once

#include <string>

#include "foundation/scenes/BaseScene.h"

namespace QmApp::Common {
class BaseLayer;
}

namespace QmApp::Scenes {

/// The scene of a page that is just one layer.
class PageScene : public Common::BaseScene {
public:
    static PageScene* create() { return engine::make<PageScene>(); }
    /// A scene that holds the layer; null for a null layer.
    static PageScene* create(Node* layer);

    void dispose() override;
    /// The factories add the layer, so there is nothing to load.
    bool LoadLayer(const std::string& /*uri*/) { return true; }

protected:
    /// A subclass sets it to have `dispose` reach its layer.
    engine::Weak<Common::BaseLayer> pageLayer_;
};

}  // namespace QmApp::Scenes
