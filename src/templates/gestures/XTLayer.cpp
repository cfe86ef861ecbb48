/*
 * Turns the begin, move, end and cancel events of one listener into gesture hooks. Touch-down
 * records the time and place, a large enough step sets moved_, and lifting is judged as a swipe, a
 * long tap or a counted tap. Counted taps are settled later by a timer, which reads what
 * tapCount_, moved_ and endLocation_ hold by then. An override of the onTouches handlers must call
 * these versions to keep the gestures working.
 */
#include "templates/gestures/XTLayer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/action/Actions.h"
#include "engine/app/View.h"
#include "foundation/util/Numbers.h"

namespace QmApp::Controls {
namespace {

using engine::Touches;
using engine::Vec2;
using Direction = XTLayer::XTTouchDirection;

constexpr float kSwipeShareOfWindow = 0.3f;
constexpr std::int64_t kSwipeLimitMillis = 500;
constexpr std::int64_t kLongTapMillis = 2000;
constexpr float kTapGroupSeconds = 0.25f;
constexpr float kMoveThreshold = 5;

constexpr float kFeedbackSeconds = 0.1f;
constexpr float kSmallTileWidth = 190;
constexpr float kSmallTilePressedScale = 0.97f;
constexpr float kPressedScale = 0.995f;

struct Swipe {
    Direction direction;
    float distance;
};

// The larger axis decides, and an exact diagonal is no swipe. In a window 1000 wide, a travel of
// (-350, 40) in 200 ms passes the 300 needed and gives Left with distance 350.
std::optional<Swipe> swipeOf(Vec2 travel, std::int64_t millis) {
    if (millis >= kSwipeLimitMillis) return std::nullopt;
    const engine::Size least = engine::View::get().windowSize() * kSwipeShareOfWindow;
    const float across = std::abs(travel.x);
    const float up = std::abs(travel.y);
    if (across > up && across > least.width) return Swipe{travel.x > 0 ? Direction::Right : Direction::Left, across};
    if (up > across && up > least.height) return Swipe{travel.y > 0 ? Direction::Up : Direction::Down, up};
    return std::nullopt;
}

}  // namespace

XTLayer::XTLayer() { XTLayer::registerTouchHandlers(); }

void XTLayer::registerTouchHandlers() {
    // A repeated call keeps the existing listener, so that no event is handled twice.
    if (listener_) return;
    listener_ = listen<engine::AllTouchesListener>();
    listener_->onBegan = [this](Touches touches) { onTouchesBegan(touches); };
    listener_->onMoved = [this](Touches touches) { onTouchesMoved(touches); };
    listener_->onEnded = [this](Touches touches) { onTouchesEnded(touches); };
    listener_->onCancelled = [this](Touches) { showPressed(false); };
}

std::int64_t XTLayer::millisecondNow() { return Common::Utilities::getTicks(); }

void XTLayer::onTouchesBegan(Touches touches) {
    moved_ = false;
    beginTime_ = millisecondNow();
    beginLocation_ = endLocation_ = toLocal(touches.front().location);
    showPressed(containsWorldPoint(touches.front().location));
    xtTouchesBegan(beginLocation_);
    xtTouchesBegan(touches);
}

void XTLayer::onTouchesMoved(Touches touches) {
    const Vec2 step = touches.front().delta();
    // This tests the step since the previous event, not the whole travel: a slow drag in steps of
    // 4 still counts as unmoved.
    if (std::max(std::abs(step.x), std::abs(step.y)) <= kMoveThreshold) return;
    moved_ = true;
    showPressed(false);
    xtTouchesMoved(toLocal(touches.front().location));
    xtTouchesMoved(touches);
}

void XTLayer::onTouchesEnded(Touches touches) {
    const std::int64_t millis = millisecondNow() - beginTime_;
    endLocation_ = toLocal(touches.front().location);
    showPressed(false);

    if (const auto swipe = swipeOf(endLocation_ - beginLocation_, millis)) {
        // 360 points in 120 ms give a speed of 3. The lower bound of 1 avoids a division by zero.
        xtSwipeGesture(swipe->direction, swipe->distance, swipe->distance / std::max<std::int64_t>(millis, 1));
    } else if (millis >= kLongTapMillis) {
        xtLongTapGesture(endLocation_);
    } else if (tapCount_++ == 0) {
        // Only the first lift of a group starts the timer; another within 0.25 s just raises the
        // count.
        scheduleOnce("XTLayer::tapHandler", kTapGroupSeconds, [this] { finishTapGroup(); });
    }
    xtTouchesEnded(endLocation_);
    xtTouchesEnded(touches);
}

void XTLayer::showPressed(bool pressed) {
    // An unchanged state starts no new scaling action.
    if (std::exchange(pressed_, pressed) == pressed) return;
    const float pressedScale = boundingBox().size.width == kSmallTileWidth ? kSmallTilePressedScale : kPressedScale;
    run(engine::act::scaleTo(kFeedbackSeconds, pressed ? pressedScale : 1));
}

void XTLayer::finishTapGroup() {
    // The count is reset before the hooks run. moved_ belongs to the latest touch, and it holds
    // back a single tap but not a double one.
    if (std::exchange(tapCount_, 0) > 1) {
        xtDoubleTapGesture(endLocation_);
    } else if (!moved_) {
        xtTapGesture(endLocation_);
    }
}

}  // namespace QmApp::Controls
