/*
 * Answers layout questions from the engine's view and measures how boxes lie to each other. The
 * node versions check for null and pass the bounding boxes to the rectangle versions, which share
 * one overlap calculation and differ in the area they divide by.
 */
#include "foundation/util/Geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/app/View.h"
#include "engine/scene/Node.h"

namespace QmApp::Common::Utilities {
namespace {

using engine::Node;
using engine::Rect;
using engine::Size;
using engine::Vec2;

constexpr float kAspectTolerance = 0.1f;
constexpr float kFarApart = 2147483648.0f;

bool isAspectAtMost(float aspect) {
    const Size visible = getVisibleSize();
    // For 4:3 the limit is about 1.433, so a 3:2 screen, at 1.5, fails it but passes the 3:2 test.
    return visible.width / visible.height - aspect < kAspectTolerance;
}

float overlapPercentage(const Rect& first, const Rect& second, float wholeArea) {
    // Spans of 0 to 10 and 6 to 16 give 10 - 6 = 4. With one span inside the other the result
    // exceeds the inner width: 2 to 5 within 0 to 10 gives 10 - 2 = 8, not 3.
    const float width = first.minX() <= second.minX() ? first.maxX() - second.minX() : second.maxX() - first.minX();
    const float height = first.minY() <= second.minY() ? first.maxY() - second.minY() : second.maxY() - first.minY();
    // The sign is set apart from the product, since two negative gaps would multiply to a positive
    // area: -2 and -3 give -6.
    const float area = std::abs(width * height) * (width < 0 || height < 0 ? -1.0f : 1.0f);
    return wholeArea > 0 ? area * 100 / wholeArea : 0;
}

std::array<Vec2, 5> cornersAndCentre(const Rect& box) {
    return {box.origin, {box.maxX(), box.minY()}, {box.minX(), box.maxY()}, {box.maxX(), box.maxY()}, box.centre()};
}

}  // namespace

Size getWinSize() { return engine::View::get().windowSize(); }

Size getVisibleSize() { return engine::View::get().visibleSize(); }

Vec2 getVisibleOrigin() { return engine::View::get().visibleOrigin(); }

float getScaleF() { return getScaleF(kDesignSize, getVisibleSize()); }

float getScaleF(Size content, Size room) { return std::min(room.width / content.width, room.height / content.height); }

bool isAspect4by3() { return isAspectAtMost(4.0f / 3); }

bool isAspect3by2() { return isAspectAtMost(3.0f / 2); }

Vec2 getMidPointOfTwoCoordinates(Vec2 first, Vec2 second) { return (first + second) / 2; }

float rectSrcOverlapPercentage(const Rect& source, const Rect& target) {
    return overlapPercentage(source, target, source.area());
}

float rectOverlapPercentage(const Rect& first, const Rect& second) {
    return overlapPercentage(first, second, (first.area() + second.area()) / 2);
}

float spriteSrcOverlapPercentage(const Node* source, const Node* target) {
    return source && target ? rectSrcOverlapPercentage(source->boundingBox(), target->boundingBox()) : 0;
}

float spriteOverlapPercentage(const Node* first, const Node* second) {
    return first && second ? rectOverlapPercentage(first->boundingBox(), second->boundingBox()) : 0;
}

float distance(const Node* first, const Node* second) {
    float least = kFarApart;
    if (!first || !second) return least;
    // All 25 pairs of points are tried. Edges are not sampled, so boxes that touch or overlap can
    // still be some distance apart.
    for (Vec2 from : cornersAndCentre(first->boundingBox())) {
        for (Vec2 to : cornersAndCentre(second->boundingBox())) least = std::min(least, from.distanceTo(to));
    }
    return least;
}

}  // namespace QmApp::Common::Utilities
