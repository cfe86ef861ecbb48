#pragma once

#include "foundation/util/Pixels.h"
#include "jigsaw/cutter/ImagePieceMeta.h"

namespace QmApp::JigsawCommon {

/// Cuts a picture along the lines of a mask of the same size. Images that cannot be cut give no pieces and an error
/// in the log.
ImagePieces cutPicture(const engine::Image& picture, const engine::Image& mask, float pixelsPerPoint);

/// How full each quarter of a piece's bounding box is, in percent.
struct QuadrantFill {
    float topLeft = 0;
    float bottomLeft = 0;
    float topRight = 0;
    float bottomRight = 0;
};

/// The middle of the box, or a quarter towards a side that is clearly fuller; y counts from the bottom.
engine::Vec2 findCenterOfMass(QuadrantFill fill, int width, int height);

/// An RGBA copy of a box of `source` with four pixels round it; what lies outside the source is transparent.
memImage extractPieceGridUsingPointList(const engine::Image& source, Common::Coordinate corner, int width, int height);

}  // namespace QmApp::JigsawCommon
