/*
 * Holds the game's two managers in one shared object. The score manager is a bare pointer, so
 * whoever registers it must keep it alive or register null.
 */
#include "storyapp/StoryAppManager.h"

#include "engine/core/Forever.h"
#include "storyapp/GameAreaManagerBase.h"

namespace QmApp::Services {

StoryAppManager& StoryAppManager::get() {
    static engine::Forever<StoryAppManager> instance;
    return *instance;
}

bool StoryAppManager::setScoreManagerInstance(StoryAppCommon::ScoreManagerBase* manager) {
    scoreManager_ = manager;
    return true;
}

bool StoryAppManager::setGameAreaManagerInstance(StoryAppCommon::GameAreaManagerBase* manager) {
    gameAreaManager_ = manager;
    return true;
}

}  // namespace QmApp::Services
