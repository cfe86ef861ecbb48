#pragma once

#include "engine/scene/Layer.h"

namespace QmApp::Controls {

/// A colour layer to lay over a page.
class Overlay : public engine::ColorLayer {
public:
    static Overlay* create() { return engine::make<Overlay>(); }
};

/// Dims the whole window, above everything else. It is placed by its centre.
class OpaqueLayer : public engine::ColorLayer {
public:
    static constexpr int kDimOpacity = 100;

    static OpaqueLayer* create() { return engine::make<OpaqueLayer>(); }
    OpaqueLayer() : ColorLayer(engine::kBlack.withAlpha(kDimOpacity)) {
        setZ(engine::kTopZ);
        setPlacedByAnchor(true);
        setPosition(contentSize().centre());
    }
};

}  // namespace QmApp::Controls
