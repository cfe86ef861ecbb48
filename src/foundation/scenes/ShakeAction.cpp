/*
 * Shakes a node by placing it at a fresh random offset on each step of a tween. `begin` stores the
 * position that `apply` measures from and `finish` restores, so it has to run before both.
 */
#include "foundation/scenes/ShakeAction.h"

#include "engine/scene/Node.h"
#include "foundation/util/Random.h"

namespace QmApp::Common {

engine::Action ShakeAction::actionWithDuration(float seconds, float strengthX, float strengthY) {
    return engine::Action{std::make_unique<ShakeAction>(seconds, engine::Vec2{strengthX, strengthY})};
}

engine::Action ShakeAction::actionWithDuration(float seconds, float strength) {
    return actionWithDuration(seconds, strength, strength);
}

ShakeAction::ShakeAction(float seconds, engine::Vec2 strength)
    : Tween(seconds, engine::Property::Position), strength_(strength) {}

std::unique_ptr<engine::Step> ShakeAction::clone() const { return std::make_unique<ShakeAction>(*this); }

void ShakeAction::begin(engine::Node& target) { restingPlace_ = target.position(); }

void ShakeAction::apply(engine::Node& target, float) {
    const engine::Vec2 offset{fgRangeRand(-strength_.x, strength_.x), fgRangeRand(-strength_.y, strength_.y)};
    // The offset is added to the stored place and not to the current one, so the jolts do not add
    // up: with strength 5 and a resting x of 100, x stays between 95 and 105.
    target.setPosition(restingPlace_ + offset);
}

void ShakeAction::finish(engine::Node& target) { target.setPosition(restingPlace_); }

}  // namespace QmApp::Common
