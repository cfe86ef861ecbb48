#pragma once

#include "engine/scene/Node.h"

/// The game page's decorations and celebrations. None of them changes the state of play.
namespace QmApp::JigsawCommon {

/// Scatters drifting fireflies over the upper half of a background.
void addFireFlyAnimation(engine::Node* background);
/// Floats the points won up from a place on the layer.
void showScoreOnPieceDropToCorrectHole(engine::Node* layer, engine::Vec2 place, int points);
/// Swells the icon of a mine or a time bomb, and bursts it.
void addExplosionEffect(engine::Node* icon);
/// Lifts a piece a little and drops it off the screen.
void addTileFallingEffect(engine::Node* piece);
/// Stars that fall from the top of the window without end.
engine::Node* createRainEffect();

}  // namespace QmApp::JigsawCommon
