/*
 * Builds image buttons, bare or centred in a layer, and routes their clicks. Creation attaches a
 * ClickBehavior whose callback leads back to handleTouchEnded, which flips a toggle's image and
 * then calls the button's own callback or runs the action in its record. The factories that take a
 * callback pass an empty action, so with an empty callback their clicks do nothing more.
 */
#include "controls/buttons/QmButton.h"

#include "controls/buttons/ClickBehavior.h"
#include "foundation/data/IUITemplateData.h"
#include "foundation/util/Geometry.h"

namespace QmApp::Controls {

using engine::Layer;
using engine::Size;

namespace {

Layer* inLayer(QmButton* button, Size size) {
    Layer* layer = Layer::create();
    layer->setContentSize(size);
    button->setPosition(size.centre());
    layer->addChild(button);
    return layer;
}

Layer* fittedInLayer(QmButton* button, Size size) {
    // The scale goes on the button, while the layer keeps the requested size, so callers can lay
    // it out by that size.
    button->setScale(Common::Utilities::getScaleF(button->contentSize(), size));
    return inLayer(button, size);
}

}  // namespace

QmButton* QmButton::createButton(const std::string& name, const std::string& image, const std::string& action) {
    QmButton* button = create();
    button->setNormalImage(image);
    button->attachBehavior(name, action);
    return button;
}

QmButton* QmButton::createButton(const std::string& name, const std::string& image, const std::string& action,
                                 engine::Rect /*rect*/) {
    return createButton(name, image, action);
}

QmButton* QmButton::createButton(const std::string& name, const std::string& extraText, const std::string& title,
                                 const std::string& image, const std::string& action) {
    QmButton* button = createButton(name, image, action);
    // The record is there to write to because createButton has just attached it.
    ClickBehavior::recordOf(button)->extraText = extraText;
    if (!title.empty()) button->setTitleText(title);
    return button;
}

QmButton* QmButton::createToggleButton(const std::string& name, const std::string& normalImage,
                                       const std::string& pressedImage, const std::string& action, bool pressed) {
    QmButton* button = create();
    button->setNormalImage(pressed ? pressedImage : normalImage);
    // Marks the behaviour as immediate, which the other factories leave off.
    button->attachBehavior(name, action).setImmediate(true);
    button->setToggleButton(true);
    button->setNormalUrl(normalImage);
    button->setPressedUrl(pressedImage);
    // Must agree with the image chosen above. With pressed false the normal image shows and the
    // next click brings the pressed one; with true it is the other way round.
    button->setPressed(pressed);
    return button;
}

Layer* QmButton::createButtonWithLayer(const std::string& name, const std::string& image, Callback callback) {
    QmButton* button = createButton(name, image, {});
    button->onClick(std::move(callback));
    // The tag is what getButtonCore searches for; without it the button could not be found through
    // its layer.
    button->setTag(kCoreTag);
    return inLayer(button, button->contentSize());
}

Layer* QmButton::createButtonWithLayer(const std::string& name, const std::string& image, Callback callback,
                                       Size size) {
    QmButton* button = createButton(name, image, {});
    button->onClick(std::move(callback));
    return fittedInLayer(button, size);
}

Layer* QmButton::createButtonWithLayer(const std::string& name, const std::string& image, const std::string& action) {
    QmButton* button = createButton(name, image, action);
    return inLayer(button, button->contentSize());
}

Layer* QmButton::createButtonWithLayer(const std::string& name, const std::string& image, const std::string& action,
                                       Size size) {
    return fittedInLayer(createButton(name, image, action), size);
}

Layer* QmButton::createButtonWithSoundEffect(const std::string& name, const std::string& extraText,
                                             const std::string& title, const std::string& image, Callback callback,
                                             Size size) {
    QmButton* button = createButton(name, extraText, title, image, {});
    button->onClick(std::move(callback));
    button->setTag(kCoreTag);
    return inLayer(button, size);
}

// Null if no child has the tag or the tagged child is not a QmButton. The layer itself must not be
// null.
QmButton* QmButton::getButtonCore(const Node* layer) { return dynamic_cast<QmButton*>(layer->childByTag(kCoreTag)); }

ClickBehavior& QmButton::attachBehavior(const std::string& name, const std::string& action) {
    ClickBehavior* behavior = ClickBehavior::attachTo(this, name, action);
    // Takes the behaviour's single callback slot, so it no longer runs the click target itself;
    // handleTouchEnded has to do that. Callers should set their callback on the button, since
    // setting one on the behaviour would bypass toggling.
    behavior->onClick([this](Node* sender) { handleTouchEnded(sender); });
    return *behavior;
}

void QmButton::toggleState() {
    if (!isToggle_) return;
    // Both paths must be set before a toggle is clicked. The flag names the image to show next, so
    // it flips after use.
    setNormalImage(nextShowsPressed_ ? pressedUrl_ : normalUrl_);
    nextShowsPressed_ = !nextShowsPressed_;
}

void QmButton::handleTouchEnded(Node* sender) {
    // The image changes before the callback or action runs, so either finds the button in its new
    // look.
    toggleState();
    // Runs a copy, so the callback may set another one on the button.
    if (const auto callback = callback_) return callback(this);
    ClickBehavior::runClickTarget(sender);
}

}  // namespace QmApp::Controls
