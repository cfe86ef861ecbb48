#pragma once

#include <string>
#include <vector>

namespace QmApp::StoryAppCommon {

/// What the user settings hold under the id of a finished master level or story.
inline constexpr char kCompleteMark[] = "complete";

/// One node of the level map.
struct LevelInfo {
    /// For a story, its story id.
    std::string levelId;
    /// The number that the node shows.
    std::string levelIndex;
    std::string mLevelId;
    bool isStoryType = false;
    bool isMilestoneType = false;
    std::string activeSpriteUri;
    std::string completedSpriteUri;
    std::string inactiveSpriteUri;
    int x = 0;
    int y = 0;
};

struct LevelMetaInfo {
    std::string id;
    int majorversion = 1;
    int minorversion = 1;
    std::vector<LevelInfo> levels;
};

/// The levels and stories of the map, in the order of the journey. Its records last for the process.
class LevelHelper {
public:
    static LevelHelper& getInstance();
    LevelHelper() { Initialize(); }

    const LevelMetaInfo& getlevelInfo() const { return levelInfo_; }
    /// Null after the last entry, and for an unknown one.
    const LevelInfo* getNextLevelInfo(const std::string& levelId, const std::string& mLevelId) const;
    /// The entry's place in the list. An unknown entry gets the last place, or 0 in an empty list.
    int getLevelIndex(const std::string& levelId, const std::string& mLevelId) const;
    int getLevelIndexFromStoryId(const std::string& storyId) const;

    void markMasterLevelStateAsComplete(const std::string& mLevelId);
    /// When the answer is yes, the master level is marked complete as well.
    bool isLastLevelOfCurrentMasterLevel(const std::string& levelId, const std::string& mLevelId);
    bool isMasterLevelComplete(const std::string& mLevelId) const;

private:
    void Initialize();
    int indexOrLast(const LevelInfo* level) const;

    LevelMetaInfo levelInfo_;
};

}  // namespace QmApp::StoryAppCommon
