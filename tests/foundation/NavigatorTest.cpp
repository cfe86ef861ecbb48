/*
 * Drives Navigator through a booted app with bare pages and checks the history, the back key, the
 * events reported to the platform and the fate of music, layers and textures. SetUp registers the
 * page creators and opens the home page, so each test begins with home in the history. go steps a
 * frame after navigating, so that the new page is in place when a test looks at it.
 */
#include "engine/audio/Audio.h"
#include "engine/draw/Texture.h"
#include "foundation/navigation/BigFactory.h"
#include "foundation/navigation/Navigator.h"
#include "foundation/navigation/PlatformServices.h"
#include "foundation/resources/AssetStore.h"
#include "foundation/resources/AudioManager.h"
#include "foundation/scenes/BaseScene.h"
#include "foundation/scenes/TransitionUtils.h"
#include "foundation/util/Input.h"
#include "support/AppTest.h"

namespace {

using namespace QmApp::Common;
using namespace QmApp::Services;
using namespace support;
using engine::Node;
using testing::ElementsAre;

const std::string kHome = "appprotocol://scene/?id=StoryApp.HomePage";
const std::string kMap = "appprotocol://scene/?id=StoryApp.MapPage&sender=HomePage";
const std::string kGame = "appprotocol://scene/?id=StoryApp.JigsawGamePage&levelId=1";

/// Starts on the home page. Every page is a bare scene that is named after its URI.
class Navigation : public AppTest {
protected:
    void SetUp() override {
        boot();
        for (const char* id : {"StoryApp.HomePage", "StoryApp.MapPage", "StoryApp.JigsawGamePage"}) {
            // The creators must be registered before the home page is opened, since it is made by
            // one of them. The name lets the tests recognise a page by its full URI.
            BigFactory::getInstance().registerwithFactory(id, [](const std::string&, const std::string& uri) {
                auto* page = engine::make<BaseScene>();
                page->setName(uri);
                return page;
            });
        }
        Navigator::navigateToHome();
        stepFrame();
    }

    static void go(const std::string& uri) {
        Navigator::navigateToUri(uri);
        stepFrame();
    }
};

TEST_F(Navigation, TheBackKeyRetracesTheHistoryAndThenEndsTheApp) {
    // The second visit to the map adds no entry to the history, which ends with the game. The
    // first press then leads to the map and the second to home, and the third finds nothing before
    // home and ends the app.
    for (const std::string& uri : {kMap, kGame, kMap}) go(uri);
    EXPECT_THAT(Navigator::getHistory(), ElementsAre(kHome, kMap, kGame));

    pressBack();
    EXPECT_EQ(scene()->name(), kMap);
    pressBack();
    EXPECT_EQ(scene()->name(), kHome);
    EXPECT_FALSE(engine::Director::get().hasEnded());
    pressBack();
    EXPECT_TRUE(engine::Director::get().hasEnded());
    EXPECT_EQ(platformCalls().eventsOf(EventType::Suspend).size(), 1u);
}

TEST_F(Navigation, APopUpGetsTheBackKeyOnlyWhileItIsOnScreen) {
    go(kMap);
    // The reference keeps the node alive after its handler has removed it, so its parent can still
    // be asked for.
    const engine::Ref<Node> popUp = show(Node::create());
    const auto backKey = Utilities::addBackKeyListeners(popUp, [&] { popUp->removeFromParent(); });
    pressBack();
    EXPECT_EQ(popUp->parent(), nullptr);
    // The pop-up used up the key press, so the page below stayed. The next press reaches the
    // navigation.
    EXPECT_EQ(scene()->name(), kMap);
    pressBack();
    EXPECT_EQ(scene()->name(), kHome);
}

TEST_F(Navigation, ASceneChangeIsReportedAndStopsTheMusic) {
    AudioManager::getInstance().playBackgroundMusicFromId("swoosh");
    go(kMap);
    EXPECT_EQ(engine::Audio::get().silent().music().name, "");
    const auto& events = platformCalls().events;
    // Leaving the old page is reported just before the last event.
    EXPECT_EQ(events[events.size() - 2].type, EventType::PageOut);
    EXPECT_EQ(platformCalls().eventsOf(EventType::PageIn).back().at("context"), kMap);

    Navigator::navigateToHome();
    EXPECT_THAT(Navigator::getHistory(), ElementsAre(kHome));
    // Home has been opened twice by now, but the end of the launch is reported once.
    EXPECT_EQ(platformCalls().eventsOf(EventType::LaunchFinished).size(), 1u);
}

TEST_F(Navigation, AnIdWithoutACreatorChangesNothing) {
    go(kMap);
    // Counted after the map has arrived, so that any difference below comes from the failed calls.
    const std::size_t children = scene()->children().size();
    // Not even the page that analytics events are counted on.
    const std::size_t events = platformCalls().events.size();
    go("appprotocol://scene/?id=StoryApp.PlanetBuilderPage");
    go("appprotocol://layer/?id=Nowhere");
    Navigator::navigateToStoryPage();
    stepFrame();
    // One error for each of the three failed calls.
    EXPECT_EQ(takeErrors().size(), 3u);
    EXPECT_EQ(scene()->name(), kMap);
    EXPECT_EQ(scene()->children().size(), children);
    EXPECT_THAT(Navigator::getHistory(), ElementsAre(kHome, kMap));
    EXPECT_EQ(PlatformServices::getInstance().uri, kMap);
    EXPECT_EQ(platformCalls().events.size(), events);
}

TEST_F(Navigation, ALayerArrivesWithItsTransitionOutsideTheHistory) {
    Node* panel = nullptr;
    BigFactory::getInstance().registerwithFactory("Card", [&](const std::string&, const std::string&) {
        // The creator hands the panel out, so panel points to the card made last.
        panel = Node::create();
        panel->setTag(TransitionUtils::kPanelTag);
        auto* layer = engine::Layer::create();
        layer->addChild(panel);
        return layer;
    });
    Navigator::navigateToUri("appprotocol://layer/?id=Card&transition=flyFadeInBottom");
    // No frame has passed yet, so this is the place where the transition starts, not where it
    // ends.
    EXPECT_EQ(panel->position(), engine::Vec2(0, -10));
    EXPECT_EQ(panel->parent()->z(), engine::kTopZ);
    // An unknown transition still shows the layer, but without actions and at the normal depth.
    Navigator::navigateToUri("appprotocol://layer/?id=Card&transition=other");
    EXPECT_TRUE(panel->isRunning() && !panel->hasActions());
    EXPECT_EQ(panel->parent()->z(), 0);

    EXPECT_THAT(Navigator::getHistory(), ElementsAre(kHome));
    EXPECT_EQ(platformCalls().eventsOf(EventType::ShowFlyout).at(0).at("eventName"), "Card");
}

TEST_F(Navigation, TheTenthPageEmptiesTheTextureCache) {
    engine::TextureCache::get().load(AssetStore::Image_Splash_Screen_Core);
    // The home page counts as the first, so the loop starts at 2. The page number makes each URI a
    // new one, and the texture stays cached up to page 9.
    for (int page = 2; page <= 10; ++page) {
        go(kGame + "&page=" + std::to_string(page));
        EXPECT_EQ(engine::TextureCache::get().contains(AssetStore::Image_Splash_Screen_Core), page < 10);
    }
}

}  // namespace
