/*
 * Ties a back key listener to a node's life in the scene, and picks the first touch's location, or
 * a default Vec2 when there are none.
 */
#include "foundation/util/Input.h"

#include "engine/input/Events.h"
#include "engine/scene/Node.h"

namespace QmApp::Common::Utilities {

engine::Subscription addBackKeyListeners(engine::Node* node, std::function<void()> callback, int priority) {
    auto* listener = engine::make<engine::KeyListener>();
    listener->onReleased = [owner = engine::Weak{node}, callback = std::move(callback)](engine::KeyEvent& event) {
        // The weak owner does not keep the node alive between events; this reference holds it
        // until the callback returns. Leaving early does not stop the event.
        const engine::Ref<engine::Node> held = owner.lock();
        if (event.key != engine::Key::Back || !held || !held->isRunning()) return;
        event.stop();
        callback();
    };
    return engine::Events::get().add(listener, priority);
}

engine::Vec2 getLocationFromTouches(engine::Touches touches) {
    return touches.empty() ? engine::Vec2{} : touches.front().location;
}

}  // namespace QmApp::Common::Utilities
