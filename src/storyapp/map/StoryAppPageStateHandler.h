#pragma once

#include <climits>

#include "engine/core/Geometry.h"

namespace QmApp::StoryAppCommon {

/// Remembers where the map was last dragged to, from one map page to the next. It is never saved.
class StoryAppPageStateHandler {
public:
    static StoryAppPageStateHandler& getInstance();

    bool isMapPageScrolled() const { return mapPageScrolled_; }
    engine::Vec2 getMapPageScrollPosition() const { return mapPageScrollPosition_; }
    void setMapPageScrollPosition(engine::Vec2 position);

private:
    bool mapPageScrolled_ = false;
    engine::Vec2 mapPageScrollPosition_{INT_MIN, INT_MIN};
};

}  // namespace QmApp::StoryAppCommon
