#pragma once

#include <vector>

#include "templates/drawing/PixelBuffer.h"

namespace QmApp::Common {

/// Walks round the first opaque shape on the image's middle row, backing out of dead ends. Empty when there is none.
std::vector<Coordinate> walkOutline(const PixelBuffer& image);

}  // namespace QmApp::Common
