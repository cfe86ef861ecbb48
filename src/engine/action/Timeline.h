#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action/Action.h"

namespace engine {

class Timeline;

/// Lets a time that is a rounding error short count as reached.
inline constexpr double kTimeTolerance = 1e-6;

/// An action that a node is running.
class Playback {
public:
    Playback(Timeline& timeline, Action action, int tag, unsigned order);

    Node& target() const;
    /// True once a callback has stopped the action, which must then do nothing more.
    bool isStopped() const { return ended_; }
    /// Asks to change a property. Refused when a later action has changed it since `sinceFrame`.
    bool claim(Property property, unsigned sinceFrame);

private:
    friend class Timeline;

    Timeline& timeline_;
    Action action_;
    int tag_;
    unsigned order_;
    unsigned addedInFrame_;
    bool ended_ = false;
};

/// The actions and schedules of one node. Callbacks may add and end entries, their own included, while it advances.
class Timeline {
public:
    explicit Timeline(Node& node) : node_(node) {}

    /// What is added while a frame advances starts with the next one.
    static void beginFrame();
    static unsigned frame();

    void run(Action action, int tag);
    /// No tag stands for every action.
    void stop(std::optional<int> tag);
    bool isPlaying(std::optional<int> tag) const;

    void schedule(std::string key, double interval, bool repeats, std::function<void(float)> callback);
    /// No key stands for every schedule.
    void unschedule(std::optional<std::string_view> key);
    bool isScheduled(std::string_view key) const;

    bool isIdle() const { return !updating && actions_.empty() && schedules_.empty(); }
    void advance(double seconds);

    bool updating = false;

private:
    friend class Playback;

    struct Schedule {
        std::string key;
        double interval;
        bool repeats;
        std::function<void(float)> callback;
        unsigned addedInFrame;
        double elapsed = 0;
        bool ended_ = false;
    };
    struct Claim {
        unsigned order = 0;
        unsigned frame = 0;
    };

    bool isLive() const;
    void advance(Schedule& entry, double seconds);
    void dropEnded();

    Node& node_;
    std::vector<std::unique_ptr<Playback>> actions_;
    std::vector<std::unique_ptr<Schedule>> schedules_;
    std::array<Claim, static_cast<size_t>(Property::Other)> claims_;
    unsigned lastOrder_ = 0;
    bool advancing_ = false;
};

}  // namespace engine
