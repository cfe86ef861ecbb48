#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Layer.h"

namespace QmApp::Common {

/// The base of every page. The back key goes back in the history, and on the home page it ends the app.
class BaseScene : public engine::Scene {
public:
    BaseScene();

    virtual void dispose() {}
    virtual void onBackKeyPressed() {}

private:
    engine::Subscription backKey_;
};

}  // namespace QmApp::Common
