/*
 * Sends the four touch phases through `BaseSprite::childTouchDispatcher`, which looks only at the
 * layer's direct `BaseSprite` children; a sprite that is hit then passes the touch further down
 * itself. The back key takes a separate path: its release schedules `exit`, which asks the
 * `Navigator` for the previous page.
 */
#include "foundation/scenes/BaseLayer.h"

#include "foundation/navigation/Navigator.h"
#include "foundation/scenes/BaseSprite.h"

namespace QmApp::Common {
namespace {

constexpr float kExitDelaySeconds = 0.5f;

}  // namespace

void BaseLayer::onTouchesBegan(engine::Touches touches) {
    BaseSprite::childTouchDispatcher(this, touches, &BaseSprite::onTouchesBegan);
}

void BaseLayer::onTouchesMoved(engine::Touches touches) {
    BaseSprite::childTouchDispatcher(this, touches, &BaseSprite::onTouchesMoved);
}

void BaseLayer::onTouchesEnded(engine::Touches touches) {
    BaseSprite::childTouchDispatcher(this, touches, &BaseSprite::onTouchesEnded);
}

void BaseLayer::onTouchesCancelled(engine::Touches touches) {
    BaseSprite::childTouchDispatcher(this, touches, &BaseSprite::onTouchesCancelled);
}

void BaseLayer::onKeyReleased(engine::KeyEvent& event) {
    if (event.key == engine::Key::Back) runAfter(kExitDelaySeconds, [this] { exit(); });
}

void BaseLayer::exit() { Services::Navigator::navigateBack(); }

}  // namespace QmApp::Common
