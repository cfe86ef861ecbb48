/*
 * Runs a scheduled countdown: a tick lowers the running time, updates colour and text, and at zero
 * ends the schedule and calls back. Reloading restores the start value and builds a fresh label,
 * whereas starting only marks the point from which elapsed time is measured. The heartbeat
 * thresholds must fall from green to red, because the phase search compares one with the next.
 */
#include "controls/Timer.h"

#include <cstdlib>

#include "controls/layout/QmLabel.h"
#include "engine/action/Actions.h"
#include "foundation/util/Text.h"

namespace QmApp::Controls {

namespace act = engine::act;

namespace {

constexpr std::array<engine::Color, 4> kPhaseColors{{{124, 229, 56}, {252, 246, 39}, {255, 139, 0}, {252, 63, 26}}};
constexpr engine::Vec2 kFirstLabelPosition{5, 5};
constexpr float kPulseSeconds = 0.5f;
constexpr float kPulseScale = 0.9f;
constexpr int kSecondsPerHour = 3600;

}  // namespace

Timer::Timer(float interval, std::string key) : interval_(interval), key_(std::move(key)) {
    // Gives label_ an object before the first reload.
    replaceLabel({}, kFirstLabelPosition);
}

void Timer::setTimerStartValue(int seconds) {
    startValue_ = seconds;
    reload();
}

void Timer::enableCountDown(bool countDown, std::function<void()> onTimeUp) {
    countDown_ = countDown;
    onTimeUp_ = std::move(onTimeUp);
    reload();
}

void Timer::enableHeartbeat(int green, int yellow, int orange, int red) {
    thresholds_ = {green, yellow, orange, red};
    enableHeartbeat();
}

void Timer::enableHeartbeat() {
    phase_ = 0;
    heartbeat_ = true;
}

void Timer::reload() {
    runningTime_ = timeAtStart_ = startValue_;
    replaceLabel(FormatTime(runningTime_), contentSize().centre());
}

void Timer::replaceLabel(const std::string& text, engine::Vec2 position) {
    // The font size is fixed when a label is created, so a new size needs a new label. A running
    // pulse goes away with the old one.
    if (label_) label_->removeFromParent();
    label_ = QmLabel::createBoldTextLabel(text, static_cast<float>(fontSize_));
    label_->setColor(kPhaseColors.front());
    label_->setPosition(position);
    addChild(label_);
}

void Timer::start() {
    timeAtStart_ = runningTime_;
    schedule(key_, interval_, [this](float seconds) { update(seconds); });
}

int Timer::getElapsedTime() const { return std::abs(runningTime_ - timeAtStart_); }

void Timer::update(float /*seconds*/) {
    --runningTime_;
    if (heartbeat_) advancePhase();
    if (runningTime_ >= 0) label_->setText(FormatTime(runningTime_));
    if (runningTime_ > 0) return;
    // Stopping first lets the callback start the timer again without that schedule being removed
    // afterwards. The callback runs from a copy, so it may also replace onTimeUp_.
    stop();
    if (const auto onTimeUp = onTimeUp_) onTimeUp();
}

void Timer::advancePhase() {
    for (std::size_t next = phase_; next < thresholds_.size(); ++next) {
        const bool isLast = next + 1 == thresholds_.size();
        // Finds the tightest threshold reached. With 30, 20, 10 and 5, a time of 15 passes over
        // the first because it is also within 20, then matches the second: yellow, and phase_
        // becomes 2. Phases already passed are not searched again, so the pulse is not started on
        // every tick.
        if (runningTime_ > thresholds_[next] || (!isLast && runningTime_ <= thresholds_[next + 1])) continue;
        phase_ = next + 1;
        label_->setColor(kPhaseColors[next]);
        if (isLast) runHeartBeatAction();
        return;
    }
}

void Timer::runHeartBeatAction() {
    const auto swell = act::scaleTo(kPulseSeconds, 1);
    label_->run(act::sequence({swell, act::forever(act::sequence({act::scaleTo(kPulseSeconds, kPulseScale), swell}))}));
}

std::string Timer::FormatTime(int seconds) const {
    if (!inSeconds_) return Common::Utilities::FormatTimeDHMS(seconds);
    // Negative times count as 0 and give "00"; 7 gives "07".
    const std::string digits = std::to_string(std::max(seconds, 0) % kSecondsPerHour);
    return digits.size() < 2 ? "0" + digits : digits;
}

}  // namespace QmApp::Controls
