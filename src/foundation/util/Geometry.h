#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

/// The screen, and how rectangles and nodes lie to each other.
namespace QmApp::Common::Utilities {

/// The size in points that every screen is laid out for.
inline constexpr engine::Size kDesignSize{568, 320};

engine::Size getWinSize();
engine::Size getVisibleSize();
engine::Vec2 getVisibleOrigin();

/// The scale at which the design size fits the visible area.
float getScaleF();
/// The scale at which `content` fits `room`.
float getScaleF(engine::Size content, engine::Size room);
/// Both hold for every narrower screen too.
bool isAspect4by3();
bool isAspect3by2();

engine::Vec2 getMidPointOfTwoCoordinates(engine::Vec2 first, engine::Vec2 second);

/// How much of `source` lies on `target`, in percent of the source. It is measured from the far edge of the lower or
/// leftmost rectangle to the near edge of the other: negative when they are apart, 100 or more for a source inside.
float rectSrcOverlapPercentage(const engine::Rect& source, const engine::Rect& target);
/// The same area in percent of the rectangles' mean area.
float rectOverlapPercentage(const engine::Rect& first, const engine::Rect& second);
/// The same on the nodes' bounding boxes; 0 when either is null.
float spriteSrcOverlapPercentage(const engine::Node* source, const engine::Node* target);
float spriteOverlapPercentage(const engine::Node* first, const engine::Node* second);

/// The least distance between the corners and centres of the two bounding boxes; 2^31 when either node is null.
float distance(const engine::Node* first, const engine::Node* second);

}  // namespace QmApp::Common::Utilities
