/*
 * Keeps one map from ids to creators and runs the creator found for a request. A scene request
 * first turns its page name into a creator id, while nodes, layers and custom objects are looked
 * up by the id given. The splash scene is built directly and needs no registration.
 */
#include "foundation/navigation/BigFactory.h"

#include <string_view>
#include <utility>

#include "engine/core/Forever.h"
#include "foundation/navigation/PageName.h"
#include "foundation/scenes/SplashScene.h"
#include "foundation/util/Url.h"

namespace QmApp::Common {
namespace {

/// A page that is not listed is registered under its own name.
constexpr std::pair<std::string_view, const char*> kCreatorIds[] = {
    {PageName::kHomePage, "QuizApp.PageScene"},
    {PageName::kQuizPage, "QuizApp.QuizBaseScene"},
    {PageName::kStickerBoard, "QuizApp.StickerCategoryTableViewLayer"},
    {PageName::kStoryPage, "QuizApp.StoryScene"},
    {PageName::kStoryAppHomePage, "StoryApp.HomePage"},
    {PageName::kStoryMapPage, "StoryApp.MapPage"},
    {PageName::kStorySequencePage, "StoryApp.StoryScene"},
    {PageName::kPanoramaAppHomePage, "PanoramaApp.HomePage"},
    {PageName::kRhymePage, "PanoramaApp.RhymePage"},
    {PageName::kColorPage, "PanoramaApp.ColorPage"},
    {PageName::kVerticalChartPage, "PanoramaApp.VerticalChartPage"},
    {PageName::kHorizontalChartPage, "PanoramaApp.HorizontalChartPage"},
    {PageName::kNetworkPromotionPage, "NetworkPano.PromotionPage"},
};

std::string creatorIdOf(const std::string& pageName) {
    for (const auto& [page, id] : kCreatorIds) {
        if (page == pageName) return id;
    }
    return pageName;
}

}  // namespace

BigFactory& BigFactory::getInstance() {
    // Built on the first call, so code that registers during static initialisation finds it ready.
    static engine::Forever<BigFactory> instance;
    return *instance;
}

void BigFactory::registerwithFactory(const std::string& id, NodeCreator creator) {
    // Assigning a whole entry also clears a custom creator that the id had before.
    creators_[id] = {.node = std::move(creator)};
}

void BigFactory::registerWithCustomFactory(const std::string& id, CustomCreator creator) {
    creators_[id] = {.custom = std::move(creator)};
}

engine::Node* BigFactory::createNode(const std::string& id, const std::string& uri) const {
    // This is a copy, so a creator may register anew under its own id while it runs. It is empty
    // for an unknown id and for one that has only a custom creator.
    const NodeCreator create = creatorOf(id).node;
    return create ? create(id, uri) : nullptr;
}

engine::Scene* BigFactory::createScene(const std::string& pageName, const std::string& uri) const {
    if (pageName == PageName::kSplashScreen) return engine::make<Scenes::SplashScene>(uri);
    // The cast gives null for a node that is not a scene.
    return dynamic_cast<engine::Scene*>(createNode(creatorIdOf(pageName), uri));
}

// Must follow the same path as `createScene`. True means that a creator exists, not that it will
// deliver a scene.
bool BigFactory::canCreateScene(const std::string& pageName) const {
    return pageName == PageName::kSplashScreen || creatorOf(creatorIdOf(pageName)).node != nullptr;
}

engine::Node* BigFactory::createLayer(const std::string& uri) const {
    return createNode(Url::getParam(uri, "id"), uri);
}

SharedObject BigFactory::createCustomFn(const std::string& id, const SharedObject& argument) const {
    const CustomCreator create = creatorOf(id).custom;
    return create ? create(argument) : nullptr;
}

bool BigFactory::loadNode(const std::string& id, const std::string& uri) const {
    createNode(id, uri);
    // The result tells whether the id is registered, not whether a node was made.
    return creators_.contains(id);
}

BigFactory::Creator BigFactory::creatorOf(const std::string& id) const {
    const auto found = creators_.find(id);
    // An unknown id gives an entry with two empty functions, so callers need only test the one
    // they want.
    return found == creators_.end() ? Creator{} : found->second;
}

}  // namespace QmApp::Common
