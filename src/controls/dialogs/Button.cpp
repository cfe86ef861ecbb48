/*
 * Draws a dialog button as a tinted rectangle with a label as its child and a lip painted below
 * it. The label's width limit and its place both come from the current size, so the size has to be
 * set before the title.
 */
#include "controls/dialogs/Button.h"

#include "controls/layout/QmLabel.h"
#include "engine/draw/Canvas.h"

namespace QmApp::Controls {
namespace {

constexpr float kTitleInset = 2;
constexpr float kLipHeight = 2;
constexpr engine::Color kLipShade{190, 190, 190};

}  // namespace

void Button::init(engine::Size size, engine::Color color) {
    setTextureRect({{}, size});
    setColor(color);
}

void Button::setTitle(const std::string& text, float fontSize, engine::Color textColor) {
    title_ = text;
    engine::Label* label = QmLabel::createTextLabel(text, fontSize);
    label->setMaxWidth(width() - 2 * kTitleInset);
    label->setColor(textColor);
    label->setPosition(contentSize().centre());
    // Clears the former title, or two labels would overlap.
    removeAllChildren();
    addChild(label);
}

void Button::setTitle(const std::string& text, float fontSize, engine::Size size, engine::Color textColor,
                      engine::Color background) {
    init(size, background);
    setTitle(text, fontSize, textColor);
}

void Button::draw(engine::Canvas& canvas) {
    Sprite::draw(canvas);
    // A white face is meant to merge with the dialog.
    if (color() == engine::kWhite) return;
    // The lip spans y -2 to 0, below the sprite's own rectangle, so it adds nothing to the height.
    const engine::Vertex lip[] = {{{0, -kLipHeight}, kLipShade},
                                  {{width(), -kLipHeight}, kLipShade},
                                  {{width(), 0}, kLipShade},
                                  {{0, 0}, kLipShade}};
    canvas.drawPolygon(lip, nullptr);
}

}  // namespace QmApp::Controls
