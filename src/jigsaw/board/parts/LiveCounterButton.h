#pragma once

#include <string>

#include "engine/scene/Label.h"

namespace QmApp::JigsawCommon {

/// A number that counts up to its value in steps instead of jumping there.
class RollingCounter : public engine::Node {
public:
    /// These show at the next redraw.
    void setFontSize(int size) { fontSize_ = size; }
    void setFontColor(engine::Color color) { fontColor_ = color; }
    void initialize() { reload(); }
    void reload() { redraw(current_); }

protected:
    /// How a count-up runs: about `steps` ticks, `interval` seconds apart, scheduled under `key`.
    struct Pace {
        const char* key;
        float interval;
        int steps;
    };

    RollingCounter(int count, Pace pace);

    int current() const { return current_; }
    /// The key of the count-up that is running, or "".
    const char* timerKey() const { return isScheduled(pace_.key) ? pace_.key : ""; }
    /// A loss shows at the first tick.
    void rollBy(int delta);

private:
    void showUpdatedCount();
    void redraw(int value);

    Pace pace_;
    engine::Ref<engine::Label> label_;
    int current_;
    int displayed_;
    int step_ = 1;
    int fontSize_ = 22;
    engine::Color fontColor_ = engine::kWhite;
};

/// A counter of the game page, into which collected items fly.
class LiveCounterButton : public RollingCounter {
public:
    static LiveCounterButton* create(int count) { return engine::make<LiveCounterButton>(count); }
    explicit LiveCounterButton(int count);

    /// Includes the items that are still in flight.
    int getCount() const;
    void setOnConsumeAudio(std::string audioId) { consumeAudio_ = std::move(audioId); }

    void addToCount(int delta);
    /// Flies `item`, whose parent must line up with the world, into the counter, and then adds `delta`. The item is
    /// left faded out for its owner to remove.
    void addCountAndConsumeNode(int delta, engine::Node* item);

private:
    void addToCountCallback(int delta);

    int pending_ = 0;
    std::string consumeAudio_;
};

/// A plainer score counter: items fly straight in, and count only once they have arrived.
class LiveScoreButton : public RollingCounter {
public:
    static LiveScoreButton* create(int score) { return engine::make<LiveScoreButton>(score); }
    explicit LiveScoreButton(int score);

    int getScore() const { return current(); }
    void addToScore(int delta) { rollBy(delta); }
    void addScoreAndConsumeNode(int delta, engine::Node* item);
};

/// The outlined "+30" that goes with points won.
engine::Label* createGainLabel(int points);

}  // namespace QmApp::JigsawCommon
