#pragma once

#include <any>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Node;

/// A finger, or the left mouse button. Locations are in world points.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return location - previous; }
};
using Touches = std::span<const Touch>;

enum class Key { Back, Backspace, Enter };

struct KeyEvent {
    Key key;
    bool stopped = false;

    /// Keeps the event from the listeners that have not heard it yet.
    void stop() { stopped = true; }
};

/// A named event of the application's own, raised through `Events::raise`.
struct Event {
    std::string_view name;
    std::any data;

    /// The data, when it is a T; otherwise null.
    template <class T>
    const T* get() const {
        return std::any_cast<T>(&data);
    }
};

/// Bound to a node by `Node::listen`, or to a fixed priority by `Events::add`. Callbacks that are not set are skipped.
class Listener : public Object {
public:
    /// It is not called again, even later in a dispatch that is under way.
    void remove();
    /// Whether it hears events now: not removed and, if bound to a node, that node running and not paused.
    bool isActive() const;

private:
    friend class Events;
    friend class Node;

    Node* node_ = nullptr;
    int priority_ = 0;
    bool removed_ = false;
};

/// Hears touches one by one. `onBegan` claims a touch by returning true, and only claimed touches go on to the others.
class TouchListener : public Listener {
public:
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;
    /// Keeps claimed touches from the listeners beneath. Read at each delivery: those who lose a touch get a cancel.
    bool swallows = false;
};

/// Hears all the touches that no `TouchListener` swallowed, together.
class AllTouchesListener : public Listener {
public:
    std::function<void(Touches)> onBegan;
    std::function<void(Touches)> onMoved;
    std::function<void(Touches)> onEnded;
    std::function<void(Touches)> onCancelled;
};

class KeyListener : public Listener {
public:
    std::function<void(KeyEvent&)> onPressed;
    std::function<void(KeyEvent&)> onReleased;
    /// Typed text, as UTF-8; see `Director::setTextInput`.
    std::function<void(std::string_view)> onText;
};

class EventListener : public Listener {
public:
    EventListener(std::string eventName, std::function<void(const Event&)> callback)
        : name(std::move(eventName)), onEvent(std::move(callback)) {}

    const std::string name;
    const std::function<void(const Event&)> onEvent;
};

}  // namespace engine
