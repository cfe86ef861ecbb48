/*
 * Builds the actions that change a node over time or call back. For a property, a factory joins an
 * Access, which reads and writes it, to a path that turns start value and progress into a new
 * value; Change reads the start in begin and writes the path's result in apply. Delays, callbacks
 * and free-form tweens share FreeTween, while FrameAnimation swaps the textures of a sprite. The
 * `To` actions have no undo and reverse to a copy of themselves; the `By` actions build their
 * opposite.
 */
#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"

namespace engine::act {
namespace {

// std::lerp is exact at both ends, which is what makes actions end on their target.
float mix(float from, float to, float t) { return std::lerp(from, to, t); }
Vec2 mix(Vec2 from, Vec2 to, float t) { return {mix(from.x, to.x, t), mix(from.y, to.y, t)}; }
// Rounds to the nearest: halfway from 0 to 255 is 127.5, which gives 128 where a plain cast would
// give 127.
int mix(int from, int to, float t) { return std::lround(mix(static_cast<float>(from), static_cast<float>(to), t)); }
Color mix(Color from, Color to, float t) {
    // Mixed as int and narrowed afterwards, so progress has to stay within 0 to 1, or a value
    // could wrap round in eight bits.
    const auto channel = [t](int a, int b) { return static_cast<std::uint8_t>(mix(a, b, t)); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

// Plain function pointers, which lambdas without captures convert to, let the tables below be
// constexpr.
template <class Value>
struct Access {
    Property property;
    Value (*read)(const Node&);
    void (*write)(Node&, Value);
};

constexpr Access<Vec2> kPosition{Property::Position, [](const Node& node) { return node.position(); },
                                 [](Node& node, Vec2 value) { node.setPosition(value); }};
// Both axes travel as one value, so a scale action sets the two together.
constexpr Access<Vec2> kScale{Property::Scale, [](const Node& node) { return Vec2(node.scaleX(), node.scaleY()); },
                              [](Node& node, Vec2 value) { node.setScale(value.x, value.y); }};
constexpr Access<float> kRotation{Property::Rotation, [](const Node& node) { return node.rotation(); },
                                  [](Node& node, float value) { node.setRotation(value); }};
constexpr Access<int> kOpacity{Property::Opacity, [](const Node& node) { return node.opacity(); },
                               [](Node& node, int value) { node.setOpacity(value); }};
constexpr Access<Color> kTint{Property::Tint, [](const Node& node) { return node.color(); },
                              [](Node& node, Color value) { node.setColor(value); }};

/// Changes one property along `path(start value, progress)`; `undo` makes its reverse, where it has one.
template <class Value, class Path>
class Change : public Tween {
public:
    Change(float seconds, const Access<Value>& access, Path path, std::function<Action()> undo)
        : Tween(seconds, access.property), access_(access), path_(path), undo_(std::move(undo)) {}

    std::unique_ptr<Step> clone() const override { return std::make_unique<Change>(*this); }
    // Clones the step because its owner, the Action that `undo_` returns, is a temporary and gone
    // after this statement.
    std::unique_ptr<Step> reversed() const override { return undo_ ? undo_().step().clone() : clone(); }

private:
    // Read when the action begins, not when it is made, so that a move inside a sequence starts
    // where the one before it left the node.
    void begin(Node& target) override { start_ = access_.read(target); }
    // Worked out from the fixed start each time and not added to the last value, so rounding does
    // not build up over the frames.
    void apply(Node& target, float progress) override { access_.write(target, path_(start_, progress)); }

    Access<Value> access_;
    Path path_;
    std::function<Action()> undo_;
    Value start_{};
};

template <class Value, class Path>
Action change(float seconds, const Access<Value>& access, Path path, std::function<Action()> undo = {}) {
    return Action{std::make_unique<Change<Value, Path>>(seconds, access, path, std::move(undo))};
}

template <class Value>
Action changeTo(float seconds, const Access<Value>& access, Value end) {
    return change(seconds, access, [end](Value start, float t) { return mix(start, end, t); });
}

// The undo is a function that runs only on reversal. Building the opposite at once would never
// finish, as each opposite has an opposite of its own.
template <class Value>
Action changeBy(float seconds, const Access<Value>& access, Value amount) {
    return change(
        seconds, access, [amount](Value start, float t) { return start + amount * t; },
        [=] { return changeBy(seconds, access, -amount); });
}

// A cubic Bézier point by repeated mixing: neighbours are mixed pairwise until one point is left.
// On one axis, 0, 4, 8, 8 at t = 0.5 give 2, 6, 8, then 4 and 7, then 5.5.
Vec2 onCurve(Vec2 from, Vec2 control1, Vec2 control2, Vec2 to, float t) {
    const Vec2 middle = mix(control1, control2, t);
    return mix(mix(mix(from, control1, t), middle, t), mix(middle, mix(control2, to, t), t), t);
}

class FreeTween : public Tween {
public:
    FreeTween(float seconds, std::function<void(Node&, float)> apply)
        : Tween(seconds, Property::Other), apply_(std::move(apply)) {}
    std::unique_ptr<Step> clone() const override { return std::make_unique<FreeTween>(*this); }

private:
    void apply(Node& target, float progress) override {
        // An empty function is a valid case: delay passes one to let time go by with no effect.
        if (apply_) apply_(target, progress);
    }

    std::function<void(Node&, float)> apply_;
};

class FrameAnimation : public Tween {
public:
    // The base is initialised before the members, so the size is read before the vector is moved
    // from.
    FrameAnimation(std::vector<Frame> frames, float secondsPerFrame, bool restore)
        : Tween(frames.size() * secondsPerFrame, Property::Other), frames_(std::move(frames)), restore_(restore) {}
    std::unique_ptr<Step> clone() const override { return std::make_unique<FrameAnimation>(*this); }

private:
    void begin(Node& target) override {
        // Forgotten at each start, so that a new run sets its first frame even if the last run
        // ended on the same index.
        shown_.reset();
        if (const auto* sprite = dynamic_cast<Sprite*>(&target)) {
            original_ = sprite->texture();
            originalRect_ = sprite->textureRect();
        }
    }

    void apply(Node& target, float progress) override {
        auto* sprite = dynamic_cast<Sprite*>(&target);
        if (!sprite || frames_.empty()) return;
        // Of 4 frames, progress 0.6 gives 2.4 and so index 2. Progress 1 would give 4, one past
        // the end, hence the limit.
        const size_t index = std::min(static_cast<size_t>(progress * frames_.size()), frames_.size() - 1);
        if (shown_ == index) return;
        shown_ = index;
        sprite->setTexture(frames_[index].imagePath);
        // A frame without a size keeps the rectangle that setTexture leaves.
        if (frames_[index].size != Size{}) sprite->setTextureRect({{}, frames_[index].size});
    }

    void finish(Node& target) override {
        auto* sprite = dynamic_cast<Sprite*>(&target);
        if (!sprite || !restore_) return;
        // Texture first and rectangle second, as in apply, so that the saved rectangle has the
        // last word.
        sprite->setTexture(original_);
        sprite->setTextureRect(originalRect_);
    }

    std::vector<Frame> frames_;
    bool restore_;
    std::optional<size_t> shown_;
    Ref<Texture> original_;
    Rect originalRect_;
};

}  // namespace

Action moveTo(float seconds, Vec2 position) { return changeTo(seconds, kPosition, position); }

Action moveBy(float seconds, Vec2 offset) { return changeBy(seconds, kPosition, offset); }

// The points are offsets from the start. The reverse sets out from the old end, so the controls
// swap places and are measured from there: on one axis, 2, 8, 10 becomes -2, -8, -10.
Action bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 offset) {
    return change(
        seconds, kPosition, [=](Vec2 start, float t) { return start + onCurve({}, control1, control2, offset, t); },
        [=] { return bezierBy(seconds, control2 - offset, control1 - offset, -offset); });
}

// Here the points are in the same coordinates as the node's position, and only the start is taken
// from the node.
Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 position) {
    return change(seconds, kPosition,
                  [=](Vec2 start, float t) { return onCurve(start, control1, control2, position, t); });
}

Action scaleTo(float seconds, float scale) { return scaleTo(seconds, scale, scale); }

Action scaleTo(float seconds, float scaleX, float scaleY) { return changeTo(seconds, kScale, Vec2{scaleX, scaleY}); }

// Multiplies both axes by a factor that grows from 1, so a factor of 2 stands at 1.5 halfway. The
// reverse uses 1 / factor; zero has no inverse, so its reverse leaves the scale as it is.
Action scaleBy(float seconds, float factor) {
    return change(
        seconds, kScale, [=](Vec2 start, float t) { return start * mix(1.f, factor, t); },
        [=] { return scaleBy(seconds, factor == 0 ? 1 : 1 / factor); });
}

// Turns the shorter way by replacing the start with an equal angle at most half a turn from the
// target. From 350 to 10 the difference of -340 has the remainder 20, so the path runs from -10 to
// 10 and ends on exactly the angle asked for.
Action rotateTo(float seconds, float degrees) {
    constexpr float kFullTurn = 360;
    return change(seconds, kRotation, [=](float start, float t) {
        return mix(degrees - std::remainder(degrees - start, kFullTurn), degrees, t);
    });
}

Action rotateBy(float seconds, float degrees) { return changeBy(seconds, kRotation, degrees); }

// Limited here, so the path stays within the valid range from any valid start.
Action fadeTo(float seconds, int opacity) { return changeTo(seconds, kOpacity, std::clamp(opacity, 0, kOpaque)); }

Action fadeIn(float seconds) { return fadeTo(seconds, kOpaque); }

Action fadeOut(float seconds) { return fadeTo(seconds, 0); }

Action tintTo(float seconds, Color color) { return changeTo(seconds, kTint, color); }

Action tween(float seconds, std::function<void(Node&, float)> apply) {
    return Action{std::make_unique<FreeTween>(seconds, std::move(apply))};
}

Action animate(std::vector<Frame> frames, float secondsPerFrame, bool restore) {
    return Action{std::make_unique<FrameAnimation>(std::move(frames), secondsPerFrame, restore)};
}

Action delay(float seconds) { return tween(seconds, nullptr); }

// A tween of no length, so in a sequence it takes no time from the parts after it. Clones copy the
// callback along with whatever it captured by value.
Action call(std::function<void()> callback) {
    if (!callback) return delay(0);
    return tween(0, [callback = std::move(callback)](Node&, float) { callback(); });
}

Action removeSelf() {
    // This happens while the node's timeline is advancing, which asks isLive before it goes on to
    // another entry.
    return tween(0, [](Node& target, float) { target.removeFromParent(); });
}

}  // namespace engine::act
