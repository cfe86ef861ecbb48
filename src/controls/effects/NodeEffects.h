#pragma once

#include <string>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

/// Fades, repeating motions and small markers.
namespace QmApp::Common::Utilities {

/// The action tags of the hints, for `stopAction`. The zoom and the pulse share one.
inline constexpr int kZoomActionTag = 1925;
inline constexpr int kTiltActionTag = 1926;
/// The fades below skip a node with this tag, though not its children.
inline constexpr int kUnfadedTag = 10009;

/// These fade every descendant, but not the node; the first two take a second.
void FadeOut(engine::Node* node);
void FadeIn(engine::Node* node);
void fadeTo(engine::Node* node, float seconds, int opacity);
/// Dims the node itself at once.
void fadeTo(engine::Node* node);

/// These go on until they are stopped.
void pendulamEffect(engine::Node* node, float seconds = 1.5f, float degrees = 2);
void upDownEffect(engine::Node* node, float seconds, float distance);
void boxMotion(engine::Node* node);
void glowEffect(engine::Node* node);
void pulseEffect(engine::Node* node);

void showHintTilt(engine::Node* node);
void showHintZoom(engine::Node* node, int times);

/// A slow curve to the upper right and back, which bulges by `sway` above and below.
engine::Action createBoxPath(float sway);
/// For a sprite to run. `restoreFirstFrame` puts its own image back at the end.
engine::Action createAnimateFromFrameList(std::vector<engine::act::Frame> frames, float secondsPerFrame, int loops,
                                          bool restoreFirstFrame);

/// A short text in capitals that rises from the middle of the node and fades, in place of any earlier one.
void showFlyingMessageOnNode(engine::Node* node, std::string text);
/// Marks a position, to help with laying out.
void locatePosition(engine::Node* layer, engine::Vec2 position);
/// A tick for the kind "right"; for any other, a cross that fades away.
void renderRightWrongSprite(engine::Node* node, const std::string& kind);
void addHandHintToClickArea(engine::Node* node);

}  // namespace QmApp::Common::Utilities
