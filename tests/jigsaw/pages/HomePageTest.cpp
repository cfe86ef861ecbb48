/*
 * Checks the home page: its music, where its buttons lead, its floating motion, the loading of
 * images ahead of need and the change from login to store button. Layers a button would open are
 * replaced in the factory by empty ones that note the request, so the tests stay on the home page.
 * The first fixture launches the app in SetUp, while the warm-up and login cases launch it
 * themselves because they need to act earlier.
 */
#include "engine/app/View.h"
#include "engine/audio/Audio.h"
#include "engine/draw/Texture.h"
#include "foundation/navigation/BigFactory.h"
#include "foundation/scenes/SplashScene.h"
#include "jigsaw/pages/JigsawHomePageLayer.h"
#include "jigsaw/progress/ScoreManager.h"
#include "support/Accounts.h"
#include "support/AppTest.h"
#include "support/Voyage.h"

namespace {

using namespace support;
using QmApp::JigsawCommon::JigsawHomePageLayer;

class HomePageTest : public AppTest {
protected:
    void SetUp() override { launch(); }
};

// With no account logged in, the page offers the login button and not the store button.
TEST_F(HomePageTest, PlaysItsMusicAndItsButtonsLeadOn) {
    EXPECT_THAT(engine::Audio::get().silent().music().name, testing::HasSubstr("homepage_music"));
    EXPECT_TRUE(findImage("home_page_facebook_button.png"));
    EXPECT_FALSE(findImage("home_page_cart_button.png"));

    std::vector<std::string> opened;
    for (const char* layer : {"StoryApp.SettingLayer", "StoryApp.LeaderBoardLayer"}) {
        // Registering under the same id makes the factory call this function when the button is
        // tapped. It notes the id and returns an empty layer, and as it holds a reference to the
        // local list it must not be called after the test.
        QmApp::Common::BigFactory::getInstance().registerwithFactory(layer, [&](const std::string& id, auto&) {
            opened.push_back(id);
            return engine::Layer::create();
        });
    }
    tapButton("home_page_setting_button.png");
    tapButton("home_page_leaderboard_button.png");
    EXPECT_THAT(opened, testing::ElementsAre("StoryApp.SettingLayer", "StoryApp.LeaderBoardLayer"));

    // Comes last because it leaves the home page.
    tapButton("home_page_play_button.png");
    EXPECT_TRUE(mapPage());
}

// Samples the motion every 1.5 seconds for 16 steps, 24 seconds in all, after which the button
// must be back at its start. The backdrop floats too, so its overlap with the screen is compared
// with the whole screen area at each step; a strip left bare would make it smaller.
TEST_F(HomePageTest, FloatsInACycleWithoutUncoveringAnEdge) {
    const engine::Node* play = findImage("home_page_play_button.png");
    const engine::Node* backdrop = findImage("background_home.png");
    const engine::Vec2 start = centreOf(play);
    const engine::Rect screen = engine::View::get().visibleRect();
    float farthest = 0;
    for (int move = 0; move < 16; ++move) {
        advance(1.5);
        farthest = std::max(farthest, centreOf(play).distanceTo(start));
        EXPECT_NEAR(backdrop->worldBoundingBox().intersection(screen).area(), screen.area(), 1) << move;
    }
    // The largest offset is 7.5 across and 6 up or down, a distance of about 9.6. This also keeps
    // the test from passing on a page that does not move at all.
    EXPECT_NEAR(farthest, engine::Vec2(7.5, 6).length(), 0.3);
    EXPECT_LT(centreOf(play).distanceTo(start), 0.3);
}

// The loader works in chunks and returns true while there is more to do, so a frame is stepped
// between chunks as in the running app. The image must be absent first, or finding it later would
// prove nothing.
TEST_F(HomePageTest, CanLoadTheMapsImagesAhead) {
    const std::string tile = "StoryApps/Tessivo/backgrounds/map/background_7.png";
    EXPECT_FALSE(engine::TextureCache::get().contains(tile));
    while (find<JigsawHomePageLayer>()->cacheImagesChunk()) stepFrame();
    EXPECT_TRUE(engine::TextureCache::get().contains(tile));
}

using HomeWarmUpTest = AppTest;

TEST_F(HomeWarmUpTest, ItsImagesAreLoadedWhileTheSplashWaits) {
    // A sample of the images the home page shows. They must all be in the cache before the splash
    // goes, so that the page does not have to load them when it appears.
    const std::vector<std::string> images = {
        "StoryApps/Tessivo/backgrounds/home/background_home.png",
        "StoryApps/Tessivo/chrome/decorative/Title_home.png",
        "StoryApps/Tessivo/chrome/buttons/home_page_play_button.png",
        "StoryApps/Tessivo/chrome/buttons/home_page_facebook_button.png",
    };
    const auto loaded = [&] {
        return std::ranges::all_of(
            images, [](const std::string& image) { return engine::TextureCache::get().contains(image); });
    };
    launchToSplash();
    // Asks that none is loaded, which is stricter than the opposite of all being loaded; one early
    // image would already fail it.
    EXPECT_FALSE(std::ranges::any_of(
        images, [](const std::string& image) { return engine::TextureCache::get().contains(image); }));
    // A single frame has to be enough, and the splash must still be up afterwards.
    stepFrame();
    EXPECT_TRUE(loaded());
    EXPECT_TRUE(find<QmApp::Scenes::SplashScene>());
}

using HomeLoginTest = AppTest;

TEST_F(HomeLoginTest, TheLoginButtonAsksOnceAndBecomesTheStoreButtonOnSuccess) {
    Jvm jvm({.sandbox = true});
    launch();
    bool storeOpened = false;
    QmApp::Common::BigFactory::getInstance().registerwithFactory("StoryApp.StoreLayer", [&](auto&, auto&) {
        storeOpened = true;
        return engine::Layer::create();
    });

    // Cancel comes first to show that a refused login leaves the button in place and able to ask
    // again. The success then swaps it for the store button.
    for (const HostAnswer answer : {HostAnswer::Cancel, HostAnswer::Succeed}) {
        const auto asked = jvm.asked("login").size();
        // Leaves the request open, so the second tap arrives while the first is still waiting. The
        // number of requests may grow by one, not two; the real answer is given afterwards.
        jvm.answer("login", HostAnswer::Never);
        tapButton("home_page_facebook_button.png");
        tapButton("home_page_facebook_button.png");
        EXPECT_EQ(jvm.asked("login").size(), asked + 1);
        jvm.answerWaiting("login", answer);
        Accounts::settle();
    }
    EXPECT_EQ(QmApp::JigsawCommon::ScoreManager::getInstance().getGameScore().accountType, "facebook");
    tapButton("home_page_cart_button.png");
    EXPECT_TRUE(storeOpened);

    // Going to the map and back shows that the store button is there on returning home, not just
    // at the moment of the login.
    openMap();
    tapButton("left_button.png");
    EXPECT_TRUE(findImage("home_page_cart_button.png"));
    EXPECT_FALSE(findImage("home_page_facebook_button.png"));
}

}  // namespace
