/*
 * Plays through the game's lands and pictures the home page, the map, the level cards and the
 * stories. Each test wins levels with winUpTo() to reach a state, opens a page there and calls
 * shoot(). Map watches the stories that its wins bring before it opens the map again, whereas
 * Stories pictures them page by page.
 */
#include "screens/ScreenTest.h"
#include "storyapp/story/StorySequenceLayer.h"
#include "support/Voyage.h"

using namespace support;

TEST_F(ScreenTest, Home) {
    launch();
    shoot("home");
}

TEST_F(ScreenTest, Map) {
    boot();
    openMap();
    shoot("map-start");
    for (int land = 0; land < kLandCount; ++land) {
        winUpTo(land * kLevelsPerLand + 2);
        watchStories(land);
        openMap();
        shoot("map-land-" + std::to_string(land + 1));
    }
    winUpTo(kLandCount * kLevelsPerLand);
    watchStories(kLandCount);
    openMap();
    shoot("map-end");
}

TEST_F(ScreenTest, MapAfterAWin) {
    boot();
    winUpTo(3);
    openMapAfter(3);
    advance(1.1);
    shoot("map-win");
}

TEST_F(ScreenTest, LevelCards) {
    boot();
    winUpTo(2);
    for (const auto& [level, name] : {std::pair{2, "card-won"}, {5, "card-locked"}}) {
        openMap();
        tap(levelNode(level));
        advance(1);
        shoot(name);
    }
}

TEST_F(ScreenTest, Stories) {
    boot();
    for (int land = 1; land <= kLandCount; ++land) {
        winUpTo(land * kLevelsPerLand);
        openMap();
        // The Ref holds the layer, so hasEnded() can still be asked after the tap on its last
        // page.
        const engine::Ref story = find<QmApp::StoryAppCommon::StorySequenceLayer>();
        ASSERT_TRUE(story);
        for (int page = 1; !story->hasEnded(); ++page) {
            advance(2.5);
            shoot("story-" + std::to_string(land) + "-page-" + std::to_string(page));
            tapButton("right_button.png");
        }
    }
}
