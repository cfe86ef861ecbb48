/*
 * Builds leaderboard data for tests by writing a ready-made response into the cache, under a key
 * composed from the score properties.
 */
#include "support/Leaders.h"

#include <algorithm>

#include "foundation/services/AppManager.h"
#include "foundation/storage/DataStore.h"
#include "jigsaw/progress/ScoreManager.h"

namespace support {

using QmApp::JigsawCommon::ScoreManager;

void cacheGlobalLeaders(const std::vector<std::string>& names) {
    constexpr int kTopScore = 9000;
    constexpr int kScoreStep = 500;
    std::string results;
    for (std::size_t rank = 0; rank < names.size(); ++rank) {
        auto record = ScoreManager::deserializeState("{}");
        record.userId = "leader" + std::to_string(rank);
        record.userName = names[rank];
        record.accountType = QmApp::Schema::AccountType::kGuest;
        // Falls by 500 a rank, so that the order by score is the order given: rank 0 has 9000 and
        // rank 3 has 7500.
        record.totalScore = kTopScore - static_cast<int>(rank) * kScoreStep;
        record.currSubLevel = static_cast<int>(rank);
        results += (results.empty() ? "" : ",") + ScoreManager::serializeState(record);
    }
    std::string keys = ScoreManager::scoreObjectProperties;
    // The key holds the property list with underscores for commas: "a,b" becomes "a_b".
    std::ranges::replace(keys, ',', '_');
    QmApp::Services::AppManager::getCache().setKey("ParseCloudStore_Leaders_" + keys,
                                                   R"({"results":[)" + results + "]}");
}

std::string longestName() {
    std::string name;
    // Three characters in four bytes of UTF-8, so the 300 characters take 400 bytes.
    for (int part = 0; part < 100; ++part) name += "Zoë";
    return name;
}

}  // namespace support
