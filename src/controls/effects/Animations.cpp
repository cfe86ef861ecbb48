/*
 * Starts an animation on a node from its name. `createAnimation` finds the name in a table and
 * calls the matching function, which builds one cycle and hands it to `play`; the mode is looked
 * at there and nowhere else. Some cycles use absolute targets and others relative steps, which
 * decides where the node ends up.
 */
#include "controls/effects/Animations.h"

#include "controls/effects/NodeEffects.h"
#include "foundation/util/Geometry.h"

namespace QmApp::Common::Animations {

using engine::Action;
using engine::Node;
using engine::Vec2;
namespace act = engine::act;

namespace {

void play(Node* node, Action cycle, const std::string& mode, int count) {
    if (mode == "loop") {
        node->run(act::forever(std::move(cycle)));
    } else {
        // "onclick" does not wait for a tap here: the cycle starts at once, as for "once". Both
        // ignore the count.
        node->run(act::repeat(std::move(cycle), mode == "once" || mode == "onclick" ? 1 : count));
    }
}

// One cycle holds the movement two times over, so a hop with a count of 3 makes six hops.
Action twice(Action there, Action back) { return act::repeat(act::sequence({std::move(there), std::move(back)}), 2); }

/// To one side, across to the other in twice the time, and back to the middle.
template <class Value>
Action sway(Action (*go)(float, Value), float seconds, Value middle, Value reach) {
    // The crossing covers double the distance, so double the time keeps the speed even. Both
    // values must have one type for the template, hence 0.f and not 0 in the tilt below.
    return act::sequence({go(seconds, middle - reach), go(2 * seconds, middle + reach), go(seconds, middle)});
}

constexpr float kQuick = 0.2f;
constexpr float kGentle = 0.5f;
constexpr float kTilt = 30;

}  // namespace

void createAnimation(Node* node, const std::string& name, const std::string& mode, int count) {
    struct Entry {
        const char* name;
        void (*start)(Node*, const std::string&, int);
    };
    // A new animation needs a name in the header, a function of this signature and a row here.
    static constexpr Entry kCatalogue[] = {
        {vibrateAnimation, vibrateAnimationFunc}, {oscillateAnimation, oscillateAnimationFunc},
        {rotateAnimation, rotateAnimationFunc},   {hopAnimation, hopAnimationFunc},
        {boxAnimation, boxAnimationFunc},         {floatAnimation, floatAnimationFunc},
        {pulseAnimation, pulseAnimationFunc},     {swingAnimation, swingAnimationFunc},
    };
    for (const Entry& entry : kCatalogue) {
        if (name == entry.name) entry.start(node, mode, count);
    }
}

void vibrateAnimationFunc(Node* node, const std::string& mode, int count) {
    constexpr Vec2 kReach{2, 0};
    // The position is read once, at the start, and returned to: from x 100 the node goes to 98,
    // 102 and 100 in 0.8 s. Started on a node that is off its place, it takes that place as the
    // middle.
    play(node, sway(act::moveTo, kQuick, node->position(), kReach), mode, count);
}

void oscillateAnimationFunc(Node* node, const std::string& mode, int count) {
    // Ends upright whatever the tilt at the start.
    play(node, sway(act::rotateTo, kGentle, 0.f, kTilt), mode, count);
}

void rotateAnimationFunc(Node* node, const std::string& mode, int count) {
    constexpr float kTurnSeconds = 5;
    constexpr float kFullTurn = 360;
    play(node, act::rotateBy(kTurnSeconds, -kFullTurn), mode, count);
}

void hopAnimationFunc(Node* node, const std::string& mode, int count) {
    constexpr Vec2 kHop{0, 10};
    play(node, twice(act::moveBy(kGentle, kHop), act::moveBy(kGentle, -kHop)), mode, count);
}

void boxAnimationFunc(Node* node, const std::string& mode, int count) {
    // The path's random length is drawn once, so every round of a loop takes the same time.
    play(node, Utilities::createBoxPath(Utilities::getWinSize().height / 4), mode, count);
}

void pulseAnimationFunc(Node* node, const std::string& mode, int count) {
    constexpr float kShrunk = 0.9f;
    // Absolute scales: each cycle ends at 1, even for a node that began at another scale.
    play(node, twice(act::scaleTo(kQuick, kShrunk), act::scaleTo(kQuick, 1)), mode, count);
}

void swingAnimationFunc(Node* node, const std::string& mode, int count) {
    play(node, twice(act::rotateBy(kQuick, -kTilt), act::rotateBy(kQuick, kTilt)), mode, count);
}

}  // namespace QmApp::Common::Animations
