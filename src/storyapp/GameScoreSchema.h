#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace QmApp::Schema {

/// The result of one attempt at a level. In the progress record it holds the best win, and what all attempts cost
/// and earned.
struct JigsawLevelScoreSchema {
    std::string levelId;
    std::string mLevelId;
    std::int32_t totalScore = 0;
    /// The time bonus and the hint bonus.
    std::int32_t bonusScore = 0;
    /// Seconds taken.
    std::int64_t time = 0;
    int moves = 0;
    int stars = 0;
    int nLivesConsumed = 0;
    int nDiamondsEarned = 0;
    bool isComplete = false;
    std::string jigsawType;
    int nHintsConsumed = 0;

    bool operator==(const JigsawLevelScoreSchema&) const = default;
};

/// Jigsaws are this app's only kind of level.
using LevelScoreSchema = JigsawLevelScoreSchema;

/// The results of one master level, by level id.
struct MasterLevelScoreSchema {
    std::string mLevelId;
    std::map<std::string, LevelScoreSchema> levelsScore;

    bool operator==(const MasterLevelScoreSchema&) const = default;
};

/// The values of `GameScoreSchema::accountType`.
namespace AccountType {
inline constexpr char kGuest[] = "guest";
inline constexpr char kFacebook[] = "facebook";
}  // namespace AccountType

/// A player's whole progress. A leaderboard entry is one too, with only the name, the totals and the position filled.
struct GameScoreSchema {
    std::string userId;
    std::string accountType;
    /// The account that last played on this record; it outlasts a logout.
    std::string lastLoginId;
    std::string userName;
    std::string dataKey;
    std::string objectId;
    std::string version;
    std::string appName;
    int totalScore = 0;
    int totalStars = 0;
    /// The first unfinished level, counted from 0.
    int currSubLevel = 0;
    int currMasterLevel = 0;
    int nDiamonds = 0;
    int nLivesRemaining = 0;
    int nHintsRemaining = 0;
    int nLivesUsed = 0;
    int nHintsUsed = 0;
    /// The cloud's time of the last copy that this device saw there.
    std::string lastServerUpdateAt;
    /// The cloud's time of this copy, when it was read from the cloud.
    std::string updatedAt;
    std::map<std::string, MasterLevelScoreSchema> mLevelsScore;
    std::map<std::string, bool> storyState;
    /// How often each pack was granted.
    std::map<std::string, int> diamondPackState;

    bool operator==(const GameScoreSchema&) const = default;
};

}  // namespace QmApp::Schema
