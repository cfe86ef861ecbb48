#pragma once

#include "foundation/scenes/BaseScene.h"
#include "jigsaw/pages/GameAreaManager.h"

namespace QmApp::Scenes {

/// The game page: a scene that holds the manager of the level that its URI names.
class JigsawGamePageScene : public Common::BaseScene {
public:
    static JigsawGamePageScene* createWithUri(const std::string& uri) { return engine::make<JigsawGamePageScene>(uri); }
    explicit JigsawGamePageScene(const std::string& uri) { addChild(JigsawCommon::GameAreaManager::create(uri)); }
};

}  // namespace QmApp::Scenes
