/*
 * Opens, leaves, replays and wins a level, then reads from the jvm's log which ads were loaded and
 * which were shown. Loading and showing are checked apart, because an ad can be loaded during one
 * play and shown at the end of a later one. The number of plays and the time since the start both
 * matter, so the order of the steps and the advance() calls are part of each test.
 */
#include "foundation/storage/KVStore.h"
#include "jigsaw/pages/GameAreaManager.h"
#include "support/AppTest.h"
#include "support/Jvm.h"
#include "support/Levels.h"
#include "support/Player.h"
#include "support/Shopper.h"

namespace {

using namespace QmApp::JigsawCommon;
using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// The ads between plays, with the real host in its sandbox.
class Interstitials : public AppTest {
protected:
    void SetUp() override { launch(); }

    static void openLevel() {
        openPage(levelUri(0, 0));
        advance(0.5);
    }

    static void exitLevel() {
        find<GameAreaManager>()->exitGame();
        advance(1);
    }

    static void replay() {
        find<GameAreaManager>()->replayGame();
        advance(1);
    }

    /// Leaves out the video, which the map loads too.
    std::size_t interstitialsLoaded() const {
        return std::ranges::count_if(jvm.asked("adLoad"), testing::Matches(HasSubstr("Gamepage")));
    }

    Jvm jvm{{.sandbox = true}};
};

TEST_F(Interstitials, EveryFourthPlayHasOneWhichAWinShowsAndGivingUpDoesNot) {
    // Plays one to three load nothing; the fourth does. Leaving it unfinished shows no ad, but the
    // win in the next play does.
    for (int play = 0; play < 3; ++play) openLevel();
    EXPECT_EQ(interstitialsLoaded(), 0u);
    openLevel();
    exitLevel();
    EXPECT_EQ(interstitialsLoaded(), 1u);
    EXPECT_THAT(jvm.asked("adShow"), IsEmpty());

    openLevel();
    ASSERT_TRUE(Player{}.playLevel());
    exitLevel();
    EXPECT_THAT(jvm.asked("adShow"), ElementsAre("AdMobInterstitialAdHelper QMAdId_Interstitial_Gamepage"));

    openLevel();
    EXPECT_EQ(interstitialsLoaded(), 2u) << "the count starts again";
    // The count must be stored under its full key; a key that ends at the bare underscore would
    // mean that its name was lost.
    EXPECT_THAT(QmApp::Storage::KVStore::getInstance().get("DataStoreType_UserSettings_UserSettings_v1"),
                AllOf(HasSubstr(R"("DataStoreType_UserSettings_UserSettings_v1_interstitial_ad_skip_count")"),
                      Not(HasSubstr(R"("DataStoreType_UserSettings_UserSettings_v1_")"))));
}

TEST_F(Interstitials, ThreeMinutesBringOneTooWhichAReplayShowsOnceItHasLoaded) {
    openLevel();
    exitLevel();
    // One second more than the 180 that make three minutes, so the second play is due an ad well
    // before the fourth.
    advance(181);
    // The first load stays unanswered, so the first replay has nothing to show. It leads to
    // another load, which succeeds and is shown by the second replay.
    jvm.answerNext("adLoad", HostAnswer::Never);
    openLevel();
    replay();
    EXPECT_THAT(jvm.asked("adShow"), IsEmpty());

    replay();
    EXPECT_THAT(jvm.asked("adShow"), SizeIs(1));
    EXPECT_EQ(interstitialsLoaded(), 2u);
}

TEST_F(Interstitials, OnTheLastLifeThePageLoadsTheVideoAndNeverShowsItUnasked) {
    spendDownTo({.lives = 1});
    openLevel();
    replay();
    // Both loads are for the video, so no interstitial was requested, and the replay showed
    // neither.
    EXPECT_THAT(jvm.asked("adLoad"), AllOf(SizeIs(2), Each(HasSubstr("Incent"))));
    EXPECT_THAT(jvm.asked("adShow"), IsEmpty());
}

}  // namespace
