#pragma once

#include <string>

#include "controls/layout/div.h"

namespace QmApp::JigsawCommon {

/// A line of text on a plank, `lift` above its middle and shrunk to fit it, in a box of `share` times the plank's size.
Controls::div* createPlank(const std::string& image, const std::string& text, float lift, float share = 1);

}  // namespace QmApp::JigsawCommon
