/*
 * Builds actions and runs them on nodes, and adds short-lived messages and marks as children.
 * Nothing here waits: each function starts its effect and returns. Effects that use the node's
 * scale or opacity as their base read it at the moment of the call, so start them when the node is
 * at rest. The hints and the pulse carry tags by which a caller can stop them.
 */
#include "controls/effects/NodeEffects.h"

#include <algorithm>

#include "controls/layout/QmLabel.h"
#include "engine/scene/Sprite.h"
#include "foundation/resources/Fonts.h"
#include "foundation/scenes/DomUtils.h"
#include "foundation/util/Geometry.h"
#include "foundation/util/Random.h"
#include "foundation/util/Text.h"

namespace QmApp::Common::Utilities {

using engine::Action;
using engine::kOpaque;
using engine::Node;
using engine::Sprite;
namespace act = engine::act;

namespace {

constexpr float kFadeSeconds = 1;
constexpr float kBeatSeconds = 0.5f;
constexpr float kSwell = 1.1f;
constexpr int kGlowOpacity = 200;

Action endlessly(Action first, Action second) {
    return act::forever(act::sequence({std::move(first), std::move(second)}));
}

}  // namespace

void FadeOut(Node* node) { fadeTo(node, kFadeSeconds, 0); }

void FadeIn(Node* node) { fadeTo(node, kFadeSeconds, kOpaque); }

void fadeTo(Node* node, float seconds, int opacity) {
    for (Node* descendant : DomUtils::getChildenRecursive(node)) {
        // The tag is tested on one node at a time, so the children of a skipped node still fade.
        if (descendant->tag() != kUnfadedTag) descendant->run(act::fadeTo(seconds, opacity));
    }
}

void fadeTo(Node* node) {
    constexpr int kDimmed = 120;
    // Unlike its namesake this runs no action: the node's own opacity is set straight to 120.
    node->setOpacity(kDimmed);
}

void pendulamEffect(Node* node, float seconds, float degrees) {
    // Swings about upright, whatever the tilt at the start. With 2 degrees, the first move from 0
    // covers 2 and every later one 4, in the same time.
    node->run(endlessly(act::rotateTo(seconds, -degrees), act::rotateTo(seconds, degrees)));
}

void upDownEffect(Node* node, float seconds, float distance) {
    // Relative steps, so the node bobs about where it is put; stopped halfway, it stays off its
    // place.
    node->run(endlessly(act::moveBy(seconds, {0, distance}), act::moveBy(seconds, {0, -distance})));
}

Action createBoxPath(float sway) {
    constexpr engine::Vec2 kReach{85, 65};
    constexpr int kShortestSeconds = 20;
    constexpr int kLongestSeconds = 25;
    // The upper bound is exclusive, hence the 1: 20 to 25 s each way, so 40 to 50 s for the round
    // trip.
    const auto seconds = static_cast<float>(getRandomNumberWithinRange(kShortestSeconds, kLongestSeconds + 1));
    const Action out = act::bezierBy(seconds, {0, sway}, {0, -sway}, kReach);
    return act::sequence({out, out.reversed()});
}

void boxMotion(Node* node) { node->run(act::forever(createBoxPath(getWinSize().height / 2))); }

void glowEffect(Node* node) {
    node->run(endlessly(act::fadeTo(kFadeSeconds, kGlowOpacity), act::fadeIn(kFadeSeconds)));
}

void pulseEffect(Node* node) {
    const auto beat = [](float scale, int opacity) {
        return act::together({act::scaleTo(kBeatSeconds, scale), act::fadeTo(kBeatSeconds, opacity)});
    };
    // Scales relative to the node's own: one at 2 swells to 2.2 and returns to 2. Started again
    // mid-swell, it would take the swollen scale as its base. Each beat ends fully opaque, even
    // for a node that was translucent.
    node->run(endlessly(beat(node->scale() * kSwell, kGlowOpacity), beat(node->scale(), kOpaque)), kZoomActionTag);
}

void showHintTilt(Node* node) {
    constexpr float kTilt = 10;
    constexpr int kBrighter = 100;
    const Action right = act::rotateBy(kBeatSeconds, kTilt);
    const Action left = right.reversed();
    // Capped at opaque: 120 goes to 220. On a node that is already opaque, brightening and dimming
    // change nothing but still take a second each, as pauses between the tilts.
    const Action brighten = act::fadeTo(kFadeSeconds, std::min(node->opacity() + kBrighter, kOpaque));
    const Action dim = act::fadeTo(kFadeSeconds, node->opacity());
    // The tilt goes to 10, 0, -10 and back to 0 degrees, so the node ends as it began. One round
    // takes 6 s, and both take 12.
    node->run(act::repeat(act::sequence({right, brighten, left, dim, left, brighten, right, dim}), 2), kTiltActionTag);
}

void showHintZoom(Node* node, int times) {
    const Action zoom =
        act::sequence({act::scaleTo(kBeatSeconds, node->scale() * kSwell), act::scaleTo(kBeatSeconds, node->scale())});
    node->run(act::repeat(zoom, times), kZoomActionTag);
}

Action createAnimateFromFrameList(std::vector<act::Frame> frames, float secondsPerFrame, int loops,
                                  bool restoreFirstFrame) {
    // Restoring the image is part of the inner animation, so it belongs to each pass. Eight frames
    // of 0.1 s in 3 loops take 2.4 s.
    return act::repeat(act::animate(std::move(frames), secondsPerFrame, restoreFirstFrame), loops);
}

void showFlyingMessageOnNode(Node* node, std::string text) {
    constexpr char kName[] = "FlyingMessageLabel";
    constexpr engine::Color kOutline = engine::kBlack.withAlpha(155);
    constexpr float kBlendSeconds = 0.2f;
    constexpr float kStaySeconds = 2;
    constexpr engine::Vec2 kRise{0, 20};

    // The name is what finds the earlier message; without this, quick calls would pile labels on
    // one another.
    node->removeChild(node->childByName(kName));
    toupper(text);
    engine::Label* label = Controls::QmLabel::createBoldTextLabel(text, Common::Fonts::kBodyTextSize);
    label->setName(kName);
    label->setOutline(kOutline, 1);
    label->setPosition(node->contentSize().centre());
    label->setOpacity(0);
    // Runs alongside the rise below: 2.4 s of fading in, staying and fading out, while the climb
    // of 20 ends after 2 s. The label then stays as an invisible child until the next message
    // replaces it.
    label->run(act::sequence({act::fadeIn(kBlendSeconds), act::delay(kStaySeconds), act::fadeOut(kBlendSeconds)}));
    label->run(act::moveBy(kStaySeconds, kRise));
    node->addChild(label);
}

void locatePosition(Node* layer, engine::Vec2 position) {
    Sprite* marker = Sprite::create("common/chrome/quiz/circle_small_0.png");
    marker->setPosition(position);
    // Each call adds one more marker, in the layer's own coordinates.
    layer->addChild(marker, engine::kTopZ);
}

void renderRightWrongSprite(Node* node, const std::string& kind) {
    constexpr float kWrongFadeSeconds = 4;
    // The match is exact, so "Right" gives the cross.
    const bool isRight = kind == "right";
    Sprite* mark = Sprite::create(std::string{"playground/common/images/"} + (isRight ? "right.png" : "wrong.png"));
    mark->setPosition(node->contentSize().centre());
    if (!isRight) mark->run(act::fadeOut(kWrongFadeSeconds));
    node->addChild(mark);
}

void addHandHintToClickArea(Node* node) {
    constexpr float kScale = 0.8f;
    constexpr engine::Vec2 kPlace{0.75f, 0.25f};
    constexpr float kBob = 2;
    Sprite* hand = Sprite::create("common/chrome/quiz/hand.png");
    hand->setScale(kScale);
    // Measured by the hand's own size, not the node's: a hand 40 by 40 sits at (30, 10), near the
    // node's lower-left corner however large the node is.
    hand->setPosition({hand->width() * kPlace.x, hand->height() * kPlace.y});
    upDownEffect(hand, kBeatSeconds, kBob);
    node->addChild(hand);
}

}  // namespace QmApp::Common::Utilities
