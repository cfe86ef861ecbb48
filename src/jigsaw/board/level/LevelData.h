#pragma once

#include <memory>
#include <string>
#include <vector>

namespace QmApp::Services {
class CSJsonDictionary;
}

namespace QmApp::Schema {

/// One level, as its level file describes it.
struct JigsawLevelDataSchema {
    std::string mLevelId;
    std::string levelId;
    std::string imagePath;
    std::string gridPath;
    /// The picture of a random level of an earlier master level; empty in the first.
    std::string decoyImagePath;
    /// The key of the feature that the level presents.
    std::string introduce;
    /// Multiplies scores, the lives of features and the hint allowance.
    float complexityFactor = 1;
    std::string jigsawType;
    int timegoal = 300;
    /// 0 for no such goal.
    int movegoal = 0;
    int scoregoal = 0;
    int maxHintTime = 9;
    int presolvedPiecesPercent = 0;
    int mineHolesPercent = 0;
    int timebombHolesPercent = 0;
    int garbagePiecesPercent = 0;
    int blackHolesPercent = 0;
    /// "hole", "piece" or empty.
    std::string sequenceType;
    int flippedPiecesPercent = 0;
    int magnetHolesPercent = 0;
    int poseidonHolesPercent = 0;
    int goldCoinHolesPercent = 0;
    int diamondHolesPercent = 0;
    int luckyStarsHolesPercent = 0;
    bool hasLuckyStars = false;
    bool luckyStarsTime = false;

    bool hasSequentialHoles() const { return sequenceType == "hole"; }
    bool hasSequentialPieces() const { return sequenceType == "piece"; }
};

/// The levels of one level file, in file order.
struct JigsawMasterLevelDataSchema {
    std::string mLevelId;
    std::vector<JigsawLevelDataSchema> levels;
};

}  // namespace QmApp::Schema

namespace QmApp::JigsawCommon {

std::shared_ptr<Schema::JigsawMasterLevelDataSchema> parseJigsawMasterLevelJson(const Services::CSJsonDictionary& json);

/// Null when there is no such file.
std::shared_ptr<const Schema::JigsawMasterLevelDataSchema> getMasterLevelData(const std::string& mLevelId);
/// Null when there is no such level.
std::shared_ptr<const Schema::JigsawLevelDataSchema> getJigsawLevelData(const std::string& mLevelId,
                                                                        const std::string& levelId);

}  // namespace QmApp::JigsawCommon
