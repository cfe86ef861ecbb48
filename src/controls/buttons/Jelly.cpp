/*
 * Plays the button sounds and runs the wobble under one tag, so that a new wobble replaces the
 * last and isWobbling can find it.
 */
#include "controls/buttons/Jelly.h"

#include "engine/action/Actions.h"
#include "foundation/resources/AudioManager.h"

namespace QmApp::Controls::Jelly {
namespace {

namespace act = engine::act;

constexpr int kWobbleTag = 7301;
constexpr float kPressedShare = 0.8f;
constexpr float kSwingShare = 0.9f;
constexpr float kSwingSeconds = 0.1f;
constexpr float kSettleSeconds = 0.3f;

// Swings twice, then settles, in 0.7 seconds. For a base of 1, a press goes 0.8, 0.9, 0.8, 0.9,
// 0.8 and a recovery 1, 0.9, 1, 0.9, 1.
engine::Action wobble(float base, float rest) {
    const auto swing =
        act::sequence({act::scaleTo(kSwingSeconds, rest), act::scaleTo(kSwingSeconds, base * kSwingShare)});
    return act::sequence({swing, swing, act::scaleTo(kSettleSeconds, rest)});
}

}  // namespace

void press(engine::Node& node, float base) {
    Services::AudioManager::getInstance().playAudioFromId(kPressSound);
    node.stopAction(kWobbleTag);
    node.run(wobble(base, base * kPressedShare), kWobbleTag);
}

void recover(engine::Node& node, float base, std::function<void()> then) {
    node.stopAllActions();
    const engine::Action back = wobble(base, base);
    // The follow-up is part of the tagged sequence, so a press before the wobble ends cancels it.
    node.run(then ? act::sequence({back, act::call(std::move(then))}) : back, kWobbleTag);
}

void release(engine::Node& node, float base) {
    Services::AudioManager::getInstance().playAudioFromId(kReleaseSound);
    recover(node, base);
}

bool isWobbling(const engine::Node& node) { return node.hasAction(kWobbleTag); }

}  // namespace QmApp::Controls::Jelly
