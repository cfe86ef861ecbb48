#pragma once

namespace QmApp::StoryAppCommon {

struct LevelMetaInfo;

/// What the story-app framework knows of a game's keeper of progress.
class ScoreManagerBase {
public:
    virtual ~ScoreManagerBase() = default;

    /// Null for a game that keeps no level list with its scores.
    virtual const LevelMetaInfo* getLevelsData() const { return levelsData_; }

protected:
    const LevelMetaInfo* levelsData_ = nullptr;
};

}  // namespace QmApp::StoryAppCommon
