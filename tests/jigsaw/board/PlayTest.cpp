/*
 * Plays real levels through simulated touches and checks moves, scores, hints, failures and the
 * special kinds of pieces. Each test opens a level with start, moves pieces through the player,
 * advances the clock and reads the game, board and tray. The last suite plays the shipped levels
 * from beginning to end at the pace of a slow child.
 */
#include <algorithm>

#include "controls/tray/EditableListView.h"
#include "foundation/scenes/DomUtils.h"
#include "jigsaw/GameTest.h"

namespace {

using namespace QmApp;
using namespace support;
using testing::SizeIs;

class Play : public GameTest {
protected:
    static Controls::EditableListView& tray() { return *find<Controls::EditableListView>(); }
    // Counts over all pieces on the board, decoys included, by a flag given as a member function
    // such as &Piece::isComplete.
    static int count(bool (Piece::*flag)() const) {
        return static_cast<int>(std::ranges::count_if(board().pieces, flag));
    }
};

TEST_F(Play, APieceOnItsHoleSettlesAndScores) {
    start("3x2", R"("complexityFactor": 1.5)");
    Piece* piece = loosePiece();
    const Hole* hole = piece->getLinkedHole();
    // The drop is 8 units off in both directions, which is still close enough. While carried, the
    // piece already has the size of its hole.
    ASSERT_TRUE(player.carry(piece, centreOf(hole) + engine::Vec2{8, -8}));
    EXPECT_NEAR(piece->worldBoundingBox().size.width, hole->worldBoundingBox().size.width, 0.1);
    player.letGo();
    EXPECT_TRUE(findText("+45"));
    advance(0.3);
    EXPECT_TRUE(hole->isComplete());
    EXPECT_LT(centreOf(piece).distanceTo(centreOf(hole)), 0.01);
    // A piece is worth 30 points, times the complexity of 1.5.
    EXPECT_EQ(game().getScore(), 45);
    EXPECT_EQ(game().getMoves(), 1);
    EXPECT_THAT(tray().getItems(), SizeIs(5));
    EXPECT_EQ(timesHeard("puzzle_piece_match"), 1u);

    // A settled piece can no longer be dragged away.
    drag(centreOf(piece), centreOf(otherHole()));
    EXPECT_LT(centreOf(piece).distanceTo(centreOf(hole)), 0.01);
}

TEST_F(Play, OnlyADropSquarelyOnAnotherHoleIsAWrongMove) {
    start("4x3");
    Piece* piece = loosePiece();
    // Midway between two holes the piece covers neither well enough, so the drop costs no move.
    player.carry(piece, (centreOf(board().holes[6]) + centreOf(board().holes[11])) / 2);
    player.letGo();
    EXPECT_EQ(game().getMoves(), 0);

    player.dropOn(piece, otherHole());
    EXPECT_EQ(game().getMoves(), 1);
    EXPECT_FALSE(piece->isComplete());

    // Putting a piece back into the tray is free as well: the count goes from 1 to 2 only with the
    // correct drop that follows.
    player.carry(piece, centreOf(&tray()));
    player.letGo();
    EXPECT_THAT(tray().getItems(), SizeIs(12));
    EXPECT_TRUE(player.place(piece));
    EXPECT_EQ(game().getMoves(), 2);
}

TEST_F(Play, AHintShowsThePictureUntilNoneIsLeft) {
    start("3x2", R"("complexityFactor": 0.5)");
    const engine::Node* picture = Common::DomUtils::querySelector(scene(), "imagearea_image_wrapper");
    // Taps the button and waits until the fade is over, so the opacity read is a final one.
    const auto opacityAfterHint = [&] {
        click("gamepage_hints_button.png");
        advance(1.1);
        return picture->opacity();
    };
    advance(2);
    EXPECT_EQ(opacityAfterHint(), 255);
    EXPECT_EQ(opacityAfterHint(), 0) << "a second tap puts it away for free";
    EXPECT_EQ(opacityAfterHint(), 255);
    // Left alone, the picture also fades away by itself.
    advance(2);
    EXPECT_EQ(picture->opacity(), 0);
    // Two hints were allowed at this complexity, so a further tap shows nothing.
    EXPECT_EQ(opacityAfterHint(), 0);
    EXPECT_EQ(game().prepareAndGetLevelScore(false).nHintsConsumed, 2);
}

TEST_F(Play, TheGridAndTheHintAreDrawnOnTheBoard) {
    start("3x2");
    advance(2);
    // Finding a node does not prove that it draws anything, so the frame is captured without it
    // and compared. No time passes between the captures, which leaves the hidden node as the sole
    // difference.
    const auto drawnWithout = [](const std::string& selector) {
        engine::Node* node = Common::DomUtils::querySelector(scene(), selector);
        node->setVisible(false);
        const engine::Image frame = engine::Director::get().captureFrame();
        node->setVisible(true);
        return frame.pixels;
    };
    // The hint has to be open before the captures, or hiding its picture would change nothing.
    click("gamepage_hints_button.png");
    advance(1.1);
    const engine::Image whole = engine::Director::get().captureFrame();
    EXPECT_TRUE(drawnWithout("gridarea_image_grid") != whole.pixels);
    EXPECT_TRUE(drawnWithout("imagearea_image_wrapper") != whole.pixels);
}

TEST_F(Play, AWinAddsTheBonusesForTimeHintsAndMoves) {
    start("3x2", R"("timegoal": 100, "movegoal": 10)");
    ASSERT_TRUE(player.playLevel());
    const auto result = game().prepareAndGetLevelScore(true);
    // Each full second left is worth 5 points: a finish after 20.4 seconds gives 5 * (100 - 20) =
    // 400.
    const int timeBonus = 5 * (100 - static_cast<int>(result.time));
    EXPECT_EQ(result.bonusScore, timeBonus + 300);
    // Six pieces at 30 points, the bonuses, and 10 points for each of the 10 - 6 = 4 moves left.
    // The points for moves are part of the total but not of bonusScore.
    EXPECT_EQ(result.totalScore, 6 * 30 + timeBonus + 300 + 4 * 10);
    EXPECT_EQ(result.stars, 3);
}

TEST_F(Play, FailsWhenTimeRunsOut) {
    start("3x2", R"("timegoal": 5)");
    Piece* piece = loosePiece();
    // The piece is held over its own hole when time runs out, and letting go afterwards must not
    // place it.
    player.carry(piece, centreOf(piece->getLinkedHole()));
    advance(5);
    EXPECT_EQ(failureShown(), "timer");
    player.letGo();
    EXPECT_FALSE(piece->isComplete());
    EXPECT_EQ(timesHeard("level_lost"), 1u);
}

TEST_F(Play, FailsAsSoonAsTheMovesLeftCannotFillTheHoles) {
    // Seven moves for six holes leave one to spare. A wrong drop and a right one leave 5 moves for
    // 5 holes, so play goes on; the next wrong drop leaves 4 for 5 and ends it.
    start("3x2", R"("movegoal": 7)");
    player.dropOn(loosePiece(), otherHole());
    EXPECT_TRUE(player.place(loosePiece()));
    EXPECT_TRUE(game().isPlaying());
    player.dropOn(loosePiece(), otherHole());
    EXPECT_EQ(failureShown(), "move");
}

TEST_F(Play, AScoreGoalCountsTheBonusesUnlessAFeatureIsIntroduced) {
    // Six pieces give 180, the time at most 500 and the unused hints 300. That is 980 at best, so
    // 1000 is out of reach and 900 is not.
    start("3x2", R"("timegoal": 100, "scoregoal": 1000)");
    EXPECT_FALSE(player.playLevel());
    EXPECT_EQ(failureShown(), "score");

    start("3x2", R"("timegoal": 100, "scoregoal": 900)");
    EXPECT_TRUE(player.playLevel());

    // The same unreachable goal is set aside because the level introduces a feature.
    start("3x2", R"("timegoal": 100, "scoregoal": 1000, "introduce": "flippedPiecesPercent")");
    EXPECT_TRUE(player.playLevel());
}

TEST_F(Play, PresolvedAndBlackPiecesStartPlacedAndScoreNothing) {
    start("4x3", R"("presolvedPiecesPercent": 25)");
    const int placed = count(&Piece::isComplete);
    // A quarter of 12 is 3, but a few more may start placed, so the tray is checked against the
    // actual number.
    EXPECT_THAT(placed, testing::AllOf(testing::Ge(3), testing::Le(6)));
    EXPECT_THAT(tray().getItems(), SizeIs(12 - placed));
    EXPECT_EQ(game().getScore(), 0);

    start("4x3", R"("blackHolesPercent": 25)");
    // The plain share would be 3, yet 2 are expected.
    EXPECT_EQ(count(&Piece::isComplete), 2);
    advance(2);
    // No piece has been moved, so the complete ones are those in black holes.
    for (const Piece* piece : board().pieces) {
        if (piece->isComplete()) {
            EXPECT_EQ(drawnColorAt(centreOf(piece->getLinkedHole())), engine::kBlack);
        }
    }
}

TEST_F(Play, ALevelWhosePiecesAllStartPlacedIsWon) {
    start("3x2", R"("presolvedPiecesPercent": 100)");
    EXPECT_TRUE(game().isLevelComplete());
    advance(3);
    // With nothing to play, the clock must never start.
    EXPECT_EQ(game().getTimeTaken(), 0);
}

TEST_F(Play, AFlippedPieceTurnsRoundAndNeedsLessAim) {
    start("3x2", R"("flippedPiecesPercent": 50)");
    EXPECT_EQ(count(&Piece::isFlippedPiece), 3);
    for (Piece* piece : board().pieces) {
        // Read before the drop, because a flipped piece is turned round by it.
        const bool flipped = piece->isFlippedPiece();
        // The piece is shifted towards the middle of the board, so that it does not stick out of
        // the game area and get ignored for that reason.
        const float inwards = piece->getFinalPosition().y > 120 ? -1 : 1;
        // A shift of 0.4 of the height leaves about 60 percent over the hole: enough for a flipped
        // piece, which needs 50, but not for an ordinary one, which needs 75.
        player.carry(piece, centreOf(piece->getLinkedHole()) + engine::Vec2{0, inwards * 0.4f * piece->height()});
        player.letGo();
        EXPECT_EQ(piece->isComplete(), flipped);
        EXPECT_FALSE(piece->getSprite()->isFlippedX());
        if (!flipped) player.place(piece);
    }
}

TEST_F(Play, DecoysFitNowhereAndNeedAnEarlierPicture) {
    start("4x3", R"("garbagePiecesPercent": 1)");
    // Even 1 percent yields five decoys. They come after the real pieces, so the last piece is one
    // of them.
    EXPECT_EQ(count(&Piece::isGarbagePiece), 5);
    player.dropOn(board().pieces.back(), board().holes.front());
    EXPECT_EQ(game().getMoves(), 0);
    player.carry(board().pieces.back(), centreOf(&tray()));
    player.letGo();
    // The level is won although the decoys remain.
    EXPECT_TRUE(player.playLevel());

    openPage(defineLevel(R"("gridId": "grid_4x3_a", "garbagePiecesPercent": 20)", 0));
    // No decoys are dealt despite the 20 percent asked for, so just the twelve real pieces are
    // there.
    EXPECT_THAT(board().pieces, SizeIs(12));
}

TEST_F(Play, SequentialHolesTakeTheirPiecesInTurn) {
    start("3x2", R"("sequenceType": "hole")");
    const Holes active = board().pendingHolesWhere(&Hole::isActiveInSequence);
    ASSERT_THAT(active, SizeIs(1));
    // A piece whose hole is not yet due is refused without costing a move, and the hole that is
    // due flashes red for about three seconds.
    EXPECT_FALSE(player.place(board().pendingHolesWhere(&Hole::isDisabled).front()->getCurrentPiece()));
    EXPECT_EQ(game().getMoves(), 0);
    EXPECT_EQ(active[0]->getShadow()->color(), engine::kRed);
    advance(3.1);
    EXPECT_NE(active[0]->getShadow()->color(), engine::kRed);

    EXPECT_TRUE(player.place(active[0]->getCurrentPiece()));
    EXPECT_EQ(game().getScore(), 30);
    // Filling the active hole must activate exactly one other.
    EXPECT_THAT(board().pendingHolesWhere(&Hole::isActiveInSequence), SizeIs(1));
    EXPECT_TRUE(player.playLevel());
}

TEST_F(Play, SequentialPiecesComeOneByOneAndAreNeverDecoys) {
    start("4x3", R"("sequenceType": "piece", "garbagePiecesPercent": 20, "blackHolesPercent": 10)");
    while (game().isPlaying()) {
        ASSERT_THAT(tray().getItems(), SizeIs(1));
        // The assertion also ends the loop: a piece that cannot be placed would otherwise keep it
        // going forever.
        ASSERT_TRUE(player.place(find<Piece>(&tray())));
    }
    EXPECT_TRUE(game().isLevelComplete());
    EXPECT_EQ(count(&Piece::isHidden), 5) << "only the decoys";
}

class ShippedLevels : public GameTest, public testing::WithParamInterface<int> {};

// A parameter picks one of eight master levels with eight levels each, so 64 are played. A failure
// message names the level and the flyout that was showing.
TEST_P(ShippedLevels, ASlowChildWinsEveryOne) {
    for (int level = 0; level < 8; ++level) {
        openPage(levelUri(GetParam(), level));
        EXPECT_TRUE(Player{kSlowChild}.playLevel()) << "level " << level << " was lost: " << failureShown();
    }
}

INSTANTIATE_TEST_SUITE_P(MasterLevel, ShippedLevels, testing::Range(0, 8));

}  // namespace
