#pragma once

#include <map>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/input/Listeners.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// Hands events to listeners: first those bound to nodes, topmost drawn first, then fixed priorities, lowest number
/// first and equal numbers in order of registration. A listener added during a dispatch misses that event.
class Events {
public:
    static Events& get();

    /// Registers a listener at a fixed priority, for as long as the subscription is held.
    Subscription add(Listener* listener, int priority);
    /// Hears a named event, whatever scene is running, for as long as the subscription is held.
    Subscription on(std::string name, std::function<void(const Event&)> callback, int priority = 1);

    /// Calls the event's listeners before it returns.
    void raise(std::string_view name, std::any data = {});

    void dispatchTouches(TouchPhase phase, Touches touches);
    void dispatchKey(Key key, bool pressed);
    void dispatchText(std::string_view text);

private:
    friend class Listener;

    /// Who follows a touch that is down.
    using Followers = std::vector<Weak<Listener>>;

    template <class T>
    std::vector<Ref<T>> inOrder() const;
    /// True when the touch was swallowed.
    bool deliver(const std::vector<Ref<TouchListener>>& listeners, TouchPhase phase, const Touch& touch);
    void deliver(AllTouchesListener& listener, TouchPhase phase, Touches touches);
    /// Whether the listener follows the touch; after an end or a cancel it no longer does.
    bool stillFollows(const Listener* listener, const Touch& touch, TouchPhase phase);

    std::vector<Ref<Listener>> fixed_;
    std::map<int, Followers> followers_;
};

}  // namespace engine
