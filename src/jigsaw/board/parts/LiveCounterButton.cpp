/*
 * Draws counters whose number climbs to a new total in timed steps, and flies items into them.
 * RollingCounter changes its total at once in rollBy, and a scheduled tick brings the drawn number
 * after it. In both button classes an item's action sequence ends in a callback that leads to
 * rollBy; LiveCounterButton also keeps the amounts still in flight in pending_.
 */
#include "jigsaw/board/parts/LiveCounterButton.h"

#include <algorithm>

#include "controls/layout/QmLabel.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "foundation/resources/AudioManager.h"
#include "foundation/util/Geometry.h"
#include "foundation/util/Numbers.h"
#include "foundation/util/Text.h"

namespace QmApp::JigsawCommon {

using namespace engine;
namespace Utilities = Common::Utilities;

namespace {

constexpr Size kCounterBox{10, 10};
constexpr float kGainFontSize = 18;
constexpr float kPopGrowth = 0.25f;
constexpr int kPopTag = 1;

}  // namespace

Label* createGainLabel(int points) {
    Label* label =
        Controls::QmLabel::createBoldTextLabel(Utilities::format("+{0}", std::to_string(points)), kGainFontSize);
    label->setOutline(kBlack, 1);
    return label;
}

RollingCounter::RollingCounter(int count, Pace pace) : pace_(pace), current_(count), displayed_(count) {
    setContentSize(kCounterBox);
    setAnchor(kAnchorCentre);
    redraw(count);
}

void RollingCounter::rollBy(int delta) {
    displayed_ = current_;
    // Whole-number division: a gain of 120 over 50 steps climbs by 2 a tick, while a gain of 30
    // would give 0 and never arrive, hence the least step of 1.
    step_ = std::max(delta / pace_.steps, 1);
    current_ += delta;
    schedule(pace_.key, pace_.interval, [this] { showUpdatedCount(); });
}

void RollingCounter::showUpdatedCount() {
    // Cuts off the last step's overshoot and takes a loss in one go: when 10 becomes 7, the first
    // tick draws 7 and ends the timer.
    displayed_ = Utilities::saturate(displayed_, 0, current_);
    redraw(displayed_);
    if (displayed_ < current_) {
        displayed_ += step_;
    } else {
        unschedule(pace_.key);
    }
}

void RollingCounter::redraw(int value) {
    if (label_) label_->removeFromParent();
    label_ = Controls::QmLabel::createBoldTextLabel(std::to_string(value), static_cast<float>(fontSize_));
    label_->setColor(fontColor_);
    label_->setOpacity(fontColor_.a);
    label_->setPosition(contentSize().centre());
    addChild(label_);
}

LiveCounterButton::LiveCounterButton(int count) : RollingCounter(count, {"counttimer", 0.02f, 50}) {}

int LiveCounterButton::getCount() const {
    logDebug("LiveCounterButton::getCount: current(%d) pending(%d) total(%d)", current(), pending_,
             current() + pending_);
    return current() + pending_;
}

void LiveCounterButton::addToCount(int delta) {
    logDebug("LiveCounterButton::addToCount: %s %d", timerKey(), delta);
    rollBy(delta);
}

void LiveCounterButton::addCountAndConsumeNode(int delta, Node* item) {
    logDebug("LiveCounterButton::addCountAndConsumeNode: %s %d", timerKey(), delta);
    // Raised at launch and lowered on arrival, when the total takes the amount over, so with 10
    // and an item of 5 getCount() gives 15 before and after the landing.
    pending_ += delta;
    if (delta > 0) {
        Label* gain = createGainLabel(delta);
        gain->setPosition({item->width(), item->height() / 2});
        item->addChild(gain);
        item->setCascadesOpacity(true);
    }

    const Vec2 start = item->position();
    const Vec2 end = toWorld(position());
    const Vec2 way = end - start;
    // The straight distance at one window width per second: half a width takes 0.5 seconds.
    const float seconds = way.length() / Utilities::getWinSize().width;
    item->run(act::sequence({
        act::scaleTo(0.6f, 1.1f),
        act::bezierTo(seconds, start + Vec2{way.x / 4, -way.y / 4}, start + Vec2{way.x / 2, 0}, end),
        act::fadeOut(0.1f),
        act::call(whileAlive(this, [this, delta] { addToCountCallback(delta); })),
    }));
}

void LiveCounterButton::addToCountCallback(int delta) {
    // Items that arrive together share one pop; a second would take the swollen size for the counter's own.
    if (!hasAction(kPopTag)) {
        // Both scales are worked out here, before the pop starts, so a counter at 1 swells to 1.25
        // and returns to 1.
        run(act::sequence({act::scaleTo(0.1f, scale() + kPopGrowth), act::scaleTo(0.3f, scale())}), kPopTag);
    }
    addToCount(delta);
    pending_ -= delta;
    Services::AudioManager::getInstance().playAudioFromId(consumeAudio_);
}

LiveScoreButton::LiveScoreButton(int score) : RollingCounter(score, {"scoretimer", 0.1f, 15}) {}

void LiveScoreButton::addScoreAndConsumeNode(int delta, Node* item) {
    item->run(act::sequence({act::scaleTo(0.3f, 1.2f), act::moveTo(0.3f, worldPosition()), act::fadeOut(1),
                             act::call(whileAlive(this, [this, delta] { addToScore(delta); }))}));
}

}  // namespace QmApp::JigsawCommon
