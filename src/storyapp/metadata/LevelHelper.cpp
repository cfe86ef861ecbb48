/*
 * Keeps the ordered list of map nodes and answers questions about position in it: what comes next,
 * and whether a master level ends here. The list is read once, at construction, and its order
 * carries the meaning, since "next" is simply the following element. Completion is not kept in the
 * list but in the user settings, under the master level's id.
 */
#include "storyapp/metadata/LevelHelper.h"

#include <algorithm>

#include "engine/core/Forever.h"
#include "foundation/storage/DataStore.h"
#include "storyapp/metadata/MetadataFile.h"

namespace QmApp::StoryAppCommon {
namespace {

using Services::AppManager;
using Services::CSJsonDictionary;

std::string spriteUri(const LevelInfo& level, std::string_view type) {
    return Common::Utilities::format("sprite://levelBtn?type={0}&isStoryNode={1}&isMilestoneNode={2}&levelIndex={3}",
                                     type, level.isStoryType ? "true" : "false",
                                     level.isMilestoneType ? "true" : "false", level.levelIndex);
}

LevelInfo parseLevel(const CSJsonDictionary& json) {
    LevelInfo level{
        .levelId = json.getItemStringValue("levelId"),
        .levelIndex = json.getItemStringValue("levelIndex"),
        .mLevelId = json.getItemStringValue("mLevelId"),
        .isStoryType = json.getItemBoolvalue("isStoryType"),
        .isMilestoneType = json.getItemBoolvalue("isMilestoneType"),
        .x = json.getItemIntValue("x"),
        .y = json.getItemIntValue("y"),
    };
    // The URIs are built last because they contain the level's own flags and index, which must be
    // filled in by then.
    level.activeSpriteUri = spriteUri(level, "active");
    level.completedSpriteUri = spriteUri(level, "completed");
    level.inactiveSpriteUri = spriteUri(level, "inactive");
    return level;
}

LevelMetaInfo parseLevelList(const CSJsonDictionary& json) {
    return {
        .id = json.getItemStringValue("id"),
        .majorversion = json.getItemIntValue("majorversion", 1),
        .minorversion = json.getItemIntValue("minorversion", 1),
        .levels = parseEach(json, "levels", parseLevel),
    };
}

}  // namespace

LevelHelper& LevelHelper::getInstance() {
    static engine::Forever<LevelHelper> instance;
    return *instance;
}

void LevelHelper::Initialize() { levelInfo_ = loadMetadata("level/LevelMetaInfo.json", parseLevelList); }

const LevelInfo* LevelHelper::getNextLevelInfo(const std::string& levelId, const std::string& mLevelId) const {
    // An unknown entry gets the last place, so one more is past the end and gives null. With 10
    // levels that is 9 + 1 = 10, which is not below 10; with none it is 0 + 1 = 1, not below 0.
    const std::size_t next = getLevelIndex(levelId, mLevelId) + 1;
    return next < levelInfo_.levels.size() ? &levelInfo_.levels[next] : nullptr;
}

int LevelHelper::getLevelIndex(const std::string& levelId, const std::string& mLevelId) const {
    const auto found = std::ranges::find_if(levelInfo_.levels, [&](const LevelInfo& level) {
        return level.levelId == levelId && level.mLevelId == mLevelId;
    });
    return indexOrLast(found == levelInfo_.levels.end() ? nullptr : &*found);
}

// Looks at `levelId` alone, so the first entry with that id wins, whatever its master level.
int LevelHelper::getLevelIndexFromStoryId(const std::string& storyId) const {
    return indexOrLast(findBy(levelInfo_.levels, &LevelInfo::levelId, storyId));
}

int LevelHelper::indexOrLast(const LevelInfo* level) const {
    // The subtraction gives an index only for a pointer into `levels` itself, never for one to a
    // copy of a record.
    if (level) return static_cast<int>(level - levelInfo_.levels.data());
    // The cast comes before the subtraction: an empty list gives -1, which is raised to 0, where
    // the unsigned size would wrap round.
    return std::max(static_cast<int>(levelInfo_.levels.size()) - 1, 0);
}

void LevelHelper::markMasterLevelStateAsComplete(const std::string& mLevelId) {
    AppManager::userSettings().setKey(mLevelId, kCompleteMark);
}

bool LevelHelper::isLastLevelOfCurrentMasterLevel(const std::string& levelId, const std::string& mLevelId) {
    const LevelInfo* next = getNextLevelInfo(levelId, mLevelId);
    // Only the next entry is compared, so the levels of one master level must stand together in
    // the list. No next entry also counts as the end.
    if (next && next->mLevelId == mLevelId) return false;
    markMasterLevelStateAsComplete(mLevelId);
    return true;
}

bool LevelHelper::isMasterLevelComplete(const std::string& mLevelId) const {
    return AppManager::userSettings().getKey(mLevelId) == kCompleteMark;
}

}  // namespace QmApp::StoryAppCommon
