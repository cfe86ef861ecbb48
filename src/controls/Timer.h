#pragma once

#include <array>

#include "engine/scene/Label.h"

namespace QmApp::Controls {

/// A countdown label, centred in the node, that loses one second a tick and changes colour as time runs low.
///
/// Give it a content size and its settings, then `initialize()` and `start()`. Whatever "reloads" puts the running
/// time back to the start value, and makes the label anew.
class Timer : public engine::Node {
public:
    /// Ticks every `interval` seconds under the schedule key.
    static Timer* create(float interval, std::string key) { return engine::make<Timer>(interval, std::move(key)); }
    Timer(float interval, std::string key);

    int getTimerStartValue() const { return startValue_; }
    /// Reloads.
    void setTimerStartValue(int seconds);
    /// Reloads. The callback runs once the time reaches 0. The timer counts down whatever the flag says.
    void enableCountDown(bool countDown, std::function<void()> onTimeUp = {});
    bool isCountDown() const { return countDown_; }
    /// The seconds left at which the label turns green, yellow, orange, and red with a pulse.
    void enableHeartbeat(int green, int yellow, int orange, int red);
    void enableHeartbeat();
    /// "90" in place of "01:30".
    void showInSeconds(bool inSeconds) { inSeconds_ = inSeconds; }
    /// For the next reload.
    void setFontSize(int size) { fontSize_ = size; }

    void initialize() { reload(); }
    void reload();
    /// Goes on from the running time.
    void start();
    void stop() { unschedule(key_); }

    /// The seconds left.
    int getRunningTime() const { return runningTime_; }
    void setRunningTime(int seconds) { runningTime_ = seconds; }
    /// Since the last start or reload.
    int getElapsedTime() const;

    std::string FormatTime(int seconds) const;
    void runHeartBeatAction();
    engine::Label* getLabel() const { return label_; }
    /// One tick.
    void update(float seconds) override;

private:
    void replaceLabel(const std::string& text, engine::Vec2 position);
    void advancePhase();

    float interval_;
    std::string key_;
    int runningTime_ = 0;
    int timeAtStart_ = 0;
    std::array<int, 4> thresholds_{};
    std::size_t phase_ = 0;
    engine::Ref<engine::Label> label_;
    bool countDown_ = false;
    int startValue_ = 300;
    int fontSize_ = 22;
    bool inSeconds_ = false;
    bool heartbeat_ = false;
    std::function<void()> onTimeUp_;
};

}  // namespace QmApp::Controls
