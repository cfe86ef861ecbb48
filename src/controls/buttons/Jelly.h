#pragma once

#include <functional>

#include "engine/scene/Node.h"

/// The sounds and the wobble of a jelly button whose scale at rest is `base`.
namespace QmApp::Controls::Jelly {

inline constexpr char kPressSound[] = "button_pressed";
inline constexpr char kReleaseSound[] = "button_release";
/// A click waits this long, so that the release can be seen first.
inline constexpr float kClickDelay = 0.2f;

/// Sounds, and wobbles down to rest smaller.
void press(engine::Node& node, float base);
/// Stops the node's actions and wobbles back, silently.
void recover(engine::Node& node, float base, std::function<void()> then = {});
/// Sounds and recovers.
void release(engine::Node& node, float base);
bool isWobbling(const engine::Node& node);

}  // namespace QmApp::Controls::Jelly
