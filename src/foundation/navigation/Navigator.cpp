/*
 * Resolves a URI to a page name, has `BigFactory` build the scene and hands it to the `Director`.
 * Scene changes go through `showScene`, which works on a copy of the history, installs it together
 * with the current URI before the scene is built, and puts both back if no scene results. Layer
 * URIs take a path of their own, which adds a node to the running scene and leaves the history
 * alone. Nothing here locks the history, so calls belong on one thread.
 */
#include "foundation/navigation/Navigator.h"

#include <string_view>
#include <utility>

#include "engine/app/Director.h"
#include "engine/core/Forever.h"
#include "engine/core/Log.h"
#include "engine/draw/Texture.h"
#include "foundation/analytics/Instrumentation.h"
#include "foundation/config/ConfigurationBase.h"
#include "foundation/navigation/BigFactory.h"
#include "foundation/navigation/PageName.h"
#include "foundation/navigation/PlatformServices.h"
#include "foundation/resources/AudioManager.h"
#include "foundation/scenes/TransitionUtils.h"
#include "foundation/services/AppManager.h"
#include "foundation/util/Numbers.h"
#include "foundation/util/Text.h"
#include "foundation/util/Url.h"

namespace QmApp::Services::Navigator {
namespace {

using namespace Common;
using engine::Director;
using History = std::vector<std::string>;

constexpr char kSceneUriStart[] = "appprotocol://scene/?id=";
constexpr int kStickerBoardPage = 0;
/// The texture cache is emptied each time the history is about to reach a multiple of this.
constexpr std::size_t kPagesBetweenPurges = 10;

// Maps the "id" parameter of a scene URI to a page name. The comparison is exact, including upper
// and lower case.
constexpr std::pair<std::string_view, const char*> kPageNames[] = {
    {"PlayGroundPage", PageName::kQuizPage},
    {"splashscreen", PageName::kSplashScreen},
    {"stickerboard", PageName::kStickerBoard},
    {"storypage", PageName::kStoryPage},
    {"StoryApp.HomePage", PageName::kStoryAppHomePage},
    {"StoryApp.JigsawGamePage", PageName::kJigsawGamePage},
    {"StoryApp.MapPage", PageName::kStoryMapPage},
    {"StoryApp.ItemCollectorPage", PageName::kItemCollectorPage},
    {"StoryApp.PlanetBuilderPage", PageName::kPlanetBuilderPage},
    {"PanoramaApp.HomePage", PageName::kPanoramaAppHomePage},
    {"PanoramaApp.RhymePage", PageName::kRhymePage},
    {"PanoramaApp.ColorPage", PageName::kColorPage},
    {"PanoramaApp.VerticalChartPage", PageName::kVerticalChartPage},
    {"PanoramaApp.HorizontalChartPage", PageName::kHorizontalChartPage},
    {"NetworkPano.PromotionPage", PageName::kNetworkPromotionPage},
};

constexpr std::pair<std::string_view, LayerTransitionEffect> kTransitions[] = {
    {"flyFadeInBottom", LayerTransitionEffect::FlyFadeInBottom},
    {"jumpInBottom", LayerTransitionEffect::JumpInBottom},
    // Named for the direction of flight: the panel comes from the right.
    {"flyInLeft", LayerTransitionEffect::SlideInRight},
};

History& history() {
    static engine::Forever<History> uris;
    return *uris;
}

const char* pageNameOf(const std::string& uri) {
    const std::string id = Url::getParam(uri, "id");
    for (const auto& [pageId, pageName] : kPageNames) {
        if (pageId == id) return pageName;
    }
    return PageName::kHomePage;
}

bool navigateToUriImpl(const std::string& uri) {
    // Read before the new scene is shown: at the first navigation there is no page to leave and no
    // sound to stop.
    const bool replacing = Director::get().runningScene() != nullptr;
    engine::logDebug("QmLog::Navigator: opening %s", uri.c_str());
    // A page that cannot be built is not reported as left or entered, so that later events keep their page.
    engine::Scene* scene = nullptr;
    if (BigFactory::getInstance().canCreateScene(pageNameOf(uri))) {
        if (replacing) Instrumentation::getInstance().logEvent(EventType::PageOut);
        Instrumentation::getInstance().logEventWithContext(EventType::PageIn, uri);
        scene = getSceneFromUri(uri);
    }
    if (!scene) {
        engine::logError("There is no scene for the id \"%s\"", Url::getParam(uri, "id").c_str());
        return false;
    }
    // Sound stops only once there is a scene to show, so a failed navigation leaves it playing.
    if (replacing) AudioManager::getInstance().stopAllAudio();
    Director::get().showScene(scene);
    if (auto* social = AppManager::get().getFacebookManagerInstance()) social->registerEvents(scene);
    return true;
}

/// Shows the scene with `entries` as the history that leads to it. A scene is built knowing its place in the history,
/// so the change is made first and undone when there turns out to be no scene.
bool showScene(const std::string& uri, History entries, bool back) {
    // With a history of home, a, b, going back to a drops b, and a becomes the last entry.
    if (back && !entries.empty()) entries.pop_back();
    // With nine entries at this point, 9 + 1 is a multiple of ten and the cache is emptied. That
    // also happens on the way back from ten entries, or when the URI is not added below. It comes
    // before the scene is built, so textures loaded for that scene stay cached.
    if ((entries.size() + 1) % kPagesBetweenPurges == 0) engine::TextureCache::get().clear();
    // A URI that is already there is neither added again nor moved: going forward to a from home,
    // a, b leaves all three in place. The splash screen is never entered, so the back key does not
    // return to it.
    const bool isNew = Utilities::getVectorIndexOfStringItem(entries, uri) < 0;
    if (!back && isNew && !Utilities::contains(uri, "id=splashscreen")) entries.push_back(uri);

    std::string& currentUri = PlatformServices::getInstance().uri;
    // The old URI and history are moved out here and moved back on failure. `entries` must not be
    // read after this.
    std::string previousUri = std::exchange(currentUri, uri);
    History previousEntries = std::exchange(history(), std::move(entries));
    if (navigateToUriImpl(uri)) return true;
    currentUri = std::move(previousUri);
    history() = std::move(previousEntries);
    return false;
}

void startHistoryAt(const std::string& uri) {
    // Starting from an empty list makes the URI the only entry. The event is triggered only if the
    // scene was shown; otherwise the former history is back in place.
    if (showScene(uri, {}, false)) AppManager::get().triggerFirstPageLoadEvent();
}

void addLayer(engine::Scene* scene, engine::Node* layer, const std::string& transition) {
    for (const auto& [name, effect] : kTransitions) {
        if (name != transition) continue;
        TransitionUtils::AddLayerWithTransitionEffect(scene, layer, effect, engine::kTopZ);
        return;
    }
    // A transition that is not listed, or none, adds the layer without an effect and at the
    // scene's default depth.
    scene->addChild(layer);
}

}  // namespace

// The URI is taken by value because `navigateBack` passes an entry of the history itself, which
// changes during the call. For a layer URI `back` has no effect.
void navigateToUri(std::string uri, bool back) {
    if (isLayerUri(uri)) {
        navigateToLayer(uri);
    } else {
        showScene(uri, history(), back);
    }
}

bool navigateBack() {
    if (isHome()) {
        Director::get().end();
        return false;
    }
    // `isHome` has ruled out fewer than two entries, so the subtraction cannot wrap around. With
    // three entries this opens index 1.
    navigateToUri(history()[history().size() - 2], true);
    return true;
}

void navigateToHome() { startHistoryAt(AppManager::config().getHomePageUri()); }

void navigateToStoryPage() { startHistoryAt(std::string{kSceneUriStart} + "storypage"); }

void navigateToSplashScreen() { navigateToScene("splashscreen"); }

void navigateToScene(const std::string& id) { navigateToUri(kSceneUriStart + id); }

void navigateToPage(int page) {
    if (page == kStickerBoardPage) navigateToScene("stickerboard");
}

void navigateToLayer(const std::string& uri) {
    const Url url{uri};
    engine::Scene* scene = Director::get().runningScene();
    // Without a running scene no layer is built, so a layer that is not null also proves that
    // there is a scene.
    engine::Node* layer = scene ? getLayerFromUri(uri) : nullptr;
    if (!layer) {
        engine::logError("There is no layer to show for the id \"%s\"", url.getParam("id").c_str());
        return;
    }
    addLayer(scene, layer, url.getParam("transition"));
    Instrumentation::getInstance().logEventWithName(EventType::ShowFlyout, url.getParam("id"));
}

// An empty history counts as home too, as when only the splash screen has been shown.
bool isHome() { return history().size() <= 1; }

bool isHomeUri(const std::string& uri) { return uri == AppManager::config().getHomePageUri(); }

bool isLayerUri(const std::string& uri) { return Utilities::contains(uri, "appprotocol://layer"); }

// Refers to the live history, so the contents change with later navigation; copy it to keep a
// state.
const History& getHistory() { return history(); }

engine::Scene* getSceneFromUri(const std::string& uri) {
    return BigFactory::getInstance().createScene(pageNameOf(uri), uri);
}

engine::Node* getLayerFromUri(const std::string& uri) { return BigFactory::getInstance().createLayer(uri); }

}  // namespace QmApp::Services::Navigator
