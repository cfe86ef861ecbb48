// Where the player stands on the journey, and how a play moves them on.

#include <charconv>

#include "foundation/util/Text.h"
#include "jigsaw/progress/Counters.h"
#include "jigsaw/progress/ScoreManager.h"

namespace QmApp::JigsawCommon {
namespace {

using Schema::JigsawLevelScoreSchema;
using Schema::LevelScoreSchema;

constexpr char kMasterLevelPrefix[] = "mlevel";
constexpr char kSubLevelPrefix[] = "level";
constexpr int kNoLevel = -1;

std::string idOf(const char* prefix, int index, int count) {
    return index >= 0 && index < count ? prefix + std::to_string(index) : "invalid";
}

// from_chars leaves index at kNoLevel when the text does not start with a number or the number
// overflows, so "invalid" comes back as -1. So does "mlevel3" read as a sub-level id: taking out
// "level" leaves "m3".
int indexOf(const char* prefix, const std::string& id, int count) {
    const std::string digits = Common::Utilities::strReplace(id, prefix, "");
    int index = kNoLevel;
    std::from_chars(digits.data(), digits.data() + digits.size(), index);
    return index >= 0 && index < count ? index : kNoLevel;
}

// A tie is not higher, so the stored win keeps its stars, time and moves. The casts rank a total
// past 2147483647, held in an int as a negative number, above the smaller ones.
bool scoresHigher(const JigsawLevelScoreSchema& result, const LevelScoreSchema& stored) {
    return static_cast<std::uint32_t>(result.totalScore) > static_cast<std::uint32_t>(stored.totalScore);
}

// Copies the figures as one set, so that score, stars, time and moves come from the same play.
// Lives, hints and diamonds are left out, since those add up over plays.
void keepAsBestWin(LevelScoreSchema& stored, const JigsawLevelScoreSchema& result) {
    stored.totalScore = result.totalScore;
    stored.stars = result.stars;
    stored.bonusScore = result.bonusScore;
    stored.time = result.time;
    stored.moves = result.moves;
    stored.isComplete = true;
}

// The used counters grow by the full count while the balance stops at zero: spending 3 with 2 left
// adds 3 to both and leaves 0.
void spend(int count, int& levelUsed, int& totalUsed, int& remaining) {
    addTo(levelUsed, count);
    addTo(totalUsed, count);
    remaining = std::max(remaining - count, 0);
}

}  // namespace

std::string ScoreManager::getIdFromMasterLevelIdx(int index) {
    return idOf(kMasterLevelPrefix, index, MaxMasterLevels);
}

std::string ScoreManager::getIdFromSubLevelIdx(int index) { return idOf(kSubLevelPrefix, index, MaxSubLevels); }

int ScoreManager::getIdxFromMasterLevelId(const std::string& id) {
    return indexOf(kMasterLevelPrefix, id, MaxMasterLevels);
}

int ScoreManager::getIdxFromSubLevelId(const std::string& id) { return indexOf(kSubLevelPrefix, id, MaxSubLevels); }

// Carries surplus sub-levels over into later master levels and stops at the very last level. With
// 20 sub-levels to a master, master 1 and sub 25 make place 45, which is master 2, sub 5. Only the
// top is capped, so the indices must not be negative.
void ScoreManager::saturateLevelIdx(int& masterLevel, int& subLevel) {
    addTo(subLevel, std::int64_t{masterLevel} * MaxSubLevels);
    const int place = std::min(subLevel, MaxMasterLevels * MaxSubLevels - 1);
    masterLevel = place / MaxSubLevels;
    subLevel = place % MaxSubLevels;
}

int ScoreManager::saturateMLevelIdx(int index) { return std::clamp(index, 0, MaxMasterLevels - 1); }

int ScoreManager::saturateSLevelIdx(int index) { return std::clamp(index, 0, MaxSubLevels - 1); }

void ScoreManager::getCurrentLevelIdx(int& masterLevel, int& subLevel) const {
    masterLevel = getCurrentMasterLevelIndex();
    subLevel = getCurrentSubLevelIndex();
}

void ScoreManager::getCurrentLevelId(std::string& mLevelId, std::string& levelId) const {
    mLevelId = getCurrentMasterLevelId();
    levelId = getCurrentSubLevelId();
}

// The current level is the first one not yet won, so the last completed one lies just before it:
// at master 2, sub 0 that is the last sub-level of master 1. At master 0, sub 0 nothing is
// completed, and the -1 given here and by the sub-level getter turns into "invalid" in the id
// getters.
int ScoreManager::getLastCompletedGameMasterLevelIdx() const {
    if (record_.currSubLevel > 0) return record_.currMasterLevel;
    return record_.currMasterLevel > 0 ? record_.currMasterLevel - 1 : kNoLevel;
}

int ScoreManager::getLastCompletedGameSubLevelIdx() const {
    if (record_.currSubLevel > 0) return record_.currSubLevel - 1;
    return record_.currMasterLevel > 0 ? MaxSubLevels - 1 : kNoLevel;
}

void ScoreManager::getLastCompletedGameLevelIdx(int& masterLevel, int& subLevel) const {
    masterLevel = getLastCompletedGameMasterLevelIdx();
    subLevel = getLastCompletedGameSubLevelIdx();
}

std::string ScoreManager::getLastCompletedGameMasterLevelId() const {
    return getIdFromMasterLevelIdx(getLastCompletedGameMasterLevelIdx());
}

std::string ScoreManager::getLastCompletedGameSubLevelId() const {
    return getIdFromSubLevelIdx(getLastCompletedGameSubLevelIdx());
}

void ScoreManager::getLastCompletedGameLevelId(std::string& mLevelId, std::string& levelId) const {
    mLevelId = getLastCompletedGameMasterLevelId();
    levelId = getLastCompletedGameSubLevelId();
}

// A lost play still registers the level and spends lives and hints. A won one earns its diamonds
// even when the stored best result stays.
void ScoreManager::accountPlayAttemptInGameScore(const std::string& mLevelId, const std::string& levelId, bool won,
                                                 const JigsawLevelScoreSchema& result) {
    LevelScoreSchema& level = registerLevelInGameScore(mLevelId, levelId);
    if (won) {
        // A first win opens the next level even if it scored nothing.
        if (!level.isComplete || scoresHigher(result, level)) keepAsBestWin(level, result);
        addTo(level.nDiamondsEarned, result.nDiamondsEarned);
        addTo(record_.nDiamonds, result.nDiamondsEarned);
    }
    spend(result.nLivesConsumed, level.nLivesConsumed, record_.nLivesUsed, record_.nLivesRemaining);
    spend(result.nHintsConsumed, level.nHintsConsumed, record_.nHintsUsed, record_.nHintsRemaining);

    announce(Common::LifeCountChanged);
    announce(Common::HintCountChanged);
    // Has to follow the win above and precede the write, so that the saved totals and current
    // level include this play.
    recalculateAggregates();
    pushScoreToDisk(true);
}

// try_emplace leaves a level that is already there untouched, so a repeated call resets nothing.
// The reference points into record_, so changes made through it alter the player's record.
LevelScoreSchema& ScoreManager::registerLevelInGameScore(const std::string& mLevelId, const std::string& levelId) {
    auto& master = record_.mLevelsScore[mLevelId];
    master.mLevelId = mLevelId;
    const LevelScoreSchema unplayed{.levelId = levelId, .mLevelId = mLevelId, .jigsawType = "ClassicJigsaw"};
    return master.levelsScore.try_emplace(levelId, unplayed).first->second;
}

const LevelScoreSchema* ScoreManager::getLevelScoreById(const std::string& mLevelId, const std::string& levelId) const {
    if (!doesMasterLevelExists(mLevelId)) return nullptr;
    const auto& levels = record_.mLevelsScore.at(mLevelId).levelsScore;
    const auto found = levels.find(levelId);
    return found == levels.end() ? nullptr : &found->second;
}

bool ScoreManager::doesLevelExists(const std::string& mLevelId, const std::string& levelId) const {
    return getLevelScoreById(mLevelId, levelId) != nullptr;
}

bool ScoreManager::levelHasImprovedScore(const std::string& mLevelId, const std::string& levelId,
                                         const JigsawLevelScoreSchema& result) const {
    const LevelScoreSchema* stored = getLevelScoreById(mLevelId, levelId);
    return !stored || scoresHigher(result, *stored);
}

// Rebuilds totals and position from the stored levels, starting at zero so that calling it again
// counts nothing twice. With 3 sub-levels to a master, 3 wins in the first and 2 in the second
// give master 1, sub 2; a third win there gives master 2, sub 0.
void ScoreManager::recalculateAggregates() {
    record_.totalScore = record_.totalStars = record_.currMasterLevel = record_.currSubLevel = 0;
    for (const auto& [mLevelId, master] : record_.mLevelsScore) {
        int levelsWon = 0;
        for (const auto& [levelId, level] : master.levelsScore) {
            addTo(record_.totalScore, level.totalScore);
            addTo(record_.totalStars, level.stars);
            if (level.isComplete) ++levelsWon;
        }
        const bool allWon = levelsWon >= MaxSubLevels;
        if (allWon) ++record_.currMasterLevel;
        record_.currSubLevel = allWon ? 0 : levelsWon;
    }
    record_.dataKey = stateDbKey;
}

void ScoreManager::markStoryComplete(const std::string& storyId) {
    record_.storyState[storyId] = true;
    pushScoreToDisk(false);
}

// A story without an entry counts as not complete, and asking about it adds none.
bool ScoreManager::isStoryComplete(const std::string& storyId) const {
    const auto found = record_.storyState.find(storyId);
    return found != record_.storyState.end() && found->second;
}

}  // namespace QmApp::JigsawCommon
