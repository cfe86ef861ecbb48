#pragma once

#include "engine/scene/Layer.h"

namespace QmApp::Common {

/// The colour-layer base of flyouts and message boxes.
class BaseUILayer : public engine::ColorLayer {
public:
    using ColorLayer::ColorLayer;
};

}  // namespace QmApp::Common
