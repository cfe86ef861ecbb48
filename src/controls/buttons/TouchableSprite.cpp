/*
 * Turns touches into clicks, with optional feedback. The constructor picks one set of handlers for
 * the press listener; those with an effect share `baseScale_`, the scale at rest that a press
 * records and a release, cancel or slide-off returns to. Clicks go through `clickHandler` and
 * slide-offs through `callPostClickCallback`; both read their callback when they fire, so it can
 * be set after construction.
 */
#include "controls/buttons/TouchableSprite.h"

#include <cmath>

#include "controls/buttons/Jelly.h"
#include "engine/action/Actions.h"
#include "engine/ui/PressListener.h"

namespace QmApp::Controls {

using engine::Touch;
using engine::ui::PressListener;
namespace act = engine::act;

namespace {

constexpr float kButtonPressedShare = 0.9f;
constexpr float kButtonSeconds = 0.1f;
// A finger that has gone this far sideways was scrolling.
constexpr float kButtonSlip = 5;

}  // namespace

TouchableSprite* TouchableSprite::createJelly(const std::string& image, ClickCallback onClick) {
    TouchableSprite* sprite = create(std::move(onClick), true, SpriteTouchEffect::Jelly);
    sprite->setTexture(image);
    return sprite;
}

TouchableSprite* TouchableSprite::create(ClickCallback onClick, bool swallow, SpriteTouchEffect effect) {
    return engine::make<TouchableSprite>(std::move(onClick), swallow, effect);
}

TouchableSprite* TouchableSprite::create(ClickCallback onClick, LeaveCallback onLeave, bool swallow,
                                         SpriteTouchEffect effect) {
    TouchableSprite* sprite = create(std::move(onClick), swallow, effect);
    // With the Normal effect no touch handler calls this one.
    sprite->leaveCallback_ = std::move(onLeave);
    return sprite;
}

TouchableSprite::TouchableSprite(ClickCallback onClick, bool swallow, SpriteTouchEffect effect)
    : clickCallback_(std::move(onClick)) {
    auto* press = listen<PressListener>(*this);
    press->swallows = swallow;
    if (effect == SpriteTouchEffect::Jelly) {
        addJellyEffect(*press);
    } else if (effect == SpriteTouchEffect::Button) {
        addButtonEffect(*press);
    } else {
        press->onRelease = [this](const Touch&) { clickHandler(); };
    }
}

void TouchableSprite::addButtonEffect(PressListener& press) {
    const auto restore = [this] {
        stopAllActions();
        run(act::scaleTo(kButtonSeconds, baseScale_));
    };
    press.onPress = [this](const Touch&) {
        // A running action means that the scale may be between two values, so the press is refused
        // rather than taken as the new base. From a base of 0.5 the sprite shrinks to 0.45.
        if (hasActions()) return false;
        baseScale_ = scale();
        run(act::scaleTo(kButtonSeconds, baseScale_ * kButtonPressedShare));
        return true;
    };
    press.onLeave = [this, restore] {
        restore();
        runAfter(kButtonSeconds, [this] { callPostClickCallback(); });
    };
    press.onCancel = [restore](const Touch&) { restore(); };
    press.onRelease = [this, &press, restore](const Touch& touch) {
        if (!press.isInside(touch)) return;
        // A finger that left and came back has already set off the restore in `onLeave`.
        if (!press.hasLeft()) restore();
        // Both points are taken in pressed space, and only the sideways distance counts: going
        // from x 10 to 14 still clicks, going to 15 does not.
        const float slip = press.toPressedSpace(touch.location).x - press.toPressedSpace(touch.start).x;
        if (std::abs(slip) < kButtonSlip) runAfter(Jelly::kClickDelay, [this] { clickHandler(); });
    };
}

void TouchableSprite::addJellyEffect(PressListener& press) {
    press.onPress = [this](const Touch&) {
        // A press during a wobble keeps the old base; a scale read halfway through would become
        // the one to recover to.
        if (!Jelly::isWobbling(*this)) baseScale_ = scale();
        setColor(engine::kGrey);
        Jelly::press(*this, baseScale_);
        return true;
    };
    press.onLeave = [this] {
        setColor(engine::kWhite);
        Jelly::recover(*this, baseScale_, [this] { callPostClickCallback(); });
    };
    press.onCancel = [this](const Touch&) {
        setColor(engine::kWhite);
        Jelly::recover(*this, baseScale_);
    };
    press.onRelease = [this, &press](const Touch& touch) {
        if (!press.isInside(touch)) return;
        if (!press.hasLeft()) {
            setColor(engine::kWhite);
            Jelly::release(*this, baseScale_);
        }
        runAfter(Jelly::kClickDelay, [this] { clickHandler(); });
    };
}

void TouchableSprite::setTexture(const std::string& path) {
    texturePath_ = path;
    // The qualified name matters: a plain call would come back to this override without end.
    Sprite::setTexture(path);
}

void TouchableSprite::callPostClickCallback() {
    if (leaveCallback_) leaveCallback_(this, this, engine::ui::TouchEventType::Ended);
}

}  // namespace QmApp::Controls
