#pragma once

#include "engine/core/Ref.h"

namespace QmApp::StoryAppCommon {
class GameAreaManagerBase;
class ScoreManagerBase;
}  // namespace QmApp::StoryAppCommon

namespace QmApp::Services {

/// Where any screen of a story app finds the game's two managers. It owns neither.
class StoryAppManager {
public:
    static StoryAppManager& get();

    bool setScoreManagerInstance(StoryAppCommon::ScoreManagerBase* manager);
    bool setGameAreaManagerInstance(StoryAppCommon::GameAreaManagerBase* manager);
    /// Null until one is registered.
    StoryAppCommon::ScoreManagerBase* getScoreManagerInstance() const { return scoreManager_; }
    /// Null too once it has gone with its page.
    StoryAppCommon::GameAreaManagerBase* getGameAreaManagerInstance() const { return gameAreaManager_; }

private:
    engine::Weak<StoryAppCommon::GameAreaManagerBase> gameAreaManager_;
    StoryAppCommon::ScoreManagerBase* scoreManager_ = nullptr;
};

}  // namespace QmApp::Services
