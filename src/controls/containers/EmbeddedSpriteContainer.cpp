/*
 * Looks up a fixed pattern by the number of pictures and stretches it over a rectangle.
 * `calculatePositions` does the arithmetic, the other position methods start from a sprite's
 * bounding box, and `populateContainer` adds the pictures at the results.
 */
#include "controls/containers/EmbeddedSpriteContainer.h"

#include "engine/scene/Sprite.h"

namespace QmApp::Controls {

using engine::Node;
using engine::Vec2;

// The index of a row is its number of pictures, so the order matters. Row 0 stays empty, with the
// scale 1.
void EmbeddedSpriteContainer::cachePositionRatio() {
    constexpr float kHalf = 0.5f;
    constexpr float kSide = 0.66f;
    // clang-format off
    patterns_ = {
        {},
        {1.0f, {{0, 0}}},
        {1.0f, {{-kHalf, 0}, {kHalf, 0}}},
        {0.7f, {{0, kHalf}, {-kHalf, -kHalf}, {kHalf, -kHalf}}},
        {0.7f, {{-kHalf, kHalf}, {kHalf, kHalf}, {-kHalf, -kHalf}, {kHalf, -kHalf}}},
        {0.6f, {{-kHalf, kHalf}, {kHalf, kHalf}, {-kHalf, -kHalf}, {kHalf, -kHalf}, {0, 0}}},
        {0.6f, {{0, kHalf}, {0, -kHalf}, {-kSide, kHalf}, {-kSide, -kHalf}, {kSide, kHalf}, {kSide, -kHalf}}},
        {0.5f, {{0, 0}, {kSide, 0}, {-kSide, 0}, {-0.4f, kHalf}, {-0.4f, -kHalf}, {0.4f, kHalf}, {0.4f, -kHalf}}},
        {0.5f, {{0, 0.3f}, {0, -0.3f}, {-kSide, 0}, {-kSide, kHalf}, {-kSide, -kHalf},
                {kSide, 0}, {kSide, kHalf}, {kSide, -kHalf}}},
        {0.5f, {{0, 0}, {0, kHalf}, {0, -kHalf}, {-kSide, 0}, {-kSide, kHalf}, {-kSide, -kHalf},
                {kSide, 0}, {kSide, kHalf}, {kSide, -kHalf}}},
    };
    // clang-format on
}

const EmbeddedSpriteContainer::Pattern& EmbeddedSpriteContainer::patternOf(int count) const {
    // Row 0 also serves the counts outside the table: 9 finds its own row, 10 and -1 get no
    // places.
    return patterns_[count > 0 && count < std::ssize(patterns_) ? count : 0];
}

float EmbeddedSpriteContainer::getInnerItemScale(int count) const { return patternOf(count).scale; }

std::vector<Vec2> EmbeddedSpriteContainer::calculatePositions(engine::Size size, int count) const {
    std::vector<Vec2> positions;
    const Vec2 half = size.centre();
    // In a rectangle of 200 by 100, two pictures land at (50, 50) and (150, 50).
    for (const Ratio& ratio : patternOf(count).ratios)
        positions.push_back(half + Vec2{half.x * ratio.x, half.y * ratio.y});
    return positions;
}

std::vector<Vec2> EmbeddedSpriteContainer::populatePositions(const Node* sprite, int count) const {
    return calculatePositions(sprite->boundingBox().size, count);
}

std::vector<Vec2> EmbeddedSpriteContainer::getAbsolutePositionsForInnerItem(const Node* sprite, int count) const {
    std::vector<Vec2> positions = populatePositions(sprite, count);
    // Taking off half the box leads from the centre to the corner, which holds for a sprite
    // positioned by its centre.
    for (Vec2& position : positions) position += sprite->position() - sprite->boundingBox().size.centre();
    return positions;
}

void EmbeddedSpriteContainer::populateContainer(Node* sprite, const std::string& image, int count) const {
    for (const Vec2 position : populatePositions(sprite, count)) {
        auto* item = engine::Sprite::create(image);
        item->setPosition(position);
        item->setScale(getInnerItemScale(count));
        sprite->addChild(item);
    }
}

float EmbeddedSpriteContainer::getNextScale() {
    constexpr int kSteps = 10;
    static int step = 0;
    // `exchange` hands back the old step, so the fourth call gives (10 - 3) / 10 = 0.7; the cast
    // keeps the fraction.
    return static_cast<float>(kSteps - std::exchange(step, (step + 1) % kSteps)) / kSteps;
}

}  // namespace QmApp::Controls
