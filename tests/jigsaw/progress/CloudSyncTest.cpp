/*
 * Checks how a player's progress moves between devices and the cloud when copies conflict,
 * accounts change or the network fails. The first two tests hand JSON straight to the conflict
 * rule and the leader parser. The rest use SyncBackendTest, whose one backend serves each device
 * that a test plays on, so that what one pushes another can pull. They win levels, log in or out,
 * let the network settle, and then compare the record in memory with the cloud's. Level counts and
 * diamond sums mostly differ between the copies, so the number alone tells which one won.
 */
#include <climits>
#include <cstdlib>

#include "engine/net/HttpClient.h"
#include "engine/storage/Files.h"
#include "foundation/services/AppManager.h"
#include "foundation/storage/DataStore.h"
#include "foundation/util/Identity.h"
#include "jigsaw/progress/Plays.h"
#include "social/FacebookManagerBase.h"
#include "support/Accounts.h"
#include "support/Backend.h"

namespace {

using namespace support;
using QmApp::Common::Utilities::getGuestId;
using QmApp::JigsawCommon::ScoreFetchStatus;
using testing::ElementsAre;
using Record = ScoreManager::Record;

// Gives a reference to the live record, so a test that compares it before and after a step has to
// take a copy first.
const Record& record() { return scores().getGameScore(); }

/// Wins levels one at a time, so that the last of them reaches the cloud too.
void winAndSync(int count) {
    // A push is refused while another is under way, so several wins in one go could leave the
    // cloud at the first of them.
    for (int won = 0; won < count; ++won) {
        winLevels(1);
        settleNetwork();
    }
}

/// The cloud's copy, updated at "t": a whole record with these members and the defaults.
std::string fromCloud(const std::string& members = "") {
    // Reading the members and writing them again fills in the defaults. serializeState leaves out
    // updatedAt, so it is put in front, and substr(1) drops the opening brace that the prefix
    // already has.
    const Record record = ScoreManager::deserializeState("{" + members + "}");
    return R"({"updatedAt":"t",)" + ScoreManager::serializeState(record).substr(1);
}

// Position is compared first, then stars: master level 1 is 8 levels on and beats sublevel 7 with
// 24 stars, while 3 stars beat 2 stars with 900 points. Points do not break a tie. A server copy
// whose updatedAt equals the client's lastServerUpdateAt has been seen and loses however far on it
// is. The master level of 2147483647 would overflow a plain multiplication by 8.
TEST(ConflictRule, TheServerWinsOnlyWithAnUnseenWholeCopyThatIsFurtherOn) {
    const struct {
        std::string client;
        std::string server;
        bool serverWins;
        bool changedSinceSync = true;
    } cases[] = {
        {R"({})", "", false},
        {"", fromCloud(), true},
        {R"({"currMasterLevel":1})", fromCloud(R"("currSubLevel":7,"totalStars":24)"), false},
        {R"({"totalStars":24})", fromCloud(R"("currSubLevel":1)"), true},
        {R"({"totalStars":2,"totalScore":900})", fromCloud(R"("totalStars":3)"), true},
        {R"({"totalStars":3})", fromCloud(R"("totalStars":3,"totalScore":900)"), false},
        {R"({"lastServerUpdateAt":"t"})", fromCloud(R"("currMasterLevel":5)"), false},
        {R"({"lastServerUpdateAt":"s"})", fromCloud(R"("currMasterLevel":2147483647)"), true},
        // A device that has changed nothing since it last synced gives a tie to the copy that it has not seen.
        {R"({"lastServerUpdateAt":"s","totalStars":3})", fromCloud(R"("totalStars":3)"), true, false},
        {R"({"lastServerUpdateAt":"s","totalStars":4})", fromCloud(R"("totalStars":3)"), false, false},
        {R"({"lastServerUpdateAt":"t","totalStars":3})", fromCloud(R"("totalStars":3)"), false, false},
        // A few fields of a record are nothing to keep, however far on they say it is.
        {R"({})", R"({"updatedAt":"t","userId":"u","currMasterLevel":7})", false},
        {"", R"({})", false},
    };
    for (const auto& [client, server, expected, changedSinceSync] : cases) {
        // Starts as the wrong answer, so a resolver that leaves the flag unwritten fails too.
        bool serverWins = !expected;
        ScoreManager::scoreConflictResolver(client, server, serverWins, changedSinceSync);
        EXPECT_EQ(serverWins, expected) << client << " against " << server;
    }
}

// The first entry of a user counts, so "a" keeps 9 points, and diamonds that a row leaves out read
// as 0, not as a new player's 800. Positions past the end are held at the last level: master level
// 8 and 2147483647 both land in mlevel7level7.
TEST(Leaders, AreListedOnceAndGroupedByTheLevelTheyStandAt) {
    const auto leaders = ScoreManager::parseLeadersResponse(R"({"results":[
        {"userId":"a","totalScore":9,"currMasterLevel":2,"currSubLevel":5},
        {"userId":"a","totalScore":8},
        {"userId":"b","currMasterLevel":8},
        {"userId":"c","currMasterLevel":2147483647,"currSubLevel":2147483647}]})");
    ASSERT_EQ(leaders.size(), 3u);
    EXPECT_EQ(leaders[0].totalScore, 9);
    EXPECT_EQ(leaders[0].nDiamonds, 0);
    EXPECT_THAT(ScoreManager::getLeadersAtLevelMap(leaders),
                ElementsAre(testing::Pair("mlevel2level5", ElementsAre(leaders[0])),
                            testing::Pair("mlevel7level7", ElementsAre(leaders[1], leaders[2]))));
}

class SyncBackendTest : public AppTest {
protected:
    // The environment has to be in the options before start() hands them to Accounts and boots.
    SyncBackendTest() { options.environment = backend.environment(); }

    void start() {
        accounts.emplace(options);
        boot();
    }

    /// Plays on a device with a data directory of its own.
    void onOtherDevice(const std::function<void()>& play) {
        // The backend belongs to the fixture, so it is shared, while the saved progress is not.
        // The writable directory is set before start(), or the boot would find this device's own
        // save.
        const TemporaryDirectory directory;
        inOwnProcess([&] {
            engine::Files::get().setWritableDirectory(directory.path());
            start();
            play();
        });
    }

    /// Logs in as a page does, and gives the outcomes that its alignment reported.
    std::vector<ScoreFetchStatus> logIn(
        const std::string& id, const std::function<void()>& before = [] {},
        const std::function<void()>& after = [] {}) {
        // The callback writes to this local by reference, so the login and its alignment must be
        // over before the function returns. `before` runs ahead of the alignment, and `after`
        // while its requests are still unanswered.
        std::vector<ScoreFetchStatus> outcomes;
        accounts->logIn(id, [&] {
            before();
            scores().alignGuestDataAndAccountDataOnLogin([&](ScoreFetchStatus status) { outcomes.push_back(status); });
            after();
        });
        return outcomes;
    }

    /// Ann has won three levels and logged out, and a guest has won a fourth.
    void startAfterAnotherAccount() {
        // Leaves the device and the guest's cloud record at 4 levels and Ann's cloud record at 3,
        // so a count of 3 or 4 shows whose copy a later step used.
        start();
        winAndSync(3);
        logIn("ann");
        accounts->logOut();
        winAndSync(1);
    }

    /// Ann gets diamonds on a new device, which syncs them.
    void addDiamondsOnOtherDevice(int count) {
        onOtherDevice([&] {
            logIn("ann");
            scores().addDiamonds(count);
            settleNetwork();
        });
    }

    // Gives -1 when the cloud has no record, as distinct from 0 for a record without a win.
    int levelsInCloud(const std::string& userId) {
        const auto stored = backend.recordOf(userId);
        return stored ? levelsWon(*stored) : -1;
    }

    /// Runs `play` once for each way in which a backend can let the game down.
    void withEachFault(const std::function<void()>& play) {
        // Runs `play` seven times: no connection, a wrong key, four bad replies and one that is
        // held back. Tests that count wins depend on that number only through their own counters.
        // Each variable is put back after its run, so nothing points at `faulty` once it is gone.
        LoopbackServer faulty;
        const auto with = [&](const char* variable, const std::string& value, const std::string& name) {
            SCOPED_TRACE(name);
            setenv(variable, value.c_str(), 1);
            play();
            setenv(variable, backend.environment().at(variable).c_str(), 1);
        };
        with("TESSIVO_CLOUD_URL", faulty.refusingUrl(), "down");
        with("TESSIVO_CLOUD_REST_KEY", "wrong", "403");
        // Each reply fails at a different check: the status although the body reads well, a body
        // that is not JSON, results that are no list, and a row that has an objectId but only a
        // few fields of a record.
        const LoopbackServer::Reply replies[] = {
            {.status = 500, .body = R"({"results":[]})"},
            {.body = "<html>Sign in to the hotel network</html>"},
            {.body = R"({"results":"none"})"},
            {.body = R"({"results":[{"currMasterLevel":7,"objectId":"x","updatedAt":"t"}]})"},
        };
        for (const auto& reply : replies) {
            faulty.otherwise(reply);
            with("TESSIVO_CLOUD_URL", faulty.url(), reply.body);
        }

        auto& client = engine::HttpClient::get();
        const auto patience = client.readTimeout();
        // The held body says that there is no record, so a timeout mistaken for an answer would
        // look like a new account. The shorter timeout keeps the run brief and is undone
        // afterwards for the requests that follow.
        faulty.otherwise({.body = R"({"results":[]})", .held = true});
        client.setReadTimeout(std::chrono::seconds(1));
        with("TESSIVO_CLOUD_URL", faulty.url(), "slow");
        client.setReadTimeout(patience);
        // A sync that could not read the cloud must not write to it, so only reads may have
        // arrived here.
        EXPECT_THAT(faulty.requests(), testing::Each(testing::Field(&LoopbackServer::Request::method, "GET")));
    }

    Backend backend;
    std::optional<Accounts> accounts;
};

// Nine wins are one land of 8 and one level, hence mlevel1 as the last visited. Logging in moves
// the guest's cloud record to the account. The wallet is 800 plus the reward of 300, and the
// listener reads it inside the event, so the record must be in place before the event is raised.
TEST_F(SyncBackendTest, ProgressFollowsAnAccountToASecondDevice) {
    onOtherDevice([&] {
        winAndSync(9);
        EXPECT_EQ(levelsInCloud(getGuestId()), 9);
        EXPECT_THAT(logIn("ann"), ElementsAre(ScoreFetchStatus::SyncCompleted));
        EXPECT_EQ(levelsInCloud(getGuestId()), -1);
    });
    start();
    int diamondsShown = 0;
    const engine::Subscription counter = QmApp::Common::GlobalEventHub::getInstance().registerEventType1(
        QmApp::Common::DiamondCountChanged, [&](int) { diamondsShown = record().nDiamonds; });
    logIn("ann");

    EXPECT_EQ(levelsWon(), 9);
    EXPECT_EQ(record().userName, "ann Player");
    EXPECT_EQ(scores().getLevelScoreById("mlevel1", "level0")->stars, 2);
    EXPECT_EQ(diamondsShown, 1100) << "the login reward is given once, on whichever device";
    auto& settings = QmApp::Services::AppManager::userSettings();
    EXPECT_EQ(levelsWon(ScoreManager::deserializeState(settings.getKey(ScoreManager::stateDbKey))), 9);
    EXPECT_EQ(settings.getKey("last_visited_master_level"), "mlevel1");
}

// Ann's cloud copy goes from 2 to 5 levels, and a device with 3 then takes the 5. The next win
// makes 6, which shows that play goes on from the copy taken.
TEST_F(SyncBackendTest, TheFurtherAdvancedCopyWinsAConflict) {
    const auto playThenLogIn = [&](int levels) {
        winAndSync(levels);
        logIn("ann");
    };
    onOtherDevice([&] { playThenLogIn(2); });
    onOtherDevice([&] { playThenLogIn(5); });
    EXPECT_EQ(levelsInCloud("ann"), 5);

    start();
    playThenLogIn(3);
    EXPECT_EQ(levelsWon(), 5);
    EXPECT_EQ(levelsInCloud("ann"), 5);
    winAndSync(1);
    EXPECT_EQ(levelsInCloud("ann"), 6);
}

// Level and stars are equal throughout, so only the changed-since-sync state decides. The pack
// adds 800 to the 1100 on the other device; keeping the old wallet here would show 1100 again.
TEST_F(SyncBackendTest, ADeviceWithNothingNewTakesTheCloudsCopyOfATie) {
    inOwnProcess([&] {
        start();
        logIn("ann");
    });
    onOtherDevice([&] {
        logIn("ann");
        scores().onDiamondPackPurchased(ScoreManager::DiamondPack1Id);
        settleNetwork();
    });
    ASSERT_EQ(backend.recordOf("ann").value().nDiamonds, 1900);

    // Started again, and as it was when it last synced, this device neither pushes its old wallet nor keeps it.
    start();
    scores().syncDataToCloud();
    settleNetwork();
    EXPECT_EQ(backend.recordOf("ann").value().nDiamonds, 1900);
    EXPECT_EQ(record().nDiamonds, 1900);

    // What it does next is its own again.
    scores().addDiamonds(1);
    settleNetwork();
    EXPECT_EQ(backend.recordOf("ann").value().nDiamonds, 1901);
}

// Both sides stand at 0 levels, and the sync before the login has already given the guest a cloud
// record. That must not count as news for Ann, or her 1900 diamonds and her pack would be replaced
// by 1100 and none.
TEST_F(SyncBackendTest, ANewDeviceTakesTheAccountsRecordThoughNeitherIsFurtherOn) {
    onOtherDevice([&] {
        logIn("ann");
        scores().onDiamondPackPurchased(ScoreManager::DiamondPack1Id);
        settleNetwork();
    });
    start();
    // As the home page does before any login.
    scores().syncDataToCloud();
    settleNetwork();
    logIn("ann");
    EXPECT_EQ(record().nDiamonds, 1900);
    EXPECT_EQ(scores().getDiamondPackCount(ScoreManager::DiamondPack1Id), 1);
    EXPECT_EQ(backend.recordOf("ann").value().nDiamonds, 1900);
}

// The row claims master level 7, which is 56 levels, and would win any comparison by position. On
// a device free of other accounts the local record replaces it. Where Ann has played there is
// nothing that may be pushed for Bob, so the login reports a failure and leaves the record alone.
TEST_F(SyncBackendTest, ACloudRecordWithoutTheRecordsFieldsIsNeverTaken) {
    const auto shapeless = [](const std::string& userId) {
        return R"({"userId":")" + userId + R"(","dataKey":"ScoreManager_stateDbKey","currMasterLevel":7})";
    };
    // Pushed over, on a new device that logs in.
    backend.addText(shapeless("ann"));
    start();
    EXPECT_THAT(logIn("ann"), ElementsAre(ScoreFetchStatus::SyncCompleted));
    EXPECT_EQ(levelsWon(), 0);
    EXPECT_EQ(record().userName, "ann Player");
    EXPECT_EQ(record().nDiamonds, 1100);
    EXPECT_EQ(backend.recordOf("ann").value().nDiamonds, 1100);

    // Pulled, where another account had played.
    backend.addText(shapeless("bob"));
    accounts->logOut();
    winAndSync(1);
    const Record before = record();
    EXPECT_THAT(logIn("bob"), ElementsAre(ScoreFetchStatus::ServerNotAvailable));
    EXPECT_EQ(record(), before);
}

// At each sync this device and the cloud stand at the same level, with a copy there that this device has not seen.
TEST_F(SyncBackendTest, ATieGoesToTheCloudOnlyWhenThisDeviceHasNothingNew) {
    inOwnProcess([&] {
        start();
        logIn("ann");
        scores().addDiamonds(2);
        settleNetwork();
    });
    addDiamondsOnOtherDevice(3);
    inOwnProcess([&] {
        start();
        scores().syncDataToCloud();
        settleNetwork();
        EXPECT_EQ(record().nDiamonds, 1105) << "the cloud's copy is taken";
    });
    addDiamondsOnOtherDevice(4);
    inOwnProcess([&] {
        start();
        scores().syncDataToCloud();
        settleNetwork();
        EXPECT_EQ(record().nDiamonds, 1109) << "so is the next one, for the copy taken is nothing new";
        // The second push is refused while the first is under way.
        scores().addDiamonds(10);
        scores().addDiamonds(20);
        settleNetwork();
        EXPECT_EQ(backend.recordOf("ann").value().nDiamonds, 1119);
    });
    addDiamondsOnOtherDevice(5);
    start();
    scores().syncDataToCloud();
    settleNetwork();
    EXPECT_EQ(record().nDiamonds, 1139) << "a change that did not reach the cloud is new";
    EXPECT_EQ(backend.recordOf("ann").value().nDiamonds, 1139);
}

// The three wins come after the pull has started. Compared as it stood at the start, with 0
// levels, this device would lose to the cloud's 2.
TEST_F(SyncBackendTest, AChangeMadeDuringASyncIsNeitherOverwrittenNorLost) {
    backend.add(accountRecord("ann", "Ann", 2));
    start();
    logIn(
        "ann", [] {}, [] { winLevels(3); });
    EXPECT_EQ(levelsWon(), 3);
    EXPECT_EQ(levelsInCloud("ann"), 3);
}

TEST_F(SyncBackendTest, GuestPlayAfterALogoutLeavesTheAccountAloneUntilItReturns) {
    startAfterAnotherAccount();
    EXPECT_EQ(record().userId, getGuestId());
    EXPECT_EQ(record().accountType, "guest");
    EXPECT_EQ(levelsInCloud("ann"), 3);

    logIn("ann");
    EXPECT_EQ(levelsInCloud("ann"), 4);
    EXPECT_EQ(levelsInCloud(getGuestId()), -1);
}

// Bob starts from a fresh record of 800 + 300 diamonds, and the guest's fourth level goes to
// nobody. Ann then gets back her 3 levels although Bob's 6 are further on, because progress is
// compared only within one account.
TEST_F(SyncBackendTest, ASecondAccountDoesNotInheritTheFirstOnesProgress) {
    startAfterAnotherAccount();
    EXPECT_THAT(logIn("bob"), ElementsAre(ScoreFetchStatus::SyncCompleted));
    EXPECT_EQ(levelsWon(), 0);
    EXPECT_EQ(record().nDiamonds, 1100);
    EXPECT_EQ(backend.recordOf("bob").value().accountType, "facebook");
    EXPECT_EQ(levelsInCloud(getGuestId()), -1);

    // Nor does the first inherit the second's, which is further on.
    winAndSync(6);
    accounts->logOut();
    logIn("ann");
    EXPECT_EQ(levelsWon(), 3);
    EXPECT_EQ(levelsInCloud("bob"), 6);
}

// The diamond marks the local record as changed while Bob's is being pulled. That record is at 4
// levels and descends from Ann's, so neither the change nor the lead may keep it.
TEST_F(SyncBackendTest, AnAccountGetsItsOwnRecordEvenIfThePlayerActsDuringTheLogin) {
    backend.add(accountRecord("bob", "Bob", 1));
    startAfterAnotherAccount();
    EXPECT_THAT(logIn(
                    "bob", [] {}, [] { scores().addDiamonds(1); }),
                ElementsAre(ScoreFetchStatus::SyncCompleted));
    EXPECT_EQ(record().userId, "bob");
    EXPECT_EQ(levelsWon(), 1);
}

// The answer arrives when nobody is logged in any more and has to be dropped, or the guest's 4
// levels would become Bob's 1.
TEST_F(SyncBackendTest, ALogoutDuringALoginsPullKeepsTheGuestsRecord) {
    backend.add(accountRecord("bob", "Bob", 1));
    startAfterAnotherAccount();
    logIn(
        "bob", [] {},
        [] {
            QmApp::Social::socialManager().logout();
            scores().disconnectScoreDataFromAccountOnLogout();
        });
    EXPECT_EQ(record().userId, getGuestId());
    EXPECT_EQ(levelsWon(), 4);
}

// The win starts a push for the guest just before the alignment is asked for. The alignment must
// wait rather than be refused, and still reports once.
TEST_F(SyncBackendTest, ALoginWaitsForTheSyncThatIsUnderWay) {
    start();
    EXPECT_THAT(logIn("ann", [] { winLevels(1); }), ElementsAre(ScoreFetchStatus::SyncCompleted));
    EXPECT_EQ(record().nDiamonds, 1100);
    EXPECT_EQ(levelsInCloud("ann"), 1);
    EXPECT_EQ(levelsInCloud(getGuestId()), -1);
}

// The page's login is cancelled before it completes, so the alignment cannot depend on the page's
// callback. The count of 2 after the second login shows one per login, and the unchanged 1100
// shows that the reward is not repeated.
TEST_F(SyncBackendTest, ALoginIsAlignedOnceWhetherOrNotItsPageIsStillThere) {
    start();
    int alignments = 0;
    const engine::Subscription counter = QmApp::Common::GlobalEventHub::getInstance().registerEventType1(
        QmApp::Common::AccountDataSyncResult, [&](int) { ++alignments; });
    accounts->startLogin("ann")->cancel();
    Accounts::settle();
    EXPECT_EQ(record().userId, "ann");
    EXPECT_EQ(alignments, 1);

    accounts->logOut();
    logIn("ann");
    EXPECT_EQ(alignments, 2);
    EXPECT_EQ(record().nDiamonds, 1100);
}

// With no other account on the device, the local record may be used without the cloud, so the
// login succeeds under each fault. The seven runs add a level each, which makes 8 with the first,
// and the last login pushes them all.
TEST_F(SyncBackendTest, AFailedPushLosesNothingAndTheNextOneCatchesUp) {
    start();
    winAndSync(1);
    int won = 1;
    withEachFault([&] {
        winAndSync(1);
        EXPECT_THAT(logIn("ann"), ElementsAre(ScoreFetchStatus::SyncCompleted));
        EXPECT_EQ(levelsWon(), ++won);
        EXPECT_EQ(record().nDiamonds, 1100);
        accounts->logOut();
    });
    EXPECT_EQ(levelsInCloud(getGuestId()), 1);
    logIn("ann");
    EXPECT_EQ(levelsInCloud("ann"), won);
}

// Here the local record descends from Ann's, so Bob must wait for a real answer. Treating a fault
// as "no record" would start him afresh and push that over whatever the cloud holds.
TEST_F(SyncBackendTest, AFailedPullIsNotTakenForAnAccountWithoutARecord) {
    startAfterAnotherAccount();
    const Record before = record();
    withEachFault([&] {
        EXPECT_THAT(logIn("bob"), ElementsAre(ScoreFetchStatus::ServerNotAvailable));
        EXPECT_EQ(record(), before);
        accounts->logOut();
    });
    EXPECT_EQ(levelsInCloud("ann"), 3);
    EXPECT_EQ(levelsInCloud(getGuestId()), 4);
}

// The key is wrong only while the alignment starts, so the account's request fails but a later
// removal of the guest's record would go through and show. The first account takes the pushing
// path; the second takes the pulling one, since the first has used the device by then.
TEST_F(SyncBackendTest, TheGuestsCloudRecordStaysWhenOnlyTheAccountsSyncFails) {
    const auto failOnce = [&] { setenv("TESSIVO_CLOUD_REST_KEY", "wrong", 1); };
    const auto recover = [&] {
        setenv("TESSIVO_CLOUD_REST_KEY", backend.environment().at("TESSIVO_CLOUD_REST_KEY").c_str(), 1);
    };
    start();
    winAndSync(2);
    for (const char* account : {"pushed", "pulled"}) {
        logIn(account, failOnce, recover);
        EXPECT_EQ(levelsInCloud(getGuestId()), 2) << account;
        accounts->logOut();
    }
}

}  // namespace
