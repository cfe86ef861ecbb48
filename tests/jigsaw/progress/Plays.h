#pragma once

#include "jigsaw/progress/ScoreManager.h"

namespace support {

using QmApp::JigsawCommon::ScoreManager;

inline ScoreManager& scores() { return ScoreManager::getInstance(); }

/// Accounts a win of each of the next levels, with two stars and 100 points.
inline void winLevels(int count) {
    for (int won = 0; won < count; ++won) {
        scores().accountPlayAttemptInGameScore(scores().getCurrentMasterLevelId(), scores().getCurrentSubLevelId(),
                                               true, {.totalScore = 100, .stars = 2});
    }
}

inline int levelsWon(const ScoreManager::Record& record = scores().getGameScore()) {
    return record.currMasterLevel * ScoreManager::MaxSubLevels + record.currSubLevel;
}

}  // namespace support
