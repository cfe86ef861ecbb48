#pragma once

#include <functional>

#include "engine/core/Subscription.h"
#include "engine/input/Listeners.h"

/// Touches and the back key.
namespace QmApp::Common::Utilities {

/// Lower numbers hear the back key first, so pop-ups close before their page is left.
inline constexpr int kPopUpBackKeyPriority = 2;
inline constexpr int kSceneBackKeyPriority = 5;

/// Calls back on each release of the back key while `node` is in the running scene, and keeps that release from
/// everyone after it. Of equal priorities the earlier listener gets the key. Keep the subscription in the node.
engine::Subscription addBackKeyListeners(engine::Node* node, std::function<void()> callback,
                                         int priority = kPopUpBackKeyPriority);

/// Where the first touch is, in world points.
engine::Vec2 getLocationFromTouches(engine::Touches touches);

}  // namespace QmApp::Common::Utilities
