/*
 * Drives the jigsaw game page with simulated touches, back key presses and clock steps, then
 * checks what is on screen and what the score record holds. Most cases begin play with start, move
 * time on with advance, leave by some route and compare lives, stars, diamonds and map visits. The
 * clock moves by the given seconds, so the order of taps and advances is part of what is tested,
 * and figures such as 4.7 or 0.6 mark points within the page's timed sequences. The first case
 * spans separate processes and reads the stored result back after a new boot.
 */
#include "controls/tray/EditableListView.h"
#include "engine/app/View.h"
#include "engine/audio/Audio.h"
#include "foundation/navigation/Navigator.h"
#include "foundation/resources/AudioManager.h"
#include "foundation/util/Text.h"
#include "jigsaw/GameTest.h"
#include "jigsaw/flyouts/GameIntroductionFlyout.h"
#include "jigsaw/flyouts/GamePauseFlyout.h"
#include "jigsaw/flyouts/ScoreBoardFlyout.h"

namespace {

using namespace QmApp;
using namespace JigsawCommon;
using namespace support;
using Common::EventType;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// Where leaving the page must lead after start, which plays the first level of the second land.
// The sender and both level ids are part of the match, since the map uses them to show the level
// just left.
constexpr char kMapAfterLevel[] =
    "appprotocol://scene/?id=StoryApp.MapPage&sender=GamePage&mLevelId=mlevel1&levelId=level0";

class GamePage : public GameTest {
protected:
    static void pause() {
        click("gamepage_pause_button.png");
        advance(0.5);
    }
    // The score board follows a win with a delay: it is there 4.7 seconds after the last piece. A
    // failed ASSERT here returns from this helper alone, so the calling test still runs on.
    void winToScoreBoard() {
        ASSERT_TRUE(player.playLevel());
        advance(4.7);
        ASSERT_TRUE(find<ScoreBoardFlyout>());
    }
    // Counts the events of one kind reported to the platform so far in the test, so a test with
    // several rounds compares against the sum of them.
    static std::size_t logged(EventType type) { return platformCalls().eventsOf(type).size(); }
};

using Restart = AppTest;

// A phone ends an app in the background without a word, so a win must not wait for the celebration to end there.
TEST_F(Restart, AWinIsStillThere) {
    // Two ways for the process to end early: simply stopping 2.3 seconds into the celebration, or
    // going to the background after 1 second. Both fall before the score board would appear.
    const std::function<void()> endings[] = {
        [] { advance(2.3); },
        [] {
            advance(1);
            engine::Director::get().enterBackground();
        },
    };
    // The child processes run one after the other, and the second boots on the progress stored by
    // the first. The loop number selects both the level to win and the way to end.
    for (int level = 0; level < 2; ++level) {
        inOwnProcess([&] {
            boot();
            openPage(levelUri(0, level));
            ASSERT_TRUE(Player{}.playLevel());
            endings[level]();
        });
    }
    // This process has played nothing itself, so what it finds after booting must come from
    // storage.
    boot();
    for (const char* level : {"level0", "level1"}) {
        const auto* result = ScoreManager::getInstance().getLevelScoreById("mlevel0", level);
        ASSERT_TRUE(result) << level;
        EXPECT_TRUE(result->isComplete);
        EXPECT_EQ(result->stars, 3);
    }
    // Two wins move the position from 0 to 2, and as wins cost nothing all 64 lives are left.
    EXPECT_EQ(ScoreManager::getInstance().getCurrentSubLevelIndex(), 2);
    EXPECT_EQ(ScoreManager::getInstance().getUserScore().nLivesRemaining, 64);
}

// The pause button is pressed while the introduction is up and must do nothing. After 19 seconds
// play has not begun; 3 more make 22, and the game clock shows 2, so the introduction took the
// first 20.
TEST_F(GamePage, TheIntroductionNamesTheGoalAndHoldsPlayBackForTwentySeconds) {
    openPage(defineLevel(R"("gridId": "grid_3x2_a", "movegoal": 17)"));
    EXPECT_NE(engine::Audio::get().silent().music().name, "");
    click("gamepage_pause_button.png");
    advance(19);
    EXPECT_FALSE(find<GamePauseFlyout>());
    EXPECT_THAT(shownTexts(find<GameIntroductionFlyout>()), Contains(HasSubstr("17")));
    EXPECT_TRUE(findImage("introduction_flyout_element_move.png"));
    EXPECT_FALSE(game().hasStarted());

    advance(3);
    EXPECT_FALSE(find<GameIntroductionFlyout>());
    EXPECT_EQ(game().getTimeTaken(), 2);
}

// Several taps in a row can each ask for the introduction to close. The pieces still pending must
// be those of a single start, since dealing twice would change their number.
TEST_F(GamePage, PlayStartsOnceHoweverTheIntroductionIsMashed) {
    openPage(defineLevel(R"("gridId": "grid_4x3_a", "blackHolesPercent": 50)"));
    advance(0.6);
    for (int i = 0; i < 5; ++i) tap(engine::Vec2{284, 160});
    advance(1);
    EXPECT_EQ(board().getPendingPieces(), 9);
}

// Runs three pauses, each ended in a different way: the play button, a tap beside the flyout and
// the back key. The 30 seconds spent in each pause must not reach the game clock.
TEST_F(GamePage, APauseStopsTheClockAndDoesNotResetTheTimeTaken) {
    start("3x2", R"("timegoal": 100)");
    advance(10);
    const std::function<void()> waysToResume[] = {[] { click("play_button_pause_flyout.png"); },
                                                  [] {
                                                      tap(engine::Vec2{20, 20});
                                                  },
                                                  pressBack};
    int seconds = 10;
    for (const auto& resume : waysToResume) {
        // The button is pressed twice before any time passes between the taps, yet one flyout may
        // open. The event count of 3 at the end confirms that the second press is not logged
        // either.
        tap(findImage("gamepage_pause_button.png"));
        pause();
        EXPECT_THAT(findAll<GamePauseFlyout>(), SizeIs(1));
        advance(30);
        EXPECT_EQ(game().getTimeTaken(), seconds);
        resume();
        // The extra 0.1 keeps the check clear of the moment at which a second turns over. The
        // expected time grows by 2 a round, from 10 to 12, 14 and 16.
        advance(2.1);
        EXPECT_EQ(game().getTimeTaken(), seconds += 2);
    }
    // With 16 of 100 seconds used, 84 are left at 5 points each, which makes 420. Counting the
    // pauses would lower it.
    EXPECT_EQ(game().getTimeBonus(), 5 * (100 - 16));
    EXPECT_EQ(logged(EventType::GamePause), 3u);
    pressBack();
    EXPECT_EQ(record().nLivesRemaining, 63);
}

// Dragging out of the tray and letting go at its outer side must return the piece to the list. The
// finger goes to 8 and then 0.1 from the right edge, so the last position is barely inside the
// screen.
TEST_F(GamePage, APieceLetGoAtTheScreensEdgeBesideTheTrayGoesBackIntoIt) {
    start("3x2");
    Piece* piece = loosePiece();
    const auto* tray = find<Controls::EditableListView>();
    ASSERT_TRUE(player.carry(piece, centreOf(tray)));
    // Where a mouse let go past the window's edge is taken to be: the piece follows no further than 5 from it.
    for (const float fromEdge : {8.0f, 0.1f})
        moveFinger({engine::View::get().visibleRect().maxX() - fromEdge, centreOf(tray).y});
    player.letGo();
    advance(1);
    // The tray wraps its pieces in list items, so the piece's parent shows whether it is back in
    // the tray or still loose on the page.
    EXPECT_TRUE(tray->isListItem(piece->parent()));
}

// Uses two fingers: the first holds a piece over its own hole while finger 1 presses pause.
// Letting go there would normally complete the piece, so an incomplete piece shows that the drop
// was ignored during the pause.
TEST_F(GamePage, APieceLetGoUnderThePauseFlyoutIsNotPlayed) {
    start("3x2");
    Piece* piece = loosePiece();
    player.carry(piece, centreOf(piece->getLinkedHole()));
    press(centreOf(findImage("gamepage_pause_button.png")), 1);
    release(1);
    advance(1);
    player.letGo();
    EXPECT_FALSE(piece->isComplete());
    pressBack();
    advance(1);
    // The interrupted drag must leave the piece usable, so after the flyout has closed it can
    // still be placed.
    EXPECT_TRUE(player.place(piece));
}

TEST_F(GamePage, ThePauseFlyoutSwitchesTheMusicAlone) {
    start("3x2");
    pause();
    click("sound_button_pause_flyout.png");
    EXPECT_FALSE(Services::AudioManager::getInstance().isMusicEnabled());
    EXPECT_TRUE(Services::AudioManager::getInstance().isSoundEnabled());
    pressBack();
    advance(1);
    // The flyout is opened anew, so the off image proves that it reads the stored setting and does
    // not just repaint the button that was tapped.
    pause();
    EXPECT_TRUE(findImage("sound_off_button_pause_flyout.png"));
}

// Leaving after 13 seconds costs nothing, and after 15 it costs a life. The second half asks to
// leave in quick succession through the menu button, the repeat button and five back presses, and
// the first request alone may take effect.
TEST_F(GamePage, LeavingEarlyIsFreeAndLaterCostsOneLifeHoweverOftenItIsAskedFor) {
    start("3x2");
    advance(13);
    pressBack();
    EXPECT_THAT(mapVisits, ElementsAre(kMapAfterLevel));
    EXPECT_EQ(record().nLivesRemaining, 64);

    start("3x2");
    advance(15);
    pause();
    // Taken while the game page is still in the history. One entry fewer afterwards means that the
    // page was removed once and that no second map was put on top.
    const std::size_t pages = Services::Navigator::getHistory().size();
    tap(findImage("menu_button_pause_flyout.png"));
    click("repeat_button_pause_flyout.png");
    for (int i = 0; i < 5; ++i) pressBack();
    EXPECT_FALSE(game().isPlaying());
    advance(2);
    // The list still holds the visit from the first half, so a size of 2 means one new visit.
    EXPECT_THAT(mapVisits, SizeIs(2));
    EXPECT_FALSE(Player::game());
    EXPECT_EQ(Services::Navigator::getHistory().size(), pages - 1);
    EXPECT_EQ(record().nLivesRemaining, 63);
    EXPECT_EQ(logged(EventType::GameAbort), 2u);
}

// Repeat replaces the running level instead of going through the map. A life is charged although
// just 2 seconds were played, unlike leaving early through the back key.
TEST_F(GamePage, RepeatFromThePauseOpensTheLevelAfreshAndFreesTheOldOne) {
    start("3x2", R"("sequenceType": "hole")");
    advance(2);
    click("gamepage_hints_button.png");
    // Weak references turn empty when their object is destroyed, so they show later whether the
    // old game and one of its pieces were really freed.
    const engine::Weak<Player::Layer> old = &game();
    const engine::Weak<Piece> oldPiece = loosePiece();
    pause();
    click("repeat_button_pause_flyout.png");
    // Comes while the repeat is already under way and must not turn it into a departure; the empty
    // list of map visits checks this.
    pressBack();
    advance(1);
    EXPECT_FALSE(old || oldPiece);
    EXPECT_THAT(mapVisits, SizeIs(0));
    EXPECT_TRUE(find<GameIntroductionFlyout>());
    EXPECT_EQ(record().nLivesRemaining, 63);
    EXPECT_EQ(record().nHintsRemaining, 63);
}

// Running out of time takes no life by itself. The life goes when the player chooses: 64 stays
// until retry makes it 63, and the back key after the second failure makes it 62.
TEST_F(GamePage, AFailureIsPaidForOnRetryOrOnTheBackKey) {
    start("3x2", R"("timegoal": 20)");
    advance(21);
    // A tap beside the failure flyout must not close it, unlike the pause flyout, or the player
    // could leave the failure without choosing.
    tap(engine::Vec2{20, 20});
    advance(1);
    ASSERT_EQ(failureShown(), "timer");
    EXPECT_EQ(record().nLivesRemaining, 64);
    click("levelfailed_flyout_retry_button.png");
    advance(0.6);
    EXPECT_EQ(record().nLivesRemaining, 63);

    ASSERT_TRUE(player.startPlay());
    advance(21);
    pressBack();
    advance(1);
    EXPECT_THAT(mapVisits, ElementsAre(kMapAfterLevel));
    EXPECT_EQ(record().nLivesRemaining, 62);
}

// Leaves once at the moment of the win and once 3 seconds into the celebration. The 5 seconds that
// follow give a leftover step of the celebration time to book the win again, which the totals
// would show.
TEST_F(GamePage, AWinCountsOnceWheneverThePlayerLeaves) {
    for (const double seconds : {0.0, 3.0}) {
        start("3x2", R"("diamondHolesPercent": 100)");
        // Read in each round, because the second starts with the diamonds earned in the first. The
        // stars stay at 3, as both rounds win the same level.
        const int diamonds = record().nDiamonds;
        ASSERT_TRUE(player.playLevel());
        const int earned = game().getDiamondsEarnedCount();
        ASSERT_GT(earned, 0);
        advance(seconds);
        pressBack();
        advance(5);
        EXPECT_EQ(record().nDiamonds, diamonds + earned);
        EXPECT_EQ(record().totalStars, 3);
        EXPECT_EQ(record().nLivesRemaining, 64);
    }
    EXPECT_EQ(logged(EventType::GameEnd), 2u);
}

TEST_F(GamePage, AWinCountsWhenTheGameIsClosedDuringTheCelebration) {
    start("3x2");
    ASSERT_TRUE(player.playLevel());
    // No time passes after the win, so the result has to be booked by the closing itself or before
    // it, not by a later step of the celebration.
    engine::Director::get().closeScenes();
    EXPECT_EQ(record().totalStars, 3);
}

// The time in the background does not count towards the celebration. It runs 1 second before and 3
// after, which is too short, and the further 0.7 brings it to the usual 4.7. Had the 10 seconds
// counted, the board would already be there at the first check.
TEST_F(GamePage, AWinCountsOnGoingToTheBackgroundAndItsCelebrationEndsOnTheReturn) {
    start("3x2");
    ASSERT_TRUE(player.playLevel());
    advance(1);
    engine::Director::get().enterBackground();
    EXPECT_EQ(record().totalStars, 3);
    advance(10);
    engine::Director::get().enterForeground();
    advance(3);
    EXPECT_FALSE(find<ScoreBoardFlyout>());
    advance(0.7);
    EXPECT_TRUE(find<ScoreBoardFlyout>());
    EXPECT_EQ(record().totalStars, 3);
    EXPECT_EQ(logged(EventType::GameEnd), 1u);
}

// Spends 61 of 100 seconds and makes two wrong drops to end with less than a full result. Two
// stars are needed so that the missing third pop can be told from the two that sound.
TEST_F(GamePage, TheScoreBoardShowsTheResultAndPopsItsStarsInTurn) {
    start("3x2", R"("timegoal": 100)");
    advance(61);
    player.dropOn(loosePiece(), otherHole());
    player.dropOn(loosePiece(), otherHole());
    winToScoreBoard();
    // The shown time and score are compared with the stored result, so a change to the scoring
    // rules does not break this check while board and record agree.
    const auto& result = *ScoreManager::getInstance().getLevelScoreById("mlevel1", "level0");
    EXPECT_EQ(result.stars, 2);
    EXPECT_THAT(shownTexts(find<ScoreBoardFlyout>()),
                ElementsAre(Common::Utilities::FormatTimeDHMS(result.time), std::to_string(result.totalScore)));

    const auto pops = [] {
        return std::vector{timesHeard("star_pop_out_1"), timesHeard("star_pop_out_2"), timesHeard("star_pop_out_3")};
    };
    advance(0.25);
    EXPECT_THAT(pops(), ElementsAre(1, 0, 0));
    // By 2.25 seconds the second star has popped. The third count stays at 0 because the result
    // has two stars.
    advance(2);
    EXPECT_THAT(pops(), ElementsAre(1, 1, 0));
}

// Repeat is tried first and must bring the introduction back. The other four ways each get a fresh
// win and must make exactly one visit to the map.
TEST_F(GamePage, EveryWayOffTheScoreBoardButRepeatLeadsToTheMap) {
    start("3x2");
    winToScoreBoard();
    click("scoreboard_repeat_button.png");
    advance(1);
    EXPECT_TRUE(find<GameIntroductionFlyout>());

    const std::function<void()> waysOut[] = {[] { click("scoreboard_menu_button.png"); },
                                             [] { click("scoreboard_play_button.png"); },
                                             [] {
                                                 tap(engine::Vec2{20, 20});
                                             },
                                             pressBack};
    for (const auto& leave : waysOut) {
        start("3x2");
        winToScoreBoard();
        leave();
        advance(1);
        // Taking the list out empties it for the next round, so a visit left over from one way
        // cannot satisfy the check of another.
        EXPECT_THAT(std::exchange(mapVisits, {}), ElementsAre(kMapAfterLevel));
    }
    EXPECT_EQ(record().nLivesRemaining, 64);
}

TEST_F(GamePage, WithoutALifePlayDoesNotStart) {
    // Books a lost attempt that uses up all 64 lives a new record has, so the page opens without
    // any left.
    ScoreManager::getInstance().accountPlayAttemptInGameScore("mlevel0", "level0", false, {.nLivesConsumed = 64});
    openPage(levelUri(0, 0));
    EXPECT_FALSE(player.startPlay());
}

// Covers a level number past the end of its land, a land that does not exist, a grid that cannot
// be found and a grid id that climbs out of its folder to an ordinary image. Each must log an
// error and lead to the map once.
TEST_F(GamePage, ALevelThatCannotBePlayedLeadsBackToTheMapAtNoCost) {
    for (const std::string& uri : {levelUri(0, 8), levelUri(9, 0), defineLevel(R"("gridId": "none")"),
                                   defineLevel(R"("gridId": "../chrome/decorative/star_2")", 2)}) {
        openPage(uri);
        advance(0.2);
        EXPECT_THAT(std::exchange(mapVisits, {}), SizeIs(1)) << uri;
        EXPECT_THAT(takeErrors(), testing::Not(SizeIs(0))) << uri;
    }
    EXPECT_EQ(record().nLivesRemaining, 64);
    // An empty list shows that the failed openings did not even create a score entry for their
    // level.
    EXPECT_THAT(record().mLevelsScore, SizeIs(0));
}

}  // namespace
