/*
 * Spoils a player's saved files, or fills the disk, and checks what the game keeps of the progress
 * and the login. SetUp() plays, logs in and fills the caches in a process of its own, so that a
 * test's later launch has to take everything from the files. damageAndStart() then overwrites the
 * matching files, launches and visits the screens that read them. Two tests do without it, since
 * they need several runs of the game.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/navigation/Navigator.h"
#include "jigsaw/progress/ScoreManager.h"
#include "social/FacebookManagerBase.h"
#include "support/Accounts.h"
#include "support/FullDisk.h"
#include "support/Levels.h"
#include "support/Player.h"
#include "support/Voyage.h"

namespace {

namespace fs = std::filesystem;
using namespace support;
using QmApp::JigsawCommon::ScoreManager;
using testing::Contains;
using testing::HasSubstr;

constexpr int kLevelsWon = 3;
constexpr char kRubbish[] = "These bytes are no database, no property list and no picture.";

/// A player who has won some levels, is logged in, and has seen a friend on the leaderboard.
class DamageTest : public AppTest {
protected:
    void SetUp() override {
        web_.otherwise([](const LoopbackServer::Request& request) -> LoopbackServer::Reply {
            // Pictures are answered first, then a request without an order parameter is turned
            // away with 503. What is left is the leaderboard query, answered with the same user 7
            // that SetUp() names as a friend.
            if (request.path.starts_with("/pictures")) return {.body = engine::Image::blank(8, 8).encodePng()};
            if (!request.parameters.contains("order")) return {.status = 503};
            return {.body = R"({"results": [{"userId": "7", "accountType": "facebook", "currSubLevel": 2}]})"};
        });
        options.environment = {{"TESSIVO_PICTURE_URL", web_.url("/pictures")},
                               {"TESSIVO_CLOUD_URL", web_.url()},
                               {"TESSIVO_CLOUD_APP_ID", "app"},
                               {"TESSIVO_CLOUD_REST_KEY", "key"}};
        inOwnProcess([&] {
            accounts_.emplace(options);
            launch();
            winUpTo(kLevelsWon);
            accounts_->setFriends({"7"});
            accounts_->logIn("42");
            lookAround();
        });
    }

    /// Visits the screens that read the player's files.
    static void lookAround() {
        openMap();
        advance(1);
        settleNetwork();
        QmApp::Services::Navigator::navigateToUri("appprotocol://layer/?id=StoryApp.LeaderBoardLayer");
        advance(1);
        settleNetwork();
        engine::Director::get().recordFrame();
    }

    // The index of the next level counts from 0, so after three wins it is 3 and equals the number
    // won.
    static int levelsWon() { return ScoreManager::getInstance().getCurrentSubLevelIndex(); }

    std::vector<fs::path> filesMatching(const std::string& part) const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(dataDirectory().path())) {
            if (entry.is_regular_file() && entry.path().string().find(part) != std::string::npos)
                files.push_back(entry);
        }
        return files;
    }

    void damageAndStart(const std::string& part) {
        const auto files = filesMatching(part);
        // Without a match the test would damage nothing and prove nothing.
        ASSERT_FALSE(files.empty()) << part;
        // Opening the stream empties the file, so none of its old content stays behind the
        // rubbish.
        for (const fs::path& file : files) std::ofstream(file) << kRubbish;
        accounts_.emplace(options);
        launch();
        lookAround();
    }

    LoopbackServer web_;
    std::optional<Accounts> accounts_;
};

TEST_F(DamageTest, ADamagedDatabaseIsKeptAsideAndTheGameStartsAfresh) {
    damageAndStart(".sqlite");
    EXPECT_THAT(takeErrors(), testing::ElementsAre(HasSubstr("damaged")));
    // The stream writes the text without its closing null, which sizeof counts, hence the minus
    // one.
    EXPECT_EQ(fs::file_size(dataDirectory().path() + "/qmtessivo.sqlite.damaged"), sizeof kRubbish - 1);
    EXPECT_TRUE(ScoreManager::getInstance().pushScoreToDisk(false));
}

TEST_F(DamageTest, RubbishBesideTheDatabaseCostsNoProgress) {
    const std::string database = dataDirectory().path() + "/qmtessivo.sqlite";
    for (const char* companion : {"-journal", "-wal"}) {
        std::ofstream(database + companion) << kRubbish;
        inOwnProcess([&] {
            accounts_.emplace(options);
            launch();
            EXPECT_EQ(levelsWon(), kLevelsWon) << companion;
            EXPECT_EQ(ScoreManager::getInstance().getGameScore().lastLoginId, "42");
            // A log or journal is kept aside with a copy of the database, as it may hold saves that the database
            // lacks, or a journal could spoil it.
            EXPECT_EQ(takeErrors().size(), 1u) << companion;
        });
        // The companion must be gone from beside the database, or the next start would meet it
        // again.
        EXPECT_FALSE(fs::exists(database + companion)) << companion;
    }
    std::vector<std::string> kept;
    for (const auto& file : fs::directory_iterator(dataDirectory().path())) {
        const std::string name = file.path().filename();
        if (name.ends_with("-journal") || name.ends_with("-wal")) {
            EXPECT_EQ(fs::file_size(file.path()), sizeof kRubbish - 1) << name;
            // Keeps just the ending, as the rest of the kept file's name is left open. The list
            // then also proves that each companion was kept exactly once.
            kept.push_back(name.substr(name.rfind('-')));
        }
    }
    EXPECT_THAT(kept, testing::UnorderedElementsAre("-journal", "-wal"));
}

TEST_F(DamageTest, ADamagedPropertyListCostsNoProgress) {
    damageAndStart(".plist");
    takeErrors();
    EXPECT_EQ(levelsWon(), kLevelsWon);
    EXPECT_EQ(ScoreManager::getInstance().getGameScore().lastLoginId, "42");
}

TEST_F(DamageTest, ADamagedCachedPictureIsFetchedAgain) {
    damageAndStart("nw_cached_images");
    EXPECT_EQ(levelsWon(), kLevelsWon);
    // The rubbish is no picture, so a file that loads must have been written anew.
    for (const fs::path& file : filesMatching("nw_cached_images")) EXPECT_TRUE(engine::Image::load(file));
}

TEST_F(DamageTest, OnAFullDiskTheGamePlaysOnAndSavesOnceThereIsRoom) {
    // Either the game goes to the background, or it plays on for a while and is then killed.
    int won = kLevelsWon;
    for (const bool toTheBackground : {true, false}) {
        // The runs build on each other: the first plays level index 3 and must leave 4 levels won,
        // the second starts from that save, plays index 4 and must leave 5.
        ++won;
        inOwnProcess([&] {
            {
                options.environment.clear();
                // The disk stays full until the inner block closes, after which there is room for
                // the pending save.
                const FullDisk full;
                launch();
                openPage(levelUri(0, won - 1));
                EXPECT_TRUE(Player{}.playLevel());
                advance(10);
            }
            EXPECT_THAT(takeErrors(), Contains(HasSubstr("Cannot write")));
            // The win counts in memory although writing it has failed.
            EXPECT_EQ(levelsWon(), won);
            if (toTheBackground) {
                engine::Director::get().enterBackground();
            } else {
                advance(10);
            }
        });
    }
    launch();
    EXPECT_EQ(levelsWon(), won);
}

}  // namespace
