#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

/// The stock actions:
///     node->run(act::sequence({act::delay(0.2f), act::fadeOut(0.4f), act::removeSelf()}));
/// Each ends exactly on its target value, and starts from the value the node has when its turn comes.
namespace engine::act {

Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 offset);
/// Along a cubic curve; all three points count from where the node starts.
Action bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 offset);
/// Along a cubic curve given in the parent's space.
Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 position);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action scaleBy(float seconds, float factor);
/// Takes the shorter way round.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);
/// Calls `apply` with the target and a progress from 0 to 1.
Action tween(float seconds, std::function<void(Node&, float)> apply);

/// One image of a frame animation; a size of zero shows the whole image.
struct Frame {
    std::string imagePath;
    Size size;
};
/// Shows each frame once on a sprite; repeat it for loops. `restore` puts the sprite's own image back at the end.
Action animate(std::vector<Frame> frames, float secondsPerFrame, bool restore = false);

Action delay(float seconds);
Action call(std::function<void()> callback);
/// Removes the node from its parent, with clean-up.
Action removeSelf();

/// One after another; time left over from one step goes to the next.
Action sequence(std::vector<Action> actions);
/// All at once; ends with the longest.
Action together(std::vector<Action> actions);
Action repeat(Action action, int times);
Action forever(Action action);
/// Slow at both ends; a rate of 1 is even.
Action easeInOut(Action action, float rate);

}  // namespace engine::act
