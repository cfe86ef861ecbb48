#pragma once

#include "engine/action/Action.h"
#include "engine/core/Geometry.h"

namespace QmApp::Common {

/// Jolts its target about at random, by up to the strength each way, and puts it back at the end.
class ShakeAction : public engine::Tween {
public:
    static engine::Action actionWithDuration(float seconds, float strengthX, float strengthY);
    static engine::Action actionWithDuration(float seconds, float strength);
    ShakeAction(float seconds, engine::Vec2 strength);

    std::unique_ptr<Step> clone() const override;

private:
    void begin(engine::Node& target) override;
    void apply(engine::Node& target, float progress) override;
    void finish(engine::Node& target) override;

    engine::Vec2 strength_;
    engine::Vec2 restingPlace_;
};

}  // namespace QmApp::Common
