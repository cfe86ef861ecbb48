#include <filesystem>

#include "controls/tray/EditableListView.h"
#include "play/RealGame.h"
#include "support/AppTest.h"
#include "support/Player.h"
#include "support/Voyage.h"

namespace {

using namespace support;
using engine::Vec2;
using testing::HasSubstr;

/// Where things are on the screen, in world points.
struct Landmarks {
    Vec2 homePlay;
    Vec2 firstLevel;
    Vec2 secondLevel;
    Vec2 cardPlay;
    Vec2 tray;
    /// The leftmost first, so that the way there from the tray is flat enough to pull a piece out.
    std::vector<Vec2> holes;
};

/// The tray is shuffled, and the mouse cannot tell how high it holds a piece. So it takes whatever is near the tray's
/// middle, tries it at several heights over every hole, and brings it back if it fitted nowhere.
std::vector<Vec2> tourOfHoles(const Landmarks& marks, std::size_t attempt) {
    constexpr int kGrips[] = {0, 30, -30};
    std::vector<Vec2> tour{marks.tray + Vec2{0, kGrips[attempt % std::size(kGrips)]}};
    for (const Vec2 hole : marks.holes) {
        for (const int height : {0, 20, 40, 60, -20, -40, -60}) tour.push_back(hole + Vec2{0, height});
    }
    tour.push_back(marks.tray);
    return tour;
}

class FirstLevelTest : public AppTest, protected Desktop {
protected:
    /// Walks the same way without a screen, to learn where the mouse must go.
    Landmarks rehearse() {
        Landmarks marks;
        launch();
        marks.homePlay = centreOf(findImage("home_page_play_button.png"));
        tapButton("home_page_play_button.png");
        marks.firstLevel = centreOf(levelNode(1));
        tap(levelNode(1));
        advance(1);
        marks.cardPlay = centreOf(findImage("map_page_scoreboard_play_button.png"));
        tap(marks.cardPlay);
        advance(1);

        EXPECT_TRUE(Player{}.startPlay());
        marks.tray = centreOf(find<QmApp::Controls::EditableListView>());
        auto holes = Player::game()->getBoard().getPendingHoles();
        std::ranges::sort(holes, {}, [](const auto& hole) { return centreOf(hole).x; });
        for (const auto& hole : holes) marks.holes.push_back(centreOf(hole));

        winUpTo(1);
        openMap();
        marks.secondLevel = centreOf(levelNode(2));
        return marks;
    }

    static void openLevel(const RealGame& game, const Landmarks& marks, Vec2 level) {
        ASSERT_TRUE(game.waitFor("homepage_music")) << game.log();
        game.click(marks.homePlay);
        ASSERT_TRUE(game.waitFor("map_page_music")) << game.log();
        game.click(level);
        ASSERT_TRUE(game.waitFor("showFlyout, StoryApp.MapScoreboard")) << game.log();
        ASSERT_TRUE(game.repeatUntil([&] { game.click(marks.cardPlay); }, "hideFlyout, StoryApp.MapScoreboard"))
            << game.log();
        ASSERT_TRUE(game.waitFor("showFlyout, StoryApp.GameIntroductionFlyout")) << game.log();
    }
};

TEST_F(FirstLevelTest, IsWonWithTheMouseAndTheSecondIsOpenAfterARestart) {
    const Landmarks marks = rehearse();
    ASSERT_FALSE(HasFailure());
    startDisplay();
    const std::string data = home_.path() + "/tessivo";
    // The window closed after the score board; or the game sent to the background while it celebrates, and ended
    // there as a phone ends it.
    for (const bool endedInTheBackground : {false, true}) {
        SCOPED_TRACE(endedInTheBackground ? "ended in the background" : "closed");
        std::filesystem::remove_all(data);
        {
            RealGame game;
            ASSERT_NO_FATAL_FAILURE(openLevel(game, marks, marks.firstLevel));
            game.click(marks.tray);
            std::size_t tries = 0;
            const auto tryAPiece = [&] { game.dragAlong(tourOfHoles(marks, tries++)); };
            for (std::size_t placed = 1; placed <= marks.holes.size(); ++placed) {
                ASSERT_TRUE(game.repeatUntil(tryAPiece, "puzzle_piece_match", placed)) << game.log();
            }
            if (endedInTheBackground) {
                game.hide();
                ASSERT_TRUE(game.waitFor("(suspend, suspend)")) << game.log();
                EXPECT_EQ(game.timesLogged("showFlyout, StoryApp.ScoreBoardFlyout"), 0u) << game.log();
                EXPECT_EQ(game.kill(), -1);
            } else {
                ASSERT_TRUE(game.waitFor("showFlyout, StoryApp.ScoreBoardFlyout")) << game.log();
                EXPECT_EQ(game.close(), 0);
            }
        }
        // The database file alone goes on, as a backup or a move to another phone would take it.
        const std::string database = data + "/qmtessivo.sqlite";
        ASSERT_TRUE(std::filesystem::exists(database));
        for (const char* companion : {"-journal", "-wal", "-shm"}) std::filesystem::remove(database + companion);

        // A locked card has no play button, so this fails unless the win was kept.
        RealGame game;
        ASSERT_NO_FATAL_FAILURE(openLevel(game, marks, marks.secondLevel));
        EXPECT_THAT(game.log(), HasSubstr("mLevelId=mlevel0&levelId=level1"));
        EXPECT_EQ(game.close(), 0);
    }
}

TEST_F(FirstLevelTest, APieceLetGoOutsideTheWindowGoesBackToTheTray) {
    const Landmarks marks = rehearse();
    ASSERT_FALSE(HasFailure());
    startDisplay();
    RealGame game;
    ASSERT_NO_FATAL_FAILURE(openLevel(game, marks, marks.firstLevel));
    game.click(marks.tray);

    // Out to the left of the tray, over a hole, and then past the right edge of the window.
    const Vec2 outside{engine::View::get().visibleRect().maxX() + 4, marks.tray.y};
    const std::vector<Vec2> drag{marks.tray, marks.tray - Vec2{40, 0}, marks.holes.front(), outside};
    bool pulled = false;
    for (int attempt = 0; attempt < 5 && !pulled; ++attempt) {
        const std::size_t pulls = game.timesLogged("puzzle_piece_pull");
        const std::size_t backs = game.timesLogged("puzzle_piece_back");
        game.dragThrough(drag);
        pulled = game.waitFor("puzzle_piece_pull", pulls + 1, 5s);
        if (pulled) {
            EXPECT_TRUE(game.waitFor("puzzle_piece_back", backs + 1, 10s)) << game.log();
        }
    }
    EXPECT_TRUE(pulled) << game.log();
    EXPECT_EQ(game.close(), 0);
}

}  // namespace
