/*
 * Starts the whole app and checks what is in place at each stage, from the libraries loaded at
 * launch to the splash, the home page, the volumes and the saved settings. Tests go as far as they
 * need with boot, launch or launchToSplash, then move time on or call the Director. Where a test
 * needs a second start, or settings that differ per start, the earlier run goes into a process of
 * its own, and the data directory carries what was saved.
 */
#include <dlfcn.h>

#include "engine/app/View.h"
#include "engine/audio/Audio.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueTable.h"
#include "foundation/navigation/BigFactory.h"
#include "foundation/navigation/Navigator.h"
#include "foundation/resources/AudioManager.h"
#include "foundation/scenes/SplashScene.h"
#include "support/AppTest.h"

namespace {

using namespace QmApp::Common;
using namespace QmApp::Services;
using namespace support;
using engine::Audio;
using engine::Director;
using Lifecycle = AppTest;

TEST_F(Lifecycle, LaunchShowsTheSplashAndThenAsksForTheHomePage) {
    launchToSplash();
    // Navigation builds scenes by id, so the home page's id needs a maker before the splash ends.
    BigFactory::getInstance().registerwithFactory("StoryApp.HomePage",
                                                  [](auto&, auto&) { return engine::make<BaseScene>(); });
    EXPECT_NE(findImage("splash_screen_620x300.png"), nullptr);
    EXPECT_EQ(drawnColorAt({2, 2}), (engine::Color{0xDC, 0xFF, 0xEF}));
    advance(0.05);
    EXPECT_NE(find<QmApp::Scenes::SplashScene>(), nullptr);
    // The splash is still there after 0.05 and gone after 0.15 in total.
    advance(0.1);
    EXPECT_EQ(find<QmApp::Scenes::SplashScene>(), nullptr);
    EXPECT_THAT(Navigator::getHistory(), testing::ElementsAre("appprotocol://scene/?id=StoryApp.HomePage"));

    std::vector<int> events;
    for (const auto& event : platformCalls().events) events.push_back(static_cast<int>(event.type));
    // The comparison is exact, so an added, missing or reordered event fails.
    EXPECT_THAT(events, testing::ElementsAre(100, 106, 107, 106, 114));
    EXPECT_EQ(engine::HttpClient::get().readTimeout(), std::chrono::seconds{5});
}

TEST_F(Lifecycle, TheHomePageAppearsBeforeTheNetworkAndSoundLibrariesAreLoaded) {
    launch();
    for (const char* library : {"libcurl.so.4", "libSDL2_mixer-2.0.so.0"}) {
        // With RTLD_NOLOAD, dlopen loads nothing and returns a handle just for a library already
        // in the process. Linking either library directly into the program would make this fail.
        EXPECT_EQ(dlopen(library, RTLD_LAZY | RTLD_NOLOAD), nullptr) << library;
    }
}

TEST_F(Lifecycle, TheBackKeyOnTheSplashEndsTheApp) {
    launchToSplash();
    pressBack();
    EXPECT_TRUE(Director::get().hasEnded());
}

TEST_F(Lifecycle, TheResourceSetDecidesTheImageFolderAndTheScale) {
    for (const auto& [resources, scale] : {std::pair{kSmallResource, 1.6875f}, {kMediumResource, 2.4f}}) {
        // Each resource set gets a fresh process because boot sets up objects shared by the whole
        // process; the option must be set before it. The image folder is expected last among the
        // search paths.
        inOwnProcess([&] {
            options.resources = resources;
            boot();
            EXPECT_FLOAT_EQ(engine::View::get().contentScale(), scale);
            EXPECT_THAT(
                engine::Files::get().searchPaths(),
                testing::ElementsAre("fonts", "audioxlf", "json", "language", "ads", "audio_mid", resources.directory));
        });
    }
}

TEST_F(Lifecycle, ASwitchSurvivesARestartAndTheBackground) {
    // The toggle is made in a process that then ends, so the later launch can learn of it from the
    // disk alone.
    inOwnProcess([&] {
        boot();
        AudioManager::getInstance().toggleMusic();
    });
    {
        // The inner block closes this table before the app starts on the same file.
        engine::KeyValueTable table;
        ASSERT_TRUE(table.open(dataDirectory().path() + "/qmtessivo.sqlite"));
        const std::string packet = table.get("DataStoreType_UserSettings_UserSettings_v1").value_or("");
        // The packet is compared as raw text, so indentation, key order and the quoted "false" are
        // part of the stored format.
        EXPECT_THAT(packet, testing::StartsWith(R"({
    "packetName": "DataStoreType_UserSettings_UserSettings_v1",
    "version": "v1",
    "dataMap": [)"));
        EXPECT_THAT(packet, testing::HasSubstr(R"(
        {
            "key": "DataStoreType_UserSettings_UserSettings_v1_music_enabled",
            "value": "false"
        })"));
    }

    const auto volumes = [] { return std::pair{Audio::get().musicVolume(), Audio::get().effectsVolume()}; };
    launchToSplash();
    // Music is switched off and stays at 0 throughout, while effects go from 1 to 0 in the
    // background and back to 1. Restoring a fixed volume for both would turn the music on again.
    EXPECT_EQ(volumes(), std::pair(0.0f, 1.0f));
    Director::get().enterBackground();
    EXPECT_EQ(volumes(), std::pair(0.0f, 0.0f));
    EXPECT_FALSE(Director::get().isAnimating());
    Director::get().enterForeground();
    EXPECT_EQ(volumes(), std::pair(0.0f, 1.0f));
    EXPECT_TRUE(Director::get().isAnimating());
}

}  // namespace
