#pragma once

#include <string>

namespace engine {
class Node;
}

/// The animations that page data can name for a node. The modes "once" and "onclick" play one cycle, "loop" never
/// ends, and any other plays `count` cycles.
namespace QmApp::Common::Animations {

inline constexpr char vibrateAnimation[] = "vibrate_animation";
inline constexpr char oscillateAnimation[] = "oscilate_animation";
inline constexpr char rotateAnimation[] = "rotate_animation";
inline constexpr char hopAnimation[] = "hop_animation";
inline constexpr char boxAnimation[] = "box_animation";
inline constexpr char floatAnimation[] = "float_animation";
inline constexpr char pulseAnimation[] = "pulse_animation";
inline constexpr char swingAnimation[] = "swing_animation";

/// An unknown name starts nothing.
void createAnimation(engine::Node* node, const std::string& name, const std::string& mode, int count);

void vibrateAnimationFunc(engine::Node* node, const std::string& mode, int count);
void oscillateAnimationFunc(engine::Node* node, const std::string& mode, int count);
void rotateAnimationFunc(engine::Node* node, const std::string& mode, int count);
void hopAnimationFunc(engine::Node* node, const std::string& mode, int count);
void boxAnimationFunc(engine::Node* node, const std::string& mode, int count);
void pulseAnimationFunc(engine::Node* node, const std::string& mode, int count);
void swingAnimationFunc(engine::Node* node, const std::string& mode, int count);
/// Leaves the node still.
inline void floatAnimationFunc(engine::Node* /*node*/, const std::string& /*mode*/, int /*count*/) {}

}  // namespace QmApp::Common::Animations
