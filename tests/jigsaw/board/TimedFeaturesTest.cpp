/*
 * Runs small puzzles through simulated time and checks what the special holes pay, when they go
 * and how they can end a level. A test starts a level from a grid size and JSON settings, finds
 * the hole that carries a feature, lets the player place, drop or hold a piece, then moves time on
 * and reads score, moves or failure. The waits within a test build on one another, so a changed
 * step shifts the ones after it. The magnet tests share a fixture that starts their level.
 */
#include <algorithm>

#include "controls/Timer.h"
#include "engine/app/View.h"
#include "jigsaw/GameTest.h"

namespace {

using namespace QmApp;
using namespace support;
using JigsawCommon::FeatureKind;
using testing::IsEmpty;
using testing::SizeIs;

using Features = GameTest;

TEST_F(Features, GoldCoinsPayWhenCaughtAndOtherwiseJustGo) {
    start("4x3", R"("goldCoinHolesPercent": 100, "complexityFactor": 1.5)");
    // A setting of 100 percent does not fill the board: one of the twelve holes has a coin at the
    // start, and another comes later.
    ASSERT_THAT(holesWith(FeatureKind::GoldCoin), SizeIs(1));
    player.place(holesWith(FeatureKind::GoldCoin)[0]->getCurrentPiece());
    // A placed piece scores 30 times the complexity factor, here 45, and the coin adds its 120, so
    // 165 in all.
    EXPECT_EQ(game().getScore(), 45 + 120);

    ASSERT_TRUE(advanceUntil([] { return !holesWith(FeatureKind::GoldCoin).empty(); }, 6));
    const Hole* missed = holesWith(FeatureKind::GoldCoin)[0];
    EXPECT_EQ(game().getMaxScore(), game().getBaseScore() + 120);
    // The missed coin must still be there after 21.9 seconds, beside a second one, and be gone
    // within the next 7 without changing the score or ending the level.
    advance(21.9);
    EXPECT_THAT(holesWith(FeatureKind::GoldCoin), testing::AllOf(SizeIs(2), testing::Contains(missed)));
    EXPECT_TRUE(advanceUntil([&] { return !missed->getFeatureMeta(); }, 7));
    EXPECT_TRUE(game().isPlaying());
    EXPECT_EQ(game().getScore(), 45 + 120);
}

TEST_F(Features, DiamondsGoToTheWalletWithAWinAndNeedTheirCounter) {
    start("3x2", R"("diamondHolesPercent": 100)");
    player.place(holesWith(FeatureKind::Diamond).at(0)->getCurrentPiece());
    EXPECT_EQ(game().getDiamondsEarnedCount(), 3);
    // The score is that of the bare piece, 30, since diamonds are counted apart from it.
    EXPECT_EQ(game().getScore(), 30);
    ASSERT_TRUE(player.playLevel());
    advance(2.5);
    // The count is read again instead of reusing 3, because playing the level to its end may catch
    // more diamonds.
    EXPECT_EQ(record().nDiamonds, 800 + game().getDiamondsEarnedCount());

    start("3x2", R"("diamondHolesPercent": 100, "movegoal": 20)");
    advance(7);
    EXPECT_THAT(holesWith(FeatureKind::Diamond), IsEmpty());
}

TEST_F(Features, AMinePaysWhenLeftAlone) {
    start("3x2", R"("mineHolesPercent": 100)");
    // No piece has been placed, so the score can leave 0 only through the mine.
    EXPECT_TRUE(advanceUntil([] { return game().getScore() > 0; }, 19));
    EXPECT_EQ(game().getScore(), 20);
    EXPECT_TRUE(player.playLevel());
}

TEST_F(Features, AMineGoesOffUnderAnyPieceAndThrowsThemAllOff) {
    for (const bool ownPiece : {true, false}) {
        start("3x2", R"("mineHolesPercent": 100)");
        const Hole* mine = holesWith(FeatureKind::Mine).at(0);
        const Hole* safe = board().pendingHolesWhere(JigsawCommon::canApplyFeatureToHole).at(0);
        // The first round drops the mine's own piece on it, the second a piece that belongs to
        // another hole. Both must set it off.
        player.dropOn((ownPiece ? mine : safe)->getCurrentPiece(), mine);
        EXPECT_EQ(failureShown(), "mine");
        EXPECT_FALSE(mine->isComplete());
        advance(2);
        for (const Piece* piece : board().pieces) {
            EXPECT_LT(piece->worldBoundingBox().maxY(), engine::View::get().visibleOrigin().y);
        }
    }
    // One blast for each of the two rounds; the count runs on across the second start.
    EXPECT_EQ(timesHeard("mine_blast"), 2u);
}

TEST_F(Features, NothingAppearsUnderAPieceThatIsHeldOverAHole) {
    start("3x2", R"("mineHolesPercent": 100)");
    while (board().getPendingPieces() > 1) player.playOneDrop();
    player.carry(loosePiece(), centreOf(otherHole()));
    // The board must first be free of mines, or the next wait would end at once on an old one.
    // That second wait is meant to run its full 30 seconds with the last piece still held.
    ASSERT_TRUE(advanceUntil([] { return board().getMines().empty(); }, 20));
    EXPECT_FALSE(advanceUntil([] { return !board().getMines().empty(); }, 30));
}

TEST_F(Features, ATimeBombPaysWhenDefusedAndFailsTheLevelWhenNot) {
    start("4x3", R"("timebombHolesPercent": 100)");
    Hole* first = holesWith(FeatureKind::TimeBomb).at(0);
    player.playOneDrop();
    EXPECT_TRUE(first->isComplete());
    EXPECT_FALSE(find<Controls::Timer>(first));
    EXPECT_EQ(game().getScore(), 30 + 150);

    ASSERT_TRUE(advanceUntil([] { return !holesWith(FeatureKind::TimeBomb).empty(); }, 6));
    // The fuse is read before any time passes, as the later steps are reckoned from it. With a
    // fuse of 20, 2 seconds burn before the pause and 17 after it, which leaves the 1 that the
    // timer must show.
    const int fuse = find<Controls::Timer>(game().getGameArea())->getRunningTime();
    advance(2);
    click("gamepage_pause_button.png");
    advance(60);
    click("play_button_pause_flyout.png");
    advance(fuse - 3);
    EXPECT_TRUE(game().isPlaying()) << "the fuse does not burn during a pause";
    EXPECT_EQ(find<Controls::Timer>(game().getGameArea())->getRunningTime(), 1);
    advance(1);
    EXPECT_EQ(failureShown(), "timebomb");
}

TEST_F(Features, ATridentPaysOrShrinksThePuzzleOnce) {
    start("4x3", R"("poseidonHolesPercent": 100)");
    Piece* placed = board().pendingHolesWhere(&Hole::isPoseidon).at(0)->getCurrentPiece();
    player.place(placed);
    EXPECT_EQ(game().getScore(), 30 + 300);

    advance(60);
    EXPECT_THAT(board().pendingHolesWhere(&Hole::isPoseidon), IsEmpty());
    EXPECT_FLOAT_EQ(placed->scale(), 0.9f);
    ASSERT_TRUE(player.playLevel());
    // The pieces placed later have the same scale as the first. A second shrinking by the same
    // factor would give 0.81.
    for (const Piece* piece : board().pieces) EXPECT_FLOAT_EQ(piece->scale(), 0.9f);
}

TEST_F(Features, TheThirdLuckyStarFinishesThePuzzle) {
    start("3x2", R"("luckyStarsHolesPercent": 100, "complexityFactor": 2)");
    // The stars are gathered before any is placed, because a filled hole is no longer pending.
    const Holes stars = board().pendingHolesWhere(&Hole::isLuckyStar);
    ASSERT_THAT(stars, SizeIs(3));
    for (Hole* star : stars) {
        EXPECT_TRUE(game().isPlaying());
        player.place(star->getCurrentPiece());
    }
    EXPECT_TRUE(game().isLevelComplete());
    const auto result = game().prepareAndGetLevelScore(true);
    // Three placements at 60 for the piece and 332 for the star, plus 1000 once, make 2176. Three
    // moves finish a puzzle of six pieces.
    EXPECT_EQ(result.totalScore - result.bonusScore, 3 * (60 + 332) + 1000);
    EXPECT_EQ(result.moves, 3);
}

TEST_F(Features, LuckyStarsThatExpireDoNotReturn) {
    start("4x3", R"("luckyStarsHolesPercent": 100, "complexityFactor": 1.5)");
    advance(8);
    EXPECT_THAT(board().pendingHolesWhere(&Hole::isLuckyStar), SizeIs(3));
    advance(1);
    EXPECT_FALSE(advanceUntil([] { return board().countFeatureHoles() > 0; }, 20));
}

class Magnet : public GameTest {
protected:
    void SetUp() override {
        // On a 4:3 screen the board and the tray are at different scales.
        options.frameSize = {1024, 768};
        // The frame size is set before the base set-up runs, and the level starts after it.
        GameTest::SetUp();
        start("5x4", R"("magnetHolesPercent": 100)");
        magnet = board().pendingHolesWhere(&Hole::isMagnet).at(0);
        field = magnet->getSurroundingPieces();
    }

    Hole* magnet = nullptr;
    // The magnet's own hole is among these, so the size of the field is also the number of pieces
    // that one placement puts in.
    std::vector<Hole*> field;
};

TEST_F(Magnet, PullsInItsNeighboursAndEachScoresOnce) {
    const int pieces = static_cast<int>(field.size());
    ASSERT_GE(pieces, 3);
    EXPECT_THAT(board().pendingHolesWhere(&Hole::isMagnetPeer), SizeIs(pieces));
    // Picks a hole of the field other than the magnet's, whichever end the magnet lies at. Its
    // piece is let go away from its hole, so the pull has to fetch a piece that was already moved.
    Hole* neighbour = field.front() == magnet ? field.back() : field.front();
    player.carry(neighbour->getCurrentPiece(), centreOf(findImage("gamepage_time_border.png")));
    player.letGo();

    player.place(magnet->getCurrentPiece());
    advance(1);
    EXPECT_EQ(board().getPendingPieces(), 20 - pieces);
    // The 200 is paid once and 30 for each piece. A field of 9 would give 470 points, 9 moves and
    // 11 pieces still pending.
    EXPECT_EQ(game().getScore(), 200 + 30 * pieces);
    EXPECT_EQ(game().getMoves(), pieces);
    for (const Hole* hole : field) EXPECT_LT(centreOf(hole->getCurrentPiece()).distanceTo(centreOf(hole)), 0.01);
    EXPECT_TRUE(player.playLevel());
}

TEST_F(Magnet, ItsPullWaitsOutAPause) {
    player.place(magnet->getCurrentPiece());
    click("gamepage_pause_button.png");
    advance(2);
    // The one move is the magnet's own placement; its neighbours come in after the pause.
    EXPECT_EQ(game().getMoves(), 1);
    click("play_button_pause_flyout.png");
    advance(1);
    EXPECT_TRUE(std::ranges::all_of(field, &Hole::isComplete));
}

TEST_F(Magnet, TakesItsFieldWithItWhenItExpires) {
    ASSERT_TRUE(advanceUntil([&] { return !magnet->isMagnet(); }, 15));
    // Compared for every hole, so a peer left behind and a spark hole that lost its mark both
    // fail.
    for (const Hole* hole : board().holes) EXPECT_EQ(hole->isMagnetPeer(), JigsawCommon::isMagnetSparkHole(*hole));
}

TEST_F(Features, ACrowdedBoardGetsNoMore) {
    start("6x4", R"("goldCoinHolesPercent": 100, "mineHolesPercent": 100, "diamondHolesPercent": 100,
                    "timebombHolesPercent": 100, "poseidonHolesPercent": 100, "complexityFactor": 9)");
    advance(40);
    // Five features at 100 percent compete for 24 holes, yet after 40 seconds exactly 7 holes
    // carry one.
    EXPECT_EQ(board().countFeatureHoles(), 7);
}

TEST_F(Features, TheActiveHoleOfASequenceStillShowsAfterItsCoinHasGone) {
    start("3x2", R"("sequenceType": "hole", "goldCoinHolesPercent": 100, "complexityFactor": 1.05)");
    Hole* hole = holesWith(FeatureKind::GoldCoin).at(0);
    EXPECT_TRUE(hole->isActiveInSequence());
    ASSERT_TRUE(advanceUntil([&] { return !hole->getFeatureMeta(); }, 20));
    // The coin's going must not take the shadow with it, as the hole is still the active one.
    EXPECT_EQ(hole->getShadow()->opacity(), 255);
}

}  // namespace
