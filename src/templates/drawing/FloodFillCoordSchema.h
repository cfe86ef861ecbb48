#pragma once

#include "engine/core/Color.h"

namespace QmApp::Schema {

/// A point of a colouring picture, and the colour that its region should be given.
struct FloodFillCoordSchema {
    int x = 0;
    int y = 0;
    engine::Color color;
    bool done = false;
};

}  // namespace QmApp::Schema
