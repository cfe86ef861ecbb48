/*
 * Lays an editable field over a picture and turns taps into keyboard focus. A touch goes from the
 * listener through onTouchBegan and onTouchEnded to onClickTrackNode, which opens or closes
 * editing according to whether the field was hit. Blinking starts with editing and is stopped by
 * the field's editing-ended callback, so closing the keyboard needs no further step.
 */
#include "controls/TextFieldNode.h"

#include <cmath>

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/PressListener.h"

namespace QmApp::Controls {

using engine::Rect;
using engine::Touch;
namespace act = engine::act;

namespace {

constexpr char kFont[] = "fonts/Thonburi.ttf";
// Dark enough to read on a white box.
constexpr engine::Color kInk{0, 102, 68};
// Leaves a margin inside the picture: a 200 by 40 background gets a field of 180 by 38.
constexpr engine::Vec2 kFieldShare{0.9f, 0.95f};
constexpr float kTapSlip = 5;
constexpr float kBlinkSeconds = 0.5f;

}  // namespace

TextFieldNode::TextFieldNode(const std::string& placeholder, float fontSize, const std::string& backgroundImage)
    : placeholder_(placeholder) {
    background_ = engine::Sprite::create(backgroundImage);
    Node::setContentSize(background_->contentSize());
    background_->setPosition(contentSize().centre());
    addChild(background_);

    field_ = engine::ui::TextField::create(placeholder, engine::Font::file(kFont, fontSize),
                                           {width() * kFieldShare.x, height() * kFieldShare.y});
    field_->setTextColor(kInk);
    field_->setPosition(contentSize().centre());
    field_->setOnEditingEnded([background = background_] {
        // A fade can be cut off halfway, so the box has to be made opaque again.
        background->stopAllActions();
        background->setOpacity(engine::kOpaque);
    });
    addChild(field_);

    auto* touches = listen<engine::TouchListener>();
    touches->onBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
    touches->onEnded = [this](const Touch& touch) { onTouchEnded(touch); };
}

void TextFieldNode::showWarning() { field_->setTextColor(engine::kRed); }

void TextFieldNode::attachTextBoxWithIME() {
    field_->beginEditing();
    field_->setTextColor(kInk);
    // The box blinks rather than the text, which must stay readable while it is typed.
    background_->stopAllActions();
    background_->run(act::forever(act::sequence({act::fadeOut(kBlinkSeconds), act::fadeIn(kBlinkSeconds)})));
}

// The position is not tested, because a tap outside the box must also reach onTouchEnded to close
// the keyboard.
bool TextFieldNode::onTouchBegan(const Touch&) { return isShown(); }

void TextFieldNode::onTouchEnded(const Touch& touch) {
    const engine::Vec2 slip = touch.location - touch.start;
    // Measured on each axis: a slip of (5, 5) is still a tap, while (6, 0) is a drag and leaves
    // the keyboard as it is.
    if (std::abs(slip.x) > kTapSlip || std::abs(slip.y) > kTapSlip) return;
    onClickTrackNode(engine::ui::isTouched(*field_, touch.location));
}

void TextFieldNode::onClickTrackNode(bool hit) { hit ? attachTextBoxWithIME() : detachTextBoxFromIME(); }

Rect TextFieldNode::getRect(const Node* node) {
    return {node->position() - node->contentSize().centre(), node->contentSize()};
}

void TextFieldNode::keyboardWillShow(Rect keyboard) {
    // The keyboard arrives in world space and the field's rectangle is in this node's space, so
    // one must be converted before they are compared.
    const Rect covered = toWorldTransform().inverse().apply(keyboard);
    const Rect field = getRect(field_);
    if (!field.intersects(covered)) return;
    // With the keyboard's top at 120 and the field's bottom at 90, picture and field both rise by
    // 30. The node itself stays put.
    for (const auto& child : children()) child->setY(child->position().y + covered.maxY() - field.minY());
}

}  // namespace QmApp::Controls
