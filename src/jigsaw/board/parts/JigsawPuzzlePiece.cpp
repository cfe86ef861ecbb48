/*
 * Draws a piece as a sprite with an optional shadow sprite behind it. Mirroring and opacity go to
 * both, with the shadow at half the piece's opacity, while a tint goes to the picture alone. The
 * shadow is made when showShadow() first needs it and dropped by markComplete(), so code that
 * touches it checks for null first.
 */
#include "jigsaw/board/parts/JigsawPuzzlePiece.h"

#include "engine/action/Actions.h"
#include "jigsaw/board/parts/JigsawPuzzlePieceHole.h"

namespace QmApp::JigsawCommon {

using namespace engine;

namespace {

constexpr float kShadowSinkSeconds = 0.2f;

int shadowOpacity(int pieceOpacity) { return pieceOpacity / 2; }

}  // namespace

// The record's meta must not be null. data_ is declared before sprite_ in the class, which lets
// the sprite be built from the data already moved in.
JigsawPuzzlePiece::JigsawPuzzlePiece(Schema::JigsawPieceDataSchema data)
    : data_(std::move(data)), sprite_(Sprite::create(data_.meta->image)) {
    setContentSize(sprite_->contentSize());
    setAnchor(kAnchorCentre);
    sprite_->setPosition(contentSize().centre());
    addChild(sprite_);
}

void JigsawPuzzlePiece::setLinkedHole(JigsawPuzzlePieceHole* hole) { linkedHole_ = hole; }

void JigsawPuzzlePiece::markFlippedPiece(bool flipped) {
    flipped_ = flipped;
    sprite_->setFlippedX(flipped);
    if (shadow_) shadow_->setFlippedX(flipped);
}

void JigsawPuzzlePiece::markComplete(bool complete) {
    complete_ = complete;
    setScale(finalScale_);
    markFlippedPiece(false);
    if (shadow_) std::exchange(shadow_, nullptr)->removeFromParent();
    setOpacity(kOpaque);
}

void JigsawPuzzlePiece::setHidden(bool hidden) {
    hidden_ = hidden;
    setOpacity(hidden ? 0 : kOpaque);
}

void JigsawPuzzlePiece::setOpacity(int opacity) {
    sprite_->setOpacity(opacity);
    if (shadow_) shadow_->setOpacity(shadowOpacity(opacity));
    Node::setOpacity(opacity);
}

void JigsawPuzzlePiece::setColor(Color color) { sprite_->setColor(color); }

void JigsawPuzzlePiece::fadeIn(float seconds) {
    sprite_->run(act::fadeIn(seconds));
    // Fading to full would leave the shadow darker than setOpacity() keeps it.
    if (shadow_) shadow_->run(act::fadeTo(seconds, shadowOpacity(kOpaque)));
}

void JigsawPuzzlePiece::fadeOut(float seconds) {
    sprite_->run(act::fadeOut(seconds));
    if (shadow_) shadow_->run(act::fadeOut(seconds));
}

void JigsawPuzzlePiece::fadeOutFadeIn(float seconds) {
    constexpr float kOutShare = 0.1f;
    sprite_->run(act::fadeOut(seconds));
    sprite_->run(act::sequence({act::fadeOut(kOutShare * seconds), act::fadeIn((1 - kOutShare) * seconds)}));
}

Vec2 JigsawPuzzlePiece::getNerestsPositionConstraint() const {
    return positionConstraints_.empty() ? position() : positionConstraints_.front();
}

/// The piece's own texture in half-transparent black, which needs no second image.
Sprite* JigsawPuzzlePiece::createSpriteShadow() const {
    Sprite* shadow = Sprite::create(sprite_->texture());
    shadow->setColor(kBlack);
    shadow->setOpacity(shadowOpacity(sprite_->opacity()));
    // The flag is needed because markFlippedPiece() can run before there is a shadow to mirror.
    shadow->setFlippedX(flipped_);
    return shadow;
}

void JigsawPuzzlePiece::showShadow(float offset) {
    const Vec2 centre = contentSize().centre();
    if (!shadow_) {
        shadow_ = createSpriteShadow();
        shadow_->setPosition(centre - Vec2{0, offset});
        addChild(shadow_, -1);
    }
    // Picking a piece up is instant; putting it down is gentle.
    const Vec2 target = centre + Vec2{offset, -offset};
    // The shadow's current x offset tells lifting from lowering. From 2.5 to 4.5 it jumps, and the
    // stop keeps an unfinished slide from dragging it back; from 4.5 to 0 it slides for 0.2
    // seconds. A new shadow starts at x offset 0, so a lift from rest jumps too.
    if (shadow_->position().x - centre.x < offset) {
        shadow_->stopAllActions();
        shadow_->setPosition(target);
    } else {
        shadow_->run(act::moveTo(kShadowSinkSeconds, target));
    }
}

}  // namespace QmApp::JigsawCommon
