/*
 * Keeps two tables from id to builder, one for pages and one for layers, and builds whatever an id
 * asks for. registerWithBigFactory hands the ids to the shared factory together with createNode or
 * createLayer, so that a request made there comes back to the matching table. It also gives the
 * splash scene the two functions that warm up the home page's images.
 */
#include "jigsaw/pages/JigsawFactory.h"

#include <map>

#include "foundation/navigation/BigFactory.h"
#include "foundation/scenes/SplashScene.h"
#include "jigsaw/board/classic/ClassicJigsawLayer.h"
#include "jigsaw/flyouts/LeaderBoardFlyout.h"
#include "jigsaw/flyouts/MapScoreboardFlyout.h"
#include "jigsaw/flyouts/SettingFlyout.h"
#include "jigsaw/flyouts/store/StoreFlyout.h"
#include "jigsaw/pages/JigsawGamePageScene.h"
#include "jigsaw/pages/JigsawHomePageLayer.h"
#include "jigsaw/pages/JigsawMapLayer.h"
#include "storyapp/PageScene.h"

namespace QmApp::JigsawCommon::JigsawFactory {

using engine::Node;

namespace {

using Uri = const std::string&;
/// An id without a builder is registered, but builds nothing.
using Builders = std::map<std::string, Node* (*)(Uri)>;

// Home and map are plain layers and need a PageScene around them, while the game page is a scene
// already. The table holds bare function pointers, so a lambda here cannot capture anything.
const Builders kPages = {
    {"StoryApp.HomePage", [](Uri) -> Node* { return Scenes::PageScene::create(JigsawHomePageLayer::create()); }},
    {"StoryApp.MapPage",
     [](Uri uri) -> Node* { return Scenes::PageScene::create(StoryAppCommon::JigsawMapLayer::create(uri)); }},
    {"StoryApp.JigsawGamePage", [](Uri uri) -> Node* { return Scenes::JigsawGamePageScene::createWithUri(uri); }},
    {"ClassicJigsaw", nullptr},
    {"SlideJigsaw", nullptr},
    {"SwapJigsaw", nullptr},
};

const Builders kLayers = {
    {"StoryApp.HomePageLayer", [](Uri) -> Node* { return JigsawHomePageLayer::create(); }},
    {"StoryApp.MapScoreboard", [](Uri uri) -> Node* { return MapScoreboardFlyout::create(uri); }},
    {"StoryApp.LeaderBoardLayer", [](Uri) -> Node* { return LeaderBoardFlyout::create(); }},
    {"StoryApp.SettingLayer", [](Uri) -> Node* { return SettingFlyout::create(); }},
    {"StoryApp.StoreLayer", [](Uri) -> Node* { return StoreFlyout::create(); }},
};

// An unknown id and an id with a null builder end alike: "SlideJigsaw" is found, but its null
// pointer makes the result null instead of being called.
Node* build(const Builders& builders, const std::string& id, Uri uri) {
    const auto entry = builders.find(id);
    return entry != builders.end() && entry->second ? entry->second(uri) : nullptr;
}

}  // namespace

void registerWithBigFactory() {
    auto& factory = Common::BigFactory::getInstance();
    for (const auto& page : kPages) factory.registerwithFactory(page.first, createNode);
    for (const auto& layer : kLayers) factory.registerwithFactory(layer.first, createLayer);
    // Only the functions are passed on; no image is read at this point.
    Scenes::SplashScene::setHomePageWarmUp(&JigsawHomePageLayer::readImagesAhead, &JigsawHomePageLayer::prepareImages);
}

Node* createNode(const std::string& id, const std::string& uri) { return build(kPages, id, uri); }

Node* createLayer(const std::string& id, const std::string& uri) { return build(kLayers, id, uri); }

// The URI does not choose the kind of board: each level gets the classic layer.
JigsawBaseLayer* createJigsawLayer(const std::string& uri) { return Pages::ClassicJigsawLayer::create(uri); }

}  // namespace QmApp::JigsawCommon::JigsawFactory
