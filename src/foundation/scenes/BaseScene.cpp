/*
 * Ties a back-key listener to the scene at construction and keeps its subscription as a member; on
 * the home page `leavePage` enters the background before it ends the app.
 */
#include "foundation/scenes/BaseScene.h"

#include "engine/app/Director.h"
#include "foundation/navigation/Navigator.h"
#include "foundation/util/Input.h"

namespace QmApp::Common {
namespace {

void leavePage() {
    if (Services::Navigator::isHome()) {
        engine::Director::get().enterBackground();
        engine::Director::get().end();
    } else {
        Services::Navigator::navigateBack();
    }
}

}  // namespace

BaseScene::BaseScene() : backKey_(Utilities::addBackKeyListeners(this, leavePage, Utilities::kSceneBackKeyPriority)) {}

}  // namespace QmApp::Common
