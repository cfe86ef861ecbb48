#include "storyapp/FlyoutBase.h"

#include <algorithm>

#include "controls/buttons/TouchableSprite.h"
#include "controls/dialogs/Flyout.h"
#include "controls/effects/NodeBuilders.h"
#include "engine/action/Actions.h"
#include "engine/app/Director.h"
#include "foundation/analytics/Instrumentation.h"
#include "foundation/resources/AudioManager.h"
#include "foundation/util/Geometry.h"
#include "storyapp/FlyoutParts.h"

namespace QmApp::StoryAppCommon {
namespace {

namespace act = engine::act;
namespace Utilities = Common::Utilities;
using Common::EventType;
using Common::TransitionUtils::kPanelTag;
using engine::ui::TouchEventType;

constexpr float kSettleSeconds = 0.4f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kPulseScale = 0.9f;
constexpr int kPulses = 16000;
constexpr float kJumpOutSeconds = 0.5f;

engine::Action pulse() {
    return act::repeat(act::sequence({act::scaleTo(kPulseSeconds, kPulseScale), act::scaleTo(kPulseSeconds, 1)}),
                       kPulses);
}

engine::Vec2 visibleCentre() { return Utilities::getVisibleOrigin() + Utilities::getVisibleSize().centre(); }

void playSwoosh() { Services::AudioManager::getInstance().playAudioFromId("swoosh"); }

void report(EventType type, const std::string& name) {
    Common::Instrumentation::getInstance().logEventWithName(type, name);
}

void swallowTouches(engine::Node& node, std::function<bool(const engine::Touch&)> onBegan) {
    auto* listener = node.listen<engine::TouchListener>();
    listener->swallows = true;
    listener->onBegan = std::move(onBegan);
}

bool isOpenPopUp(const engine::Node* node) {
    const auto* flyout = dynamic_cast<const FlyoutBase*>(node);
    return node->tag() == Controls::Flyout::kTag && !(flyout && flyout->isClosing());
}

}  // namespace

void FlyoutBase::setUp(std::string name, const std::string& backgroundImage, Veil veil,
                       Common::LayerTransitionEffect hideEffect) {
    flyoutName_ = std::move(name);
    hideEffect_ = hideEffect;
    veilOpacity_ = veil == Veil::Dark ? kDimOpacity : 0;
    flyoutSize_ = Utilities::getSpriteDimensions(backgroundImage);
    flyoutPosition_ = Utilities::getWinSize().centre();
    setFlyoutProperties();
    if (veil == Veil::Dark) setColor(engine::kBlack);
}

bool FlyoutBase::setFlyoutProperties() {
    setZ(engine::kTopZ);
    setTag(Controls::Flyout::kTag);
    setColor(engine::kWhite);
    setOpacity(veilOpacity_);
    swallowTouches(*this, [this](const engine::Touch& touch) { return onTouchBegan(touch); });
    listenToBackKey();

    hitPanel_ = engine::ColorLayer::create(engine::kTransparent, flyoutSize_);
    hitPanel_->setPlacedByAnchor(true);
    hitPanel_->setPosition(flyoutPosition_);
    addChild(hitPanel_);

    setPlacedByAnchor(true);
    setPosition(Utilities::getWinSize().centre());
    return true;
}

bool FlyoutBase::init() {
    if (!jsonPath_.empty()) return StoryUIBaseLayer::init();
    loadUiControls();
    if (!buttons_.empty()) setUpdating(true);
    return true;
}

void FlyoutBase::listenToBackKey() {
    // Bound to the node rather than to a priority, so that the topmost flyout hears the key first.
    auto* listener = listen<engine::KeyListener>();
    listener->onReleased = [this](engine::KeyEvent& event) {
        if (event.key != engine::Key::Back || isCovered()) return;
        event.stop();
        if (closesOnBackKey_) onBackKeyHandler();
    };
    backKeyListener_ = listener;
}

bool FlyoutBase::isCovered() const {
    const auto& siblings = parent()->children();
    const auto self = std::ranges::find_if(siblings, [this](const Node* node) { return node == this; });
    return std::any_of(std::next(self), siblings.end(), isOpenPopUp);
}

void FlyoutBase::removeBackKeyListeners() {
    if (backKeyListener_) backKeyListener_->remove();
}

bool FlyoutBase::onTouchBegan(const engine::Touch& touch) {
    if (!isOnPanel(touch)) hide();
    return true;
}

bool FlyoutBase::isOnPanel(const engine::Touch& touch) const { return hitPanel_->containsWorldPoint(touch.location); }

void FlyoutBase::show() {
    if (auto* scene = engine::Director::get().runningScene()) scene->addChild(this);
    report(EventType::ShowFlyout, flyoutName_);
}

void FlyoutBase::show(Common::LayerTransitionEffect effect) {
    if (auto* scene = engine::Director::get().runningScene()) {
        Common::TransitionUtils::AddLayerWithTransitionEffect(scene, this, effect, engine::kTopZ);
    }
    report(EventType::ShowFlyout, flyoutName_);
}

void FlyoutBase::onEnter() { playSwoosh(); }

void FlyoutBase::hide() {
    if (std::exchange(closing_, true)) return;
    engine::holdForFrame(this);
    removeBackKeyListeners();
    auto* shield = Node::create();
    swallowTouches(*shield, [](const engine::Touch&) { return true; });
    addChild(shield, engine::kTopZ);

    willHide();
    playSwoosh();
    Common::TransitionUtils::RemoveLayerWithTransitionEffect(this, hideEffect_);
    unscheduleAll();
    if (const auto callback = std::exchange(onHideCallback_, nullptr)) callback();
    report(EventType::HideFlyout, flyoutName_);
}

void FlyoutBase::hideThen(std::function<void()> action) {
    if (closing_) return;
    hide();
    runAfter(kJumpOutSeconds, std::move(action));
}

std::function<void()> FlyoutBase::unlessClosing(std::function<void()> action) {
    return engine::whileAlive(this, [this, action = std::move(action)] {
        if (!closing_ && action) action();
    });
}

Controls::div* FlyoutBase::addRootBox() { return addRootBox(Utilities::getVisibleSize()); }

Controls::div* FlyoutBase::addRootBox(engine::Size size) {
    auto* root = FlyoutParts::createBox(size);
    root->setTag(kPanelTag);
    root->setPosition(visibleCentre());
    addChild(root);
    return root;
}

Controls::TouchableSprite* FlyoutBase::createButton(const std::string& image, Controls::ClickCallback onClick) {
    return Controls::TouchableSprite::createJelly(image, whileOpen(std::move(onClick)));
}

Controls::TouchableSprite* FlyoutBase::createPulsingButton(const std::string& image, Controls::ClickCallback onClick) {
    auto* button = Controls::TouchableSprite::create(
        whileOpen(std::move(onClick)),
        [this](Node* sender, Node* node, TouchEventType type) { addJellyEffectToButtons(sender, node, type); }, true,
        Controls::SpriteTouchEffect::Jelly);
    button->setTexture(image);
    buttons_.emplace_back(button);
    return button;
}

Controls::ClickCallback FlyoutBase::whileOpen(Controls::ClickCallback onClick) {
    return [this, onClick = std::move(onClick)](Node* sender, TouchEventType) {
        if (!closing_) onClick(sender);
    };
}

void FlyoutBase::update(float) {
    const Node* panel = childByTag(kPanelTag);
    if (!panel || panel->position() != visibleCentre()) return;
    setUpdating(false);
    updateButtons();
}

void FlyoutBase::updateButtons() {
    for (Node* button : buttons_) addEffectToButtons(button);
}

void FlyoutBase::addEffectToButtons(Node* node) {
    node->stopAllActions();
    node->run(act::sequence({act::scaleTo(kSettleSeconds, 1), pulse()}));
}

void FlyoutBase::addJellyEffectToButtons(Node*, Node* node, TouchEventType) { node->run(pulse()); }

}  // namespace QmApp::StoryAppCommon
