/*
 * Kills the game over and over while it saves, and checks that the database file alone holds the
 * last save. A forked child runs saveForEver(), which sends its diamonds down a pipe after each
 * save. The parent reads these reports, kills the child at a random moment and compares the last
 * one with the first report of the next child.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>

#include "jigsaw/progress/ScoreManager.h"
#include "soak/Dice.h"
#include "support/AppTest.h"

namespace {

using QmApp::JigsawCommon::ScoreManager;

class KillTest : public support::AppTest {
protected:
    /// Reports the diamonds that it finds, and then those of every save that has returned, until it is killed.
    [[noreturn]] void saveForEver(int reports) {
        boot();
        ScoreManager& scores = ScoreManager::getInstance();
        while (takeErrors().empty()) {
            const int diamonds = scores.getGameScore().nDiamonds;
            if (write(reports, &diamonds, sizeof diamonds) != sizeof diamonds) break;
            scores.addDiamonds(1);
        }
        _exit(EXIT_FAILURE);
    }

    static bool readReport(int reports, int& diamonds) {
        return read(reports, &diamonds, sizeof diamonds) == sizeof diamonds;
    }
};

TEST_F(KillTest, ARestartFromTheDatabaseFileAloneFindsTheLastAcknowledgedRecordOrTheOneAfterIt) {
    constexpr int kLongestDelayMicros = 3000;
    const int kills = soak::numberFrom("TESSIVO_SOAK_KILLS", 10);
    soak::Dice dice(1);
    int acknowledged = ScoreManager::MaxDefaultDiamonds;
    int savesCutShort = 0;
    int besideTheDatabaseFile = 0;
    // Run 0 checks the fresh start and run N checks what kill N left behind, so ten kills need
    // eleven runs.
    for (int run = 0; run <= kills; ++run) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t game = fork();
        if (game == 0) saveForEver(reports[1]);
        // With the parent's copy of the write end closed, reads end once the child is dead;
        // otherwise the draining loop below would wait for ever.
        close(reports[1]);

        int found = -1;
        readReport(reports[0], found);
        // If 57 was the last report, 57 or 58 may be found, as the kill can fall after a save was
        // written but before it was reported. If no report arrives, found stays -1 and the check
        // fails.
        EXPECT_THAT(found - acknowledged, testing::AnyOf(0, 1)) << "after kill " << run;
        savesCutShort += found == acknowledged + 1;

        // The delay only moves the kill about within a save; nothing waits on it.
        acknowledged = found;
        for (int saves = dice.below(40); saves > 0; --saves) readReport(reports[0], acknowledged);
        usleep(dice.below(kLongestDelayMicros));
        kill(game, SIGKILL);
        // Reports still in the pipe were sent before the kill, so they count as acknowledged.
        while (readReport(reports[0], acknowledged)) {
        }
        close(reports[0]);
        int status = 0;
        waitpid(game, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended by itself";

        // As a backup or a move to another phone would copy it.
        const std::string database = dataDirectory().path() + "/qmtessivo.sqlite";
        for (const char* companion : {"-journal", "-wal", "-shm", ".part"}) {
            besideTheDatabaseFile += std::filesystem::remove(database + companion);
        }
    }
    std::printf(
        "total kills %d\ntotal kills_between_write_and_acknowledgement %d\ntotal files_left_beside_the_database %d\n",
        kills, savesCutShort, besideTheDatabaseFile);
}

}  // namespace
