#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace QmApp::Controls {

namespace EmbeddedSpriteRatio {

/// A place in a rectangle, counted from its centre in halves of its size.
struct Ratio {
    float x;
    float y;
};

}  // namespace EmbeddedSpriteRatio

/// Arranges one to nine copies of a picture inside a sprite, like the pips of a die. Any other count places nothing.
class EmbeddedSpriteContainer {
public:
    using Ratio = EmbeddedSpriteRatio::Ratio;

    EmbeddedSpriteContainer() { cachePositionRatio(); }

    std::vector<engine::Vec2> calculatePositions(engine::Size size, int count) const;
    /// Over the sprite's bounding box: counted from its corner, and in its parent's space.
    std::vector<engine::Vec2> populatePositions(const engine::Node* sprite, int count) const;
    std::vector<engine::Vec2> getAbsolutePositionsForInnerItem(const engine::Node* sprite, int count) const;
    void populateContainer(engine::Node* sprite, const std::string& image, int count) const;
    float getInnerItemScale(int count) const;

    /// 1, 0.9 and so on down to 0.1, and round again. All callers share the one count.
    static float getNextScale();
    static Ratio createRatio(float x, float y) { return {x, y}; }
    void printRatios() const {}

private:
    struct Pattern {
        float scale = 1;
        std::vector<Ratio> ratios;
    };

    void cachePositionRatio();
    const Pattern& patternOf(int count) const;

    std::vector<Pattern> patterns_;
};

}  // namespace QmApp::Controls
