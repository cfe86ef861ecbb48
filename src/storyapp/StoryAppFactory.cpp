/*
 * Registers the framework's own screens with BigFactory under their ids and builds them on
 * request. Just the story scene is built here, as a StorySequenceLayer inside a PageScene.
 */
#include "storyapp/StoryAppFactory.h"

#include "foundation/navigation/BigFactory.h"
#include "storyapp/PageScene.h"
#include "storyapp/metadata/LevelHelper.h"
#include "storyapp/metadata/StoryGenerator.h"
#include "storyapp/story/StorySequenceLayer.h"

namespace QmApp::StoryAppCommon::StoryAppFactory {
namespace {

constexpr char kStorySceneId[] = "StoryApp.StoryScene";

}  // namespace

void registerWithBigFactory() {
    auto& factory = Common::BigFactory::getInstance();
    factory.registerwithFactory(kStorySceneId, createNode);
    factory.registerwithFactory("StoryApp.ScoreBoardLayer", createLayer);
}

engine::Node* createNode(const std::string& id, const std::string&) {
    // Both singletons are fetched for the effect alone, before the id is checked, so a call with
    // an unknown id reaches them too.
    StoryGenerator::getInstance();
    LevelHelper::getInstance();
    if (id != kStorySceneId) return nullptr;
    return Scenes::PageScene::create(engine::make<StorySequenceLayer>());
}

engine::Node* createLayer(const std::string&, const std::string&) { return nullptr; }

}  // namespace QmApp::StoryAppCommon::StoryAppFactory
