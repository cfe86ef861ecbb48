#pragma once

#include <string>

#include "controls/layout/div.h"

namespace QmApp::StoryAppCommon {

/// The picture of a map node, from one of the "sprite://levelBtn" URIs of its `LevelInfo`.
Controls::div* createLevelButtonDiv(const std::string& buttonUri);

}  // namespace QmApp::StoryAppCommon
