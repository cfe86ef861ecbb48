/*
 * Wraps a layer in a scene, and passes dispose on to pageLayer_ while one is set.
 */
#include "storyapp/PageScene.h"

#include "foundation/scenes/BaseLayer.h"

namespace QmApp::Scenes {

PageScene* PageScene::create(Node* layer) {
    if (!layer) return nullptr;
    PageScene* scene = create();
    scene->addChild(layer);
    return scene;
}

void PageScene::dispose() {
    if (pageLayer_) pageLayer_->dispose();
}

}  // namespace QmApp::Scenes
