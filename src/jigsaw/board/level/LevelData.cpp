/*
 * Turns a level file into level records and finds single levels in it. getJigsawLevelData() asks
 * getMasterLevelData() for the whole file, which goes through the DataController with
 * parseJigsawMasterLevelJson() as its parser, and that builds one record per entry through
 * parseLevel(). Picture paths are derived from the two ids rather than read, and the decoy picture
 * is drawn at random during parsing, so it stays the same for as long as the parsed data is used.
 */
#include "jigsaw/board/level/LevelData.h"

#include <algorithm>
#include <utility>

#include "foundation/data/DataController.h"
#include "foundation/util/Random.h"
#include "foundation/util/Text.h"

namespace QmApp::JigsawCommon {

namespace Utilities = Common::Utilities;
using Level = Schema::JigsawLevelDataSchema;

namespace {

constexpr int kLevelsPerMasterLevel = 8;

// Pairs each JSON key with the field it fills, so a further integer setting needs a row here and a
// member in the schema. parseLevel() passes the field's current value as the fallback, which keeps
// defaults such as 300 for timegoal in the header alone.
constexpr std::pair<const char*, int Level::*> kNumbers[] = {
    {"timegoal", &Level::timegoal},
    {"movegoal", &Level::movegoal},
    {"scoregoal", &Level::scoregoal},
    {"maxHintTime", &Level::maxHintTime},
    {"presolvedPiecesPercent", &Level::presolvedPiecesPercent},
    {"mineHolesPercent", &Level::mineHolesPercent},
    {"timebombHolesPercent", &Level::timebombHolesPercent},
    {"garbagePiecesPercent", &Level::garbagePiecesPercent},
    {"blackHolesPercent", &Level::blackHolesPercent},
    {"flippedPiecesPercent", &Level::flippedPiecesPercent},
    {"magnetHolesPercent", &Level::magnetHolesPercent},
    {"poseidonHolesPercent", &Level::poseidonHolesPercent},
    {"goldCoinHolesPercent", &Level::goldCoinHolesPercent},
    {"diamondHolesPercent", &Level::diamondHolesPercent},
    {"luckyStarsHolesPercent", &Level::luckyStarsHolesPercent},
};

std::string picturePath(const std::string& mLevelId, const std::string& levelId) {
    return Utilities::format("StoryApps/Tessivo/jigsaw_images/{0}/jigsaw_{1}_{2}_background.png", mLevelId, mLevelId,
                             levelId);
}

// For "mlevel3" the number is 3, so the draw covers mlevel0 to mlevel2 and, with the limit left
// out, level0 to level7. "mlevel0" has nothing before it and gets an empty path.
std::string pickDecoyPicture(const std::string& mLevelId) {
    const int earlierMasterLevels = Utilities::toInt(Utilities::strReplace(mLevelId, "mlevel", ""));
    if (earlierMasterLevels <= 0) return {};
    const int masterLevel = Utilities::getRandomNumberWithinRange(0, earlierMasterLevels);
    const int level = Utilities::getRandomNumberWithinRange(0, kLevelsPerMasterLevel);
    return picturePath("mlevel" + std::to_string(masterLevel), "level" + std::to_string(level));
}

Level parseLevel(const std::string& mLevelId, const Services::CSJsonDictionary& json) {
    Level level{.mLevelId = mLevelId, .levelId = json.getItemStringValue("levelId")};
    level.imagePath = picturePath(mLevelId, level.levelId);
    level.gridPath = Utilities::format("StoryApps/Tessivo/jigsaw_grids/{0}.png", json.getItemStringValue("gridId"));
    level.decoyImagePath = pickDecoyPicture(mLevelId);
    level.introduce = json.getItemStringValue("introduce");
    level.complexityFactor = static_cast<float>(json.getItemDoubleValue("complexityFactor", level.complexityFactor));
    level.jigsawType = json.getItemStringValue("jigsawType");
    level.sequenceType = json.getItemStringValue("sequenceType");
    level.hasLuckyStars = json.getItemBoolvalue("hasLuckyStars");
    level.luckyStarsTime = json.getItemBoolvalue("luckyStarsTime");
    for (const auto& [key, field] : kNumbers) level.*field = json.getItemIntValue(key, level.*field);
    return level;
}

}  // namespace

std::shared_ptr<Schema::JigsawMasterLevelDataSchema> parseJigsawMasterLevelJson(
    const Services::CSJsonDictionary& json) {
    auto master = std::make_shared<Schema::JigsawMasterLevelDataSchema>();
    // Has to be read before the loop, since parseLevel() builds picture paths from it.
    master->mLevelId = json.getItemStringValue("mLevelId");
    for (const auto& entry : json.getSubItems("levels")) master->levels.push_back(parseLevel(master->mLevelId, entry));
    return master;
}

std::shared_ptr<const Schema::JigsawMasterLevelDataSchema> getMasterLevelData(const std::string& mLevelId) {
    return Services::DataController::getInstance().Request(
        {.uri = Utilities::format("json/storyApps/Tessivo/level/Tessivo_{0}.json", mLevelId),
         .type = Services::QueryType::Custom},
        parseJigsawMasterLevelJson);
}

std::shared_ptr<const Level> getJigsawLevelData(const std::string& mLevelId, const std::string& levelId) {
    const auto master = getMasterLevelData(mLevelId);
    if (!master) return nullptr;
    // The first match wins if an id occurs twice.
    const auto level = std::ranges::find(master->levels, levelId, &Level::levelId);
    if (level == master->levels.end()) return nullptr;
    // Shares ownership with the master level but points at one of its elements, so the result
    // keeps the whole level list alive and no level is copied.
    return {master, &*level};
}

}  // namespace QmApp::JigsawCommon
