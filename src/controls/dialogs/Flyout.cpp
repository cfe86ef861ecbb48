/*
 * Builds a modal dialog on a band, shows it in the running scene and logs its events to analytics.
 * The constructor lays out the band and the labels, and `create` adds the two usual buttons.
 * `show` attaches the dialog and its back key listener; a tap off the band, the back key and an
 * answer all end in `hide`, which undoes both. A button passes through `answer` first, which logs
 * the choice and runs the callback.
 */
#include "controls/dialogs/Flyout.h"

#include <algorithm>
#include <cmath>

#include "controls/ColorPicker.h"
#include "controls/dialogs/Button.h"
#include "controls/layout/QmLabel.h"
#include "engine/app/Director.h"
#include "engine/scene/ShapeNode.h"
#include "foundation/analytics/Instrumentation.h"
#include "foundation/resources/ResourceLoader.h"
#include "foundation/util/Colors.h"
#include "foundation/util/Geometry.h"
#include "foundation/util/Input.h"

namespace QmApp::Controls {

using Common::EventType;
using engine::ui::MenuItem;
namespace Utilities = Common::Utilities;

namespace {

constexpr float kBandHeight = 100;
constexpr float kIndent = 50;
constexpr float kTitleGap = 10;
constexpr float kMenuY = 20;
constexpr float kTitleSize = 10;
constexpr float kTextSize = 9;
// Button sizes were chosen on a screen 960 wide.
constexpr float kButtonScale = Utilities::kDesignSize.width / 960;
// Ahead of every pop-up that a dialog can open over.
constexpr int kBackKeyPriority = -1;

float leftEdge() { return Utilities::getVisibleOrigin().x + kIndent; }

/// A coloured line along both edges of the band, and a soft shadow beneath it.
engine::Node* createTrim(float width) {
    constexpr float kLine = 3;
    constexpr int kShadowSteps = 6;
    constexpr engine::Color kShadowStep = engine::kBlack.withAlpha(12);
    auto* trim = engine::ShapeNode::create();
    // Each rectangle hangs from the lower line and reaches one unit further than the last, so six
    // faint layers overlap next to the line and one is left at the far edge.
    for (int depth = 1; depth <= kShadowSteps; ++depth)
        trim->addRectangle({0, -kLine - depth, width, depth}, kShadowStep);
    for (float y : {-kLine, kBandHeight})
        trim->addRectangle({0, y, width, kLine}, Utilities::parseHexColor(ColorPicker::CYAN));
    return trim;
}

}  // namespace

Flyout* Flyout::create(std::string name, const std::string& title, const std::string& message, Callback accept,
                       Callback reject) {
    auto* flyout = engine::make<Flyout>(std::move(name), title, message, std::move(accept), std::move(reject));
    // Done here and not in the constructor, so a derived dialog starts without these buttons and
    // can add its own.
    flyout->createMenu();
    return flyout;
}

Flyout::Flyout(std::string name, const std::string& title, const std::string& message, Callback accept, Callback reject)
    : flyoutName_(std::move(name)),
      accept_(std::move(accept)),
      reject_(std::move(reject)),
      band_(ColorLayer::create(engine::kWhite, {width(), kBandHeight})) {
    setTag(kTag);
    band_->setY((height() - kBandHeight) / 2);
    band_->addChild(createTrim(width()));
    addChild(band_);
    setTitle(title);
    setMsg(message);

    auto* touches = listen<engine::TouchListener>();
    touches->swallows = true;
    touches->onBegan = [this](const engine::Touch& touch) { return onTouchBegan(touch); };
}

bool Flyout::onTouchBegan(const engine::Touch& touch) {
    if (!band_->containsWorldPoint(touch.location)) hide();
    // Claims the touch in either case, so that it does not pass through to what lies beneath.
    return true;
}

void Flyout::setTitle(const std::string& text) {
    titleLabel_ = QmLabel::createBoldTextLabel(text, kTitleSize);
    // Labels are placed by their lower-left corner, so a title 12 high sits at y 78 in the band of
    // 100.
    addLabel(titleLabel_, kBandHeight - titleLabel_->height() - kTitleGap);
}

void Flyout::setMsg(const std::string& text) {
    messageLabel_ = QmLabel::createTextLabel(text, kTextSize);
    addLabel(messageLabel_, kBandHeight / 2);
}

void Flyout::addLabel(engine::Label* label, float y) {
    label->setMaxWidth(Utilities::getVisibleSize().width - kIndent - kButtonGap);
    label->setColor(engine::kBlack);
    label->setAnchor({});
    label->setPosition({leftEdge(), y});
    band_->addChild(label);
}

MenuItem* Flyout::createButton(const std::string& text, float x, float fontSize, const std::string& pressedColor,
                               Callback callback) {
    // Estimates the width from the number of bytes, not from the glyphs. With a design 480 wide,
    // 20 bytes at size 9 would give 90, while 2 bytes would give 9 and leave the button at the
    // default 45.
    const float textWidth = std::floor(fontSize * kButtonScale * static_cast<float>(text.size()));
    const engine::Size size{std::max(Button::kDefaultSize.width, textWidth), Button::kDefaultSize.height};
    const auto face = [&](engine::Color background) {
        Button* button = Button::create();
        button->setTitle(text, fontSize, size, engine::kBlack, background);
        return button;
    };
    MenuItem* item = MenuItem::create(face(Button::kDefaultColor), face(Utilities::parseHexColor(pressedColor)),
                                      std::move(callback));
    item->setAnchor({});
    item->setX(x);
    return item;
}

void Flyout::createMenu() {
    MenuItem* ok = createButton(Utilities::localized("message_ok"), 0, kTextSize, kPressedColor,
                                [this](Node* sender) { onAccept(sender); });
    MenuItem* cancel = createButton(Utilities::localized("message_cancel"), ok->width() + kButtonGap, kTextSize,
                                    kPressedColor, [this](Node* sender) { onReject(sender); });
    addMenu({ok, cancel});
}

void Flyout::addMenu(const std::vector<MenuItem*>& items) {
    FlyoutMenu* menu = FlyoutMenu::create();
    for (MenuItem* item : items) menu->addChild(item);
    // The last item sets the width, so the items must run from left to right and the list must not
    // be empty. Two buttons of 45 with the gap of 10 make 100.
    menu->setContentSize({items.back()->boundingBox().maxX(), items.back()->height()});
    menu->setPosition({leftEdge(), kMenuY});
    band_->addChild(menu);
}

void Flyout::show() {
    engine::Scene* scene = engine::Director::get().runningScene();
    if (!scene || parent()) return;
    log(EventType::ShowFlyout);
    // Of two open dialogs the upper one closes first.
    const auto beneath = static_cast<int>(std::ranges::count(scene->children(), kTag, &Node::tag));
    backKey_ = Utilities::addBackKeyListeners(
        this, [this] { onBackKeyHandler(); }, kBackKeyPriority - beneath);
    scene->addChild(this);
}

void Flyout::hide() {
    // A dialog that is not in a scene stops here, so a repeated call logs nothing.
    if (!parent()) return;
    log(EventType::HideFlyout);
    backKey_.reset();
    removeFromParent();
}

void Flyout::answer(EventType event, const Callback& callback, Node* sender) {
    log(event);
    // The dialog is still in the scene while the callback runs, so another one shown from there
    // counts it as beneath.
    if (callback) callback(sender);
    hide();
}

void Flyout::log(EventType event) const { Common::Instrumentation::getInstance().logEventWithName(event, flyoutName_); }

// The base constructor adds no menu, so this OK button stands alone. It goes through `onReject`
// with an empty callback: it logs a rejection and closes the dialog.
SimpleMessageFlyout::SimpleMessageFlyout()
    : Flyout("SimpleMessageFlyout", "Simple message flyout dummy title.", "Simple message flyout dummy message.", {},
             {}) {
    constexpr float kUnscaledTextSize = 14;
    addMenu({createButton(Utilities::localized("message_ok"), 0, std::floor(kButtonScale * kUnscaledTextSize),
                          kPressedColor, [this](Node* sender) { okButtonClickHandler(sender); })});
}

}  // namespace QmApp::Controls
