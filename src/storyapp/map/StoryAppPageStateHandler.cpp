/*
 * Keeps the map's scroll position in one shared object. Check isMapPageScrolled before reading it,
 * since it starts as INT_MIN.
 */
#include "storyapp/map/StoryAppPageStateHandler.h"

#include "engine/core/Forever.h"

namespace QmApp::StoryAppCommon {

StoryAppPageStateHandler& StoryAppPageStateHandler::getInstance() {
    static engine::Forever<StoryAppPageStateHandler> instance;
    return *instance;
}

void StoryAppPageStateHandler::setMapPageScrollPosition(engine::Vec2 position) {
    mapPageScrollPosition_ = position;
    mapPageScrolled_ = true;
}

}  // namespace QmApp::StoryAppCommon
