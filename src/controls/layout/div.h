#pragma once

#include "engine/scene/Node.h"

namespace engine {
class ColorLayer;
namespace ui {
class PressListener;
}
}  // namespace engine

namespace QmApp::Controls {

/// A box, anchored at its centre, that packs children inwards from its edges and can act as one big button.
/// Write `Controls::div`: the bare name is also a function of the C library.
///
/// Packing anchors the child at its centre and adds it with the z it has. Give the box its size and paddings first.
class div : public engine::Node {
public:
    static div* create(engine::Size size = {}) { return engine::make<div>(size); }
    /// A spacer.
    static div* createDummyDiv(engine::Size size) { return create(size); }
    explicit div(engine::Size size = {});

    float getPaddingLeft() const { return padding_.left; }
    float getPaddingRight() const { return padding_.right; }
    float getPaddingTop() const { return padding_.top; }
    float getPaddingBottom() const { return padding_.bottom; }
    void setPaddingLeft(float padding) { padding_.left = padding; }
    void setPaddingRight(float padding) { padding_.right = padding; }
    void setPaddingTop(float padding) { padding_.top = padding; }
    void setPaddingBottom(float padding) { padding_.bottom = padding; }
    void setPadding(float top, float right, float bottom, float left) { padding_ = {top, right, bottom, left}; }
    /// The gap after each child that is packed across, and after each that is packed up or down.
    void setItemMargin(float x, float y) { itemMargin_ = {x, y}; }

    /// These two measure the child with its scale; all the others measure it without.
    void addChildToLeft(Node* child, int downOffset = 0);
    void addChildToLeftBottom(Node* child);
    void addChildToRight(Node* child, int downOffset = 0);
    void addChildToRightBottom(Node* child);
    void addChildToTop(Node* child);
    void addChildToBottom(Node* child);
    /// These three use up no space. The last two ignore the paddings.
    void addChildInCenter(Node* child);
    void addChildToTopRightCorner(Node* child);
    void setBackground(Node* background);

    /// A flat opaque background, of the size that the box has at the first call.
    void setColor(engine::Color color) override;
    /// Forgets the used space, the paddings, the gaps and the flat background. The children stay.
    void reset();

    /// Makes the box a swallowing jelly button, which wobbles between the scales 0.8 and 1 and calls back 0.2 s after
    /// a release inside. An empty callback ends that.
    void onClick(std::function<void()> callback);
    void pauseClickProcessing();
    void resumeClickProcessing();
    /// Plain presses in place of the jelly: no feedback, and any release calls back at once.
    void enableTouchBehavior();
    void clickHandler();

private:
    struct Edges {
        float top = 0;
        float right = 0;
        float bottom = 0;
        float left = 0;
    };

    engine::Vec2 paddedCentre() const;
    float takeFromLeft(float width);
    float takeFromRight(float width);
    void pack(Node* child, engine::Vec2 position);
    engine::ui::PressListener* listenForPresses();

    Edges used_;
    Edges padding_;
    engine::Vec2 itemMargin_;
    std::function<void()> clickCallback_;
    engine::Weak<engine::ColorLayer> background_;
    engine::Weak<engine::ui::PressListener> listener_;
};

}  // namespace QmApp::Controls
