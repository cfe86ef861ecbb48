#pragma once

#include <memory>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/draw/Image.h"

namespace QmApp::JigsawCommon {

using memImage = engine::Image;

/// One piece, as cut from a picture.
struct ImagePieceMeta {
    /// RGBA, the size of the piece's bounding box; transparent black outside the piece.
    memImage image;
    /// How much of the bounding box the piece covers.
    float filledPercentage = 100;
    /// A coarse centre of mass, where icons go: in pixels from the image's bottom-left corner.
    engine::Vec2 anchor;
    /// The middle of the bounding box: in points from the picture's bottom-left corner.
    engine::Vec2 position;
    /// The cut lines round the piece. The cutter leaves it empty.
    memImage gridImage;
};

/// Records are shared, so that each lives as long as the cache, a piece or a hole uses it.
using ImagePieces = std::vector<std::shared_ptr<const ImagePieceMeta>>;

}  // namespace QmApp::JigsawCommon
