/*
 * Checks the player's record without a cloud: its JSON form, level ids, scoring, wallet, packs and
 * purchases, and how a save survives a restart or damage. Tests of the pure functions need no app,
 * while the others boot one and change the record through scores(). What was saved is read back
 * through storedRecord() or by booting again in another process on the same data directory.
 * Results that the platform would report are raised on the global event hub.
 */
#include <climits>
#include <filesystem>

#include "engine/input/Events.h"
#include "engine/storage/KeyValueTable.h"
#include "foundation/services/AppManager.h"
#include "foundation/storage/DataStore.h"
#include "jigsaw/progress/Plays.h"
#include "storyapp/StoryAppManager.h"
#include "support/AppTest.h"

namespace {

using namespace QmApp::Common;
using namespace QmApp::JigsawCommon;
using namespace support;
using QmApp::Services::AppManager;
using testing::ElementsAre;
using Record = ScoreManager::Record;

// Reads the saved text rather than the live record, so a change that was made but not saved shows
// up as a difference.
Record storedRecord() {
    return ScoreManager::deserializeState(AppManager::userSettings().getKey(ScoreManager::stateDbKey));
}

void raiseGlobal(GlobalEvent event, int code, const std::string& text = {}) {
    GlobalEventHub::getInstance().executeEvent(event, code, text);
}

int diamonds() { return scores().getUserScore().nDiamonds; }

// The time of 5000000000 needs more than 32 bits and is kept. A level's score of 4294967295 reads
// as -1 yet is written as it was, so the value survives the round trip. The three members set
// below must not appear in the text.
TEST(ProgressJson, IsWrittenInItsFixedOrderAndReadBack) {
    const std::string text =
        R"({"userId":"7","userName":"Zoë \"Z\"","accountType":"facebook","version":"v1","lastLoginId":"6",)"
        R"("lastServerUpdateAt":"then","dataKey":"key","totalScore":1,"currMasterLevel":2,"currSubLevel":3,)"
        R"("totalStars":4,"nDiamonds":-5,"nLivesRemaining":6,"nHintsRemaining":7,"nLivesUsed":8,"nHintsUsed":9,)"
        R"("mLevelsScore":[{"mLevelId":"mlevel0","levelsScore":[{"levelId":"level1","mLevelId":"mlevel0",)"
        R"("jigsawType":"ClassicJigsaw","stars":3,"time":5000000000,"totalScore":4294967295,"bonusScore":11,)"
        R"("moves":12,"nLivesConsumed":13,"nHintsConsumed":14,"nDiamondsEarned":15,"isComplete":false}]}],)"
        R"("storyState":[{"storyId":"a","isComplete":true},{"storyId":"b","isComplete":false}],)"
        R"("diamondPackState":[{"packId":"p","packCount":2}]})";
    Record record = ScoreManager::deserializeState(text);
    EXPECT_EQ(record.currMasterLevel, 2);
    EXPECT_EQ(record.mLevelsScore["mlevel0"].levelsScore["level1"].totalScore, -1);

    record.objectId = record.appName = record.updatedAt = "not written";
    EXPECT_EQ(ScoreManager::serializeState(record), text);
}

// A negative count of lives falls back to 64, but 0 is a real value and stays. For a repeated
// level the first entry wins, while for a repeated story the last does. A missing isComplete means
// true for a level and false for a story.
TEST(ProgressJson, GapsAndRepeatsHaveTheirDefaults) {
    Record record = ScoreManager::deserializeState(R"({"nLivesRemaining":-3,"nHintsRemaining":0,
        "mLevelsScore":[{"mLevelId":"m","levelsScore":[{"levelId":"l","stars":1},{"levelId":"l","stars":2}]},
                        {"mLevelId":"m"}],
        "storyState":[{"storyId":"s","isComplete":true},{"storyId":"s"}]})");
    EXPECT_EQ(record.nLivesRemaining, 64);
    EXPECT_EQ(record.nHintsRemaining, 0);
    EXPECT_EQ(record.mLevelsScore["m"].levelsScore["l"].stars, 1);
    EXPECT_TRUE(record.mLevelsScore["m"].levelsScore["l"].isComplete);
    EXPECT_FALSE(record.storyState.at("s"));

    EXPECT_EQ(ScoreManager::deserializeState("{broken"),
              (Record{.nDiamonds = 800, .nLivesRemaining = 64, .nHintsRemaining = 64}));
}

TEST(ProgressJson, IsWholeWithTheIdentityThePositionAndTheWallet) {
    // A record without the members that are read with defaults, such as an older version may have written.
    const auto older = [](const std::string& userId, const std::string& nDiamonds, const std::string& more = "") {
        // Takes the userId member and the diamond value as raw JSON, so that a case can leave one
        // out or give it the wrong type.
        return R"({)" + userId +
               R"("userName":"Z","accountType":"guest","totalScore":1,"currMasterLevel":0,)"
               R"("currSubLevel":3,"totalStars":4,"nDiamonds":)" +
               nDiamonds + R"(,"nLivesRemaining":6,"nHintsRemaining":-7)" + more + "}";
    };
    // A record is whole when the required members are there with the right type. Lists are not
    // required, so even "none" for the levels passes, and so does a negative hint count.
    // 4294967296 fails because it is one more than 32 bits can hold.
    const struct {
        std::string text;
        bool whole;
    } cases[] = {
        {ScoreManager::serializeState({}), true},
        {older(R"("userId":"7",)", "5"), true},
        {older(R"("userId":"7",)", "5", R"(,"objectId":"x","updatedAt":"t","mLevelsScore":"none")"), true},
        {older("", "5"), false},
        {older(R"("userId":7,)", "5"), false},
        {older(R"("userId":"7",)", R"("5")"), false},
        {older(R"("userId":"7",)", "4294967296"), false},
        {R"({"userId":"7","dataKey":"ScoreManager_stateDbKey","currMasterLevel":7})", false},
        {"", false},
        {"{broken", false},
        {"[{}]", false},
    };
    for (const auto& [text, whole] : cases) EXPECT_EQ(ScoreManager::isWholeRecord(text), whole) << text;
}

// Valid indexes run from 0 to 7. The long number would overflow an int, and has to give -1 rather
// than wrap round to some level.
TEST(LevelIds, NameOnlyTheEightByEightLevels) {
    EXPECT_EQ(ScoreManager::getIdFromMasterLevelIdx(7), "mlevel7");
    EXPECT_EQ(ScoreManager::getIdFromSubLevelIdx(8), "invalid");
    EXPECT_EQ(ScoreManager::getIdFromSubLevelIdx(-1), "invalid");
    EXPECT_EQ(ScoreManager::getIdxFromSubLevelId("level0"), 0);
    for (const char* id : {"mlevel9", "mlevel-1", "mlevel", "", "invalid", "mlevel99999999999"}) {
        EXPECT_EQ(ScoreManager::getIdxFromMasterLevelId(id), -1) << id;
    }
}

using ScoreManagerTest = AppTest;

// Booting alone saves nothing. Before the first win the last completed position has index -1 and
// the id "invalid", which callers must expect.
TEST_F(ScoreManagerTest, ANewPlayerIsAGuestWithAFullWalletAndNothingStored) {
    boot();
    EXPECT_EQ(QmApp::Services::StoryAppManager::get().getScoreManagerInstance(), &scores());
    const Record user = scores().getUserScore();
    EXPECT_EQ(user.accountType, "guest");
    EXPECT_THAT(user.userName, testing::StartsWith("Guest"));
    EXPECT_THAT((std::vector{user.nDiamonds, user.nLivesRemaining, user.nHintsRemaining}), ElementsAre(800, 64, 64));
    EXPECT_EQ(scores().getLastCompletedGameMasterLevelIdx(), -1);
    EXPECT_EQ(scores().getLastCompletedGameSubLevelId(), "invalid");
    EXPECT_EQ(AppManager::userSettings().getKey(ScoreManager::stateDbKey), "");
}

// The lost attempt grants none of its 5 diamonds but is charged its life and hints. Diamonds come
// to 800 + 3 + 4 = 807 and lives to 64 - 1 = 63. Hints stop at 0 though 102 were used.
TEST_F(ScoreManagerTest, ALevelKeepsItsBestWinAndChargesEveryAttempt) {
    boot();
    const auto play = [](bool won, QmApp::Schema::JigsawLevelScoreSchema result) {
        scores().accountPlayAttemptInGameScore("mlevel0", "level0", won, result);
        return *scores().getLevelScoreById("mlevel0", "level0");
    };
    auto level = play(false, {.totalScore = 900, .nLivesConsumed = 1, .nDiamondsEarned = 5, .nHintsConsumed = 2});
    EXPECT_FALSE(level.isComplete);
    EXPECT_EQ(level.totalScore, 0);
    EXPECT_EQ(levelsWon(), 0);

    // An equal score does not replace the earlier win, so time 40 and 2 stars stay; one more point
    // does, even with a single star. The total counts the best win only, 501, and replays leave
    // the position at 1.
    play(true, {.totalScore = 500, .time = 40, .stars = 2, .nDiamondsEarned = 3});
    level = play(true, {.totalScore = 500, .time = 10, .stars = 3, .nDiamondsEarned = 4, .nHintsConsumed = 100});
    EXPECT_EQ(level.time, 40);
    EXPECT_EQ(level.stars, 2);
    EXPECT_EQ(play(true, {.totalScore = 501, .stars = 1}).stars, 1);

    const Record stored = storedRecord();
    EXPECT_EQ(levelsWon(stored), 1);
    EXPECT_EQ(stored.totalScore, 501);
    EXPECT_EQ(stored.nDiamonds, 807);
    EXPECT_EQ(stored.nLivesRemaining, 63);
    EXPECT_EQ(stored.nHintsRemaining, 0);
    EXPECT_EQ(stored.nHintsUsed, 102);
}

// Zero points do not exceed the score of an unplayed level, so a rule that looked at points alone
// would not count this win.
TEST_F(ScoreManagerTest, AFirstWinWithoutPointsStillOpensTheNextLevel) {
    boot();
    scores().accountPlayAttemptInGameScore("mlevel0", "level0", true, {.stars = 1});
    EXPECT_EQ(scores().getCurrentSubLevelId(), "level1");
}

// Eight wins end the first land, and three more reach mlevel1level2 with level3 next. All 64 wins
// put the position at index 8, which has no land, hence "invalid" followed by "level0". Two stars
// a win make 128.
TEST_F(ScoreManagerTest, ThePositionMovesThroughTheLandsAndOutlastsARestart) {
    inOwnProcess([&] {
        boot();
        winLevels(8);
        scores().markStoryComplete("story1");
    });
    boot();
    const auto position = [] {
        return scores().getLastCompletedGameMasterLevelId() + scores().getLastCompletedGameSubLevelId() + " " +
               scores().getCurrentMasterLevelId() + scores().getCurrentSubLevelId();
    };
    EXPECT_EQ(position(), "mlevel0level7 mlevel1level0");
    EXPECT_TRUE(scores().isStoryComplete("story1"));
    EXPECT_FALSE(scores().isStoryComplete("story2"));

    winLevels(3);
    EXPECT_EQ(position(), "mlevel1level2 mlevel1level3");
    winLevels(53);
    EXPECT_EQ(position(), "mlevel7level7 invalidlevel0");
    EXPECT_EQ(scores().getUserScore().totalStars, 128);
}

// Each round adds to the save of the one before, so the diamonds are 800 plus 1, then 3, then 6.
TEST_F(ScoreManagerTest, TheDatabaseFileAloneHoldsTheLastSave) {
    namespace fs = std::filesystem;
    enum class Leaving { ToTheBackground, ByClosing, Killed };
    const fs::path folder = dataDirectory().path();
    const fs::path database = folder / "qmtessivo.sqlite";
    // As a backup or a move to another phone takes it: the one file, without whatever lies beside it.
    const fs::path copy = folder / "copy";
    int won = 0;
    for (const Leaving leaving : {Leaving::ToTheBackground, Leaving::ByClosing, Leaving::Killed}) {
        ++won;
        inOwnProcess([&] {
            boot();
            winLevels(1);
            scores().addDiamonds(won);
            // Leaves the process without going to the background or closing, so the win and the
            // diamonds must already be in the file by now.
            if (leaving == Leaving::Killed) return;
            engine::Director::get().enterBackground();
            // Copied while the app still runs, since an app in the background may not get the
            // chance to close. The other two ways are copied once the process is over.
            if (leaving == Leaving::ToTheBackground) fs::copy_file(database, copy);
            engine::Director::get().end();
            stepFrame();
        });
        if (leaving != Leaving::ToTheBackground) fs::copy_file(database, copy);
        // The copy lies in the same folder, so the clearing has to pass over it. It then takes the
        // database's name and is all that the next boot finds.
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path() != copy) fs::remove_all(entry);
        }
        fs::rename(copy, database);
        inOwnProcess([&] {
            boot();
            EXPECT_EQ(levelsWon(), won);
            EXPECT_EQ(diamonds(), ScoreManager::MaxDefaultDiamonds + won * (won + 1) / 2);
        });
    }
}

TEST_F(ScoreManagerTest, AnExchangeNeedsItsFullPriceAndAnnouncesBothCounters) {
    boot();
    std::vector<int> events;
    // The subscriptions are held here so that the listeners stay registered until the test ends.
    std::vector<Subscription> listeners;
    for (const GlobalEvent event : {DiamondCountChanged, HintCountChanged, LifeCountChanged}) {
        listeners.push_back(
            GlobalEventHub::getInstance().registerEventType1(event, [&, event](int) { events.push_back(event); }));
    }
    EXPECT_TRUE(scores().exhangeDiamondsForLives(2));
    EXPECT_THAT(events, ElementsAre(DiamondCountChanged, LifeCountChanged));
    EXPECT_EQ(storedRecord().nLivesRemaining, 66);

    // Two lives leave 760 of the 800 diamonds, so this leaves 39, one short of the 40 that four
    // hints cost. The refused exchange must raise no event.
    scores().deductDiamonds(760 - 39);
    events.clear();
    EXPECT_FALSE(scores().exhangeDiamondsForHints(4));
    EXPECT_THAT(events, testing::IsEmpty());

    scores().addDiamonds(1);
    EXPECT_TRUE(scores().exhangeDiamondsForHints(4));
    EXPECT_EQ(storedRecord().nDiamonds, 0);
    EXPECT_EQ(storedRecord().nHintsRemaining, 68);

    // The wallet is at 0, so the first call fills it to INT_MAX and the second must stop there
    // instead of overflowing.
    scores().addDiamonds(INT_MAX);
    scores().addDiamonds(1);
    EXPECT_EQ(diamonds(), INT_MAX);
}

TEST_F(ScoreManagerTest, APackAndItsCountAreSavedInOneWrite) {
    boot();
    std::vector<std::pair<int, int>> saves;
    // The listener reads the saved record at the moment of the event, so the save has to come
    // first. Diamonds without the count, or the count without the diamonds, would show as an extra
    // or uneven pair.
    const auto listener = engine::Events::get().on(ScoreManager::Event_ScoreDataChanged, [&](const auto&) {
        Record stored = storedRecord();
        saves.emplace_back(stored.nDiamonds, stored.diamondPackState[ScoreManager::DiamondExchangeSharePack]);
    });
    // A failed share grants nothing, the first success adds 100 to the 800, and the second success
    // adds nothing and saves nothing.
    raiseGlobal(FacebookShareResult, kEventFailed);
    raiseGlobal(FacebookShareResult, kEventSucceeded);
    raiseGlobal(FacebookShareResult, kEventSucceeded);
    EXPECT_THAT(saves, ElementsAre(std::pair{900, 1}));
    EXPECT_THAT(platformCalls().eventsOf(EventType::ExchangePackPurchased), testing::SizeIs(1));
}

TEST_F(ScoreManagerTest, PromoPacksAndStorePacksDoNotStandInForEachOther) {
    boot();
    // A code names no one-time reward either, nor uses one up.
    for (const char* other : {"diamond_pack3", ScoreManager::DiamondExchangeLoginPack, ""}) {
        EXPECT_FALSE(scores().onPromocodeDiamondPackApplied(other)) << other;
    }
    // Bought through the store, the promo pack is counted but adds no diamonds, and that count
    // does not stop the code from being applied afterwards for 2400.
    scores().onDiamondPackPurchased("XsoqvtbUpvaLmjgceb6823");
    EXPECT_EQ(diamonds(), 800);
    EXPECT_EQ(storedRecord().diamondPackState, (std::map<std::string, int>{{"XsoqvtbUpvaLmjgceb6823", 1}}));
    EXPECT_TRUE(scores().onPromocodeDiamondPackApplied("XsoqvtbUpvaLmjgceb6823"));
    EXPECT_EQ(diamonds(), 3200);
    // The login reward of 300 is still due here, which shows that the attempt to use its id as a
    // code did not mark it as given.
    raiseGlobal(QmApp::Common::AccountDataSyncResult, QmApp::Common::kEventSucceeded);
    EXPECT_EQ(diamonds(), 3500);
}

// The options are changed inside the first process only, so the second boot works from what the
// first one saved. It stays at 800 + 300, since the reward is saved together with the mark that it
// was given.
TEST_F(ScoreManagerTest, AnAccountThatMissedItsLoginRewardGetsItOnceAtStartUp) {
    inOwnProcess([&] {
        options.userSettings[ScoreManager::stateDbKey] = R"({"userId":"7","accountType":"facebook"})";
        boot();
        EXPECT_EQ(diamonds(), 1100);
    });
    boot();
    EXPECT_EQ(diamonds(), 1100);
}

// The stray # breaks the JSON, so the record cannot be read. Its text must be set aside before
// pushScoreToDisk writes over it, and the kept table holds it under the same row.
TEST_F(ScoreManagerTest, ARecordThatDoesNotReadIsKeptAsideBeforeTheNextSave) {
    const std::string damaged = R"({"userId":"7","accountType":"facebook","currSubLevel":3,#nDiamonds":5})";
    options.userSettings[ScoreManager::stateDbKey] = damaged;
    boot();
    EXPECT_THAT(takeErrors(), ElementsAre(testing::HasSubstr("kept as")));
    EXPECT_TRUE(scores().pushScoreToDisk(false));
    engine::KeyValueTable kept;
    ASSERT_TRUE(kept.open(dataDirectory().path() + "/qmtessivo.sqlite.damaged"));
    EXPECT_THAT(kept.get("DataStoreType_UserSettings_UserSettings_v1"),
                testing::Optional(testing::HasSubstr("#nDiamonds")));
}

// Twelve wins stand at mlevel1level4, and the wallet at 805. Each damage starts again from the
// same saved text, so the cases do not add up.
TEST_F(ScoreManagerTest, ADamagedByteInTheSavedProgressCostsOnlyWhatItFallsIn) {
    const std::string database = dataDirectory().path() + "/qmtessivo.sqlite";
    const std::string row = "DataStoreType_UserSettings_UserSettings_v1";
    inOwnProcess([&] {
        boot();
        winLevels(12);
        scores().markStoryComplete("story1");
        scores().addDiamonds(5);
    });
    std::string saved;
    {
        // The table lives only in this block, so it is no longer open when the row is rewritten or
        // the app boots.
        engine::KeyValueTable table;
        ASSERT_TRUE(table.open(database));
        saved = table.get(row).value_or("");
    }
    // The escape before a name breaks the row and the record inside it; a letter of a name leaves both readable, but
    // without the field, the list or the entry that it names.
    const std::pair<const char*, int> damages[] = {{"moves", -1},       {"nDiamonds", -1},  {"storyId", -1},
                                                   {"levelId", -1},     {"\"value", 1},     {"currMasterLevel", 2},
                                                   {"currSubLevel", 5}, {"levelsScore", 3}, {"_stateDbKey", 3}};
    for (const auto& [name, shift] : damages) {
        std::string damaged = saved;
        // A negative shift looks for the name with its escape and overwrites the backslash.
        // Otherwise the letter at that offset goes: 5 turns currSubLevel into currS#bLevel.
        const auto at = damaged.find(shift < 0 ? std::string{"\\\""} + name : std::string{name});
        ASSERT_NE(at, std::string::npos) << name;
        damaged[at + std::max(shift, 0)] = '#';
        {
            engine::KeyValueTable table;
            ASSERT_TRUE(table.open(database));
            ASSERT_TRUE(table.set(row, damaged));
        }
        inOwnProcess([&] {
            boot();
            // Each also accepts an empty list, because damage to a single name need not raise an
            // error. Any error that is raised must be about the text kept aside.
            EXPECT_THAT(takeErrors(), testing::Each(testing::HasSubstr("kept as"))) << name;
            EXPECT_EQ(levelsWon(), 12) << name;
            EXPECT_TRUE(scores().isStoryComplete("story1")) << name;
            EXPECT_EQ(diamonds(), ScoreManager::MaxDefaultDiamonds + 5) << name;
            EXPECT_EQ(scores().getCurrentSubLevelId(), "level4") << name;
        });
    }
}

// Three purchases wait at once, and a success settles the one whose product it names, not the
// oldest. The failure then goes to diamond_pack1, since the cancelled third purchase reports to
// nobody.
TEST_F(ScoreManagerTest, OnePurchaseResultSettlesOnePurchase) {
    boot();
    std::vector<std::string> outcomes;
    const auto buy = [&](const std::string& pack) {
        return scores().purchaseDiamondsAsync(pack, [&, pack](DiamondPurchaseStatus status) {
            outcomes.push_back(pack + (status == DiamondPurchaseStatus::Purchased ? " bought" : " failed"));
        });
    };
    buy("diamond_pack1");
    buy("diamond_pack2");
    buy("diamond_pack3")->cancel();
    EXPECT_EQ(platformCalls().purchases.front(), "Tessivo_diamond_pack1");

    raiseGlobal(ConsumablePurchaseResult, kEventSucceeded, "Tessivo_diamond_pack2");
    EXPECT_EQ(diamonds(), 800 + 1600);
    raiseGlobal(ConsumablePurchaseResult, kEventFailed, "");
    EXPECT_THAT(outcomes, ElementsAre("diamond_pack2 bought", "diamond_pack1 failed"));

    // What was paid for is granted though the store has closed, and only once.
    raiseGlobal(ConsumablePurchaseResult, kEventSucceeded, "Tessivo_diamond_pack3");
    raiseGlobal(ConsumablePurchaseResult, kEventSucceeded, "Tessivo_diamond_pack3");
    EXPECT_EQ(diamonds(), 800 + 1600 + 2400);
    EXPECT_THAT(outcomes, testing::SizeIs(2));
}

}  // namespace
