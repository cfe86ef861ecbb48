/*
 * Compares two snapshots of the progress record and reports each mismatch as a test expectation.
 * check looks at progress, then at the wallet, then at the life the current play may cost, and
 * stores the new snapshot last, since all three need the old one.
 */
#include "soak/Ledger.h"

#include <gtest/gtest.h>

namespace soak {
namespace {

using Record = Ledger::Record;

const std::map<std::string, int> kPackDiamonds = {
    {"diamond_pack1", 800},
    {"diamond_pack2", 1600},
    {"diamond_pack3", 2400},
    {"diamond_exchange_login_pack", 300},
    {"diamond_exchange_share_pack", 100},
    {"diamond_exchange_watchad_pack", 40},
    {"VrameiqWehbZnmlzln958", 800},
};
constexpr int kDiamondsALife = 20;
constexpr int kDiamondsAHint = 10;

// A pack that is not in the table makes at() throw, so an unknown pack cannot pass as worth
// nothing.
int diamondsEverGained(const Record& record) {
    int diamonds = 0;
    for (const auto& [pack, count] : record.diamondPackState) diamonds += kPackDiamonds.at(pack) * count;
    for (const auto& [landId, land] : record.mLevelsScore) {
        for (const auto& [levelId, level] : land.levelsScore) diamonds += level.nDiamondsEarned;
    }
    return diamonds;
}

void checkProgress(const Record& before, const Record& now) {
    EXPECT_GE(std::pair(now.currMasterLevel, now.currSubLevel), std::pair(before.currMasterLevel, before.currSubLevel));
    for (const auto& [landId, land] : before.mLevelsScore) {
        for (const auto& [levelId, level] : land.levelsScore) {
            const auto& kept = now.mLevelsScore.at(landId).levelsScore.at(levelId);
            EXPECT_GE(kept.totalScore, level.totalScore) << landId << levelId;
            EXPECT_GE(kept.isComplete, level.isComplete) << landId << levelId;
        }
    }
    for (const auto& [story, watched] : before.storyState) EXPECT_GE(now.storyState.at(story), watched) << story;
}

void checkWallet(const Record& before, const Record& now) {
    // Using a life moves it from remaining to used and leaves the sum alone, so growth of the sum
    // means a purchase. From 3 left and 2 used to 7 left and 3 used, 5 were bought, for 100
    // diamonds.
    const int livesBought = now.nLivesRemaining + now.nLivesUsed - before.nLivesRemaining - before.nLivesUsed;
    const int hintsBought = now.nHintsRemaining + now.nHintsUsed - before.nHintsRemaining - before.nHintsUsed;
    EXPECT_GE(std::min({livesBought, hintsBought, now.nDiamonds}), 0);
    EXPECT_EQ(now.nDiamonds - before.nDiamonds, diamondsEverGained(now) - diamondsEverGained(before) -
                                                    livesBought * kDiamondsALife - hintsBought * kDiamondsAHint)
        << livesBought << " lives and " << hintsBought << " hints were bought";
    for (const char* once : {"diamond_exchange_login_pack", "diamond_exchange_share_pack"}) {
        EXPECT_LE(now.diamondPackState.contains(once) ? now.diamondPackState.at(once) : 0, 1) << once;
    }
}

}  // namespace

void Ledger::check(const Record& now) {
    checkProgress(last_, now);
    checkWallet(last_, now);
    // onPlay sets the stake to 1 rather than adding to it, so an unused life is not carried over.
    // A second life used in one play brings it to -1.
    livesAtStake_ -= now.nLivesUsed - last_.nLivesUsed;
    EXPECT_GE(livesAtStake_, 0) << "one play cost more than one life";
    last_ = now;
}

}  // namespace soak
