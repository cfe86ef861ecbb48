/*
 * Plays the whole game from the home page with simulated touches: every level of each land, then
 * that land's story. playLevel() goes from the map through the scoreboard and the level to the
 * result, and readStory() turns pages until the story ends. Each helper expects the screen that
 * the one before it leaves behind, so the order must be kept.
 */
#include "jigsaw/flyouts/MapScoreboardFlyout.h"
#include "jigsaw/flyouts/ScoreBoardFlyout.h"
#include "jigsaw/progress/ScoreManager.h"
#include "storyapp/story/StorySequenceLayer.h"
#include "support/AppTest.h"
#include "support/Player.h"
#include "support/Voyage.h"

namespace {

using namespace support;
using namespace QmApp::JigsawCommon;
using QmApp::StoryAppCommon::StorySequenceLayer;

constexpr double kArrivalSeconds = 0.5;
constexpr double kReadingSeconds = 2.5;

/// Plays the shipped game by touches alone.
class WholeVoyageTest : public AppTest {
protected:
    /// Waits for a flyout or a layer to appear and come to rest.
    template <class T>
    static bool waitFor() {
        // Returns false when the wait gives up, so that the caller can stop the test at that
        // point.
        if (!advanceUntil([] { return find<T>(); })) return false;
        advance(kArrivalSeconds);
        expectNoMissingText();
        return true;
    }

    static void expectNoMissingText() {
        // A shown text that starts with "#" is taken as missing.
        EXPECT_THAT(shownTexts(), testing::Each(testing::Not(testing::StartsWith("#"))));
    }

    static void playLevel(int level) {
        SCOPED_TRACE("level " + std::to_string(level));
        // Waiting for the mark on this level also proves that the win before it was recorded.
        ASSERT_TRUE(advanceUntil([&] { return mapPage() && isMarkedNext(levelNode(level)); }));
        ASSERT_TRUE(isOnScreen(levelNode(level)));
        tap(levelNode(level));
        ASSERT_TRUE(waitFor<MapScoreboardFlyout>());
        tapButton("map_page_scoreboard_play_button.png");
        ASSERT_TRUE(waitFor<Player::Layer>());

        ASSERT_TRUE(Player{kSlowChild}.playLevel());
        ASSERT_TRUE(waitFor<ScoreBoardFlyout>());
        tapButton("scoreboard_play_button.png");
    }

    static void readStory(int story) {
        SCOPED_TRACE("story " + std::to_string(story));
        ASSERT_TRUE(waitFor<StorySequenceLayer>());
        // Looked up once and kept, since hasEnded() is asked again after the tap that turns the
        // last page.
        const engine::Ref layer = find<StorySequenceLayer>();
        int pages = 0;
        // A failure ends the loop as well, so a story that stops reacting is not tapped without
        // end.
        for (; !layer->hasEnded() && !HasFailure(); ++pages) {
            advance(kReadingSeconds);
            EXPECT_FALSE(shownTexts(layer).empty());
            expectNoMissingText();
            tapButton("right_button.png");
        }
        EXPECT_GE(pages, 2);
    }
};

TEST_F(WholeVoyageTest, ASlowClumsyChildWinsEveryLevelAndReadsEveryStory) {
    launch();
    tapButton("home_page_play_button.png");
    for (int land = 0; land < kLandCount; ++land) {
        for (int level = 1; level <= kLevelsPerLand; ++level) {
            // A fatal failure leaves only the helper, so this check is needed to stop the voyage.
            // Levels are numbered on across lands: the second land begins at kLevelsPerLand + 1.
            ASSERT_NO_FATAL_FAILURE(playLevel(land * kLevelsPerLand + level));
        }
        ASSERT_NO_FATAL_FAILURE(readStory(land));
    }

    const auto& progress = ScoreManager::getInstance().getGameScore();
    EXPECT_EQ(progress.currMasterLevel, kLandCount);
    EXPECT_EQ(progress.storyState.size(), std::size_t{kLandCount});
    // Winning every level must not have cost a life.
    EXPECT_EQ(progress.nLivesRemaining, ScoreManager::MaxDefaultLives);
    advance(1);
    EXPECT_TRUE(isOnScreen(mapPage()->traveller()));
    EXPECT_TRUE(findText(std::to_string(progress.totalScore)));
}

}  // namespace
