/*
 * Runs a two-image switch from one press listener: a press shrinks it with a sound, a release
 * restores and flips it, and a cancelled touch only restores the scale, leaving the state and the
 * callback alone.
 */
#include "controls/buttons/ToggleButton.h"

#include "controls/buttons/Jelly.h"
#include "engine/ui/PressListener.h"
#include "foundation/resources/AudioManager.h"

namespace QmApp::Controls {
namespace {

constexpr float kPressedScale = 0.8f;

void playClick() { Services::AudioManager::getInstance().playAudioFromId(Jelly::kPressSound); }

}  // namespace

ToggleButton::ToggleButton(std::string onImage, std::string offImage, ClickCallback callback, bool isOn)
    : onImage_(std::move(onImage)), offImage_(std::move(offImage)), callback_(std::move(callback)), isOn_(isOn) {
    showState();
    auto* press = listen<engine::ui::PressListener>(*this);
    press->swallows = true;
    press->onPress = [this](const engine::Touch&) {
        playClick();
        setScale(kPressedScale);
        return true;
    };
    press->onCancel = [this](const engine::Touch&) { setScale(1); };
    press->onRelease = [this](const engine::Touch&) {
        setScale(1);
        playClick();
        // The flip and the new image come before the callback, so a callback that asks `isOn()`
        // gets the new state.
        isOn_ = !isOn_;
        showState();
        callback_(this);
    };
}

void ToggleButton::showState() { setTexture(isOn_ ? onImage_ : offImage_); }

}  // namespace QmApp::Controls
