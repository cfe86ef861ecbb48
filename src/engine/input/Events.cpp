/*
 * Delivers named events, keys, text and touches to listeners that hang on scene nodes or are
 * registered with a priority. Each dispatch first collects the listeners of the wanted type in
 * order, then calls those still active at their turn. Touches go to the one-by-one listeners
 * first, since their answers decide what the all-at-once listeners receive. Between phases,
 * `followers_` remembers by touch id who took up a touch, and later phases reach only those.
 */
#include "engine/input/Events.h"

#include <algorithm>

#include "engine/app/Director.h"
#include "engine/core/Forever.h"

namespace engine {
namespace {

template <class T>
void appendOfType(const std::vector<Ref<Listener>>& listeners, std::vector<Ref<T>>& found) {
    for (const auto& listener : listeners) {
        if (auto* match = dynamic_cast<T*>(listener.get())) found.emplace_back(match);
    }
}

// Relies on children being sorted by ascending z, for it walks them backwards and stops at the
// first negative one to put the node itself in between. Children with z -1, 0 and 2 give the order
// 2, 0, the node, -1.
template <class T>
void appendTopmostFirst(const Node& node, std::vector<Ref<T>>& found) {
    auto child = node.children().rbegin();
    const auto end = node.children().rend();
    for (; child != end && (*child)->z() >= 0; ++child) appendTopmostFirst(**child, found);
    appendOfType(node.listeners(), found);
    for (; child != end; ++child) appendTopmostFirst(**child, found);
}

/// The callback is copied, since it may replace itself while it runs.
template <class Callback, class Argument>
void notify(Callback callback, Argument&& argument) {
    // The argument is passed on as an lvalue, so a callback that takes a reference changes the
    // caller's own object; `dispatchKey` reads `stopped` back that way.
    if (callback) callback(argument);
}

// Any other phase, even `Began`, yields `onCancelled`, so callers deal with `Began` beforehand.
template <class T>
const auto& afterBegan(const T& listener, TouchPhase phase) {
    return phase == TouchPhase::Moved   ? listener.onMoved
           : phase == TouchPhase::Ended ? listener.onEnded
                                        : listener.onCancelled;
}

bool isLast(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }

}  // namespace

void Listener::remove() {
    if (removed_) return;
    removed_ = true;
    // The list may own the last reference, and `node_` is still written after the erase.
    const Ref<Listener> held = this;
    std::erase(node_ ? node_->listeners_ : Events::get().fixed_, this);
    node_ = nullptr;
}

bool Listener::isActive() const { return !removed_ && (!node_ || (node_->isRunning() && !node_->isPaused())); }

Events& Events::get() {
    static Forever<Events> instance;
    return *instance;
}

Subscription Events::add(Listener* listener, int priority) {
    listener->priority_ = priority;
    // The upper bound puts a newcomer behind its equals: with priorities 0, 0 and 5, another 0
    // goes third. Lower numbers are called earlier.
    fixed_.insert(std::ranges::upper_bound(fixed_, priority, {}, [](const auto& each) { return each->priority_; }),
                  listener);
    return Subscription{whileAlive(listener, [listener] { listener->remove(); })};
}

Subscription Events::on(std::string name, std::function<void(const Event&)> callback, int priority) {
    return add(make<EventListener>(std::move(name), std::move(callback)), priority);
}

// Returns a snapshot of owning references, so callbacks can add or remove listeners during a
// dispatch. One added meanwhile waits for the next dispatch; one removed is skipped by `isActive`.
template <class T>
std::vector<Ref<T>> Events::inOrder() const {
    std::vector<Ref<T>> found;
    if (const Scene* scene = Director::get().runningScene()) appendTopmostFirst(*scene, found);
    appendOfType(Director::get().serviceNode().listeners(), found);
    appendOfType(fixed_, found);
    return found;
}

void Events::raise(std::string_view name, std::any data) {
    const Event event{name, std::move(data)};
    for (const auto& listener : inOrder<EventListener>()) {
        if (listener->name == name && listener->isActive() && listener->onEvent) listener->onEvent(event);
    }
}

void Events::dispatchKey(Key key, bool pressed) {
    KeyEvent event{key};
    for (const auto& listener : inOrder<KeyListener>()) {
        if (listener->isActive()) notify(pressed ? listener->onPressed : listener->onReleased, event);
        if (event.stopped) return;
    }
}

void Events::dispatchText(std::string_view text) {
    for (const auto& listener : inOrder<KeyListener>()) {
        if (listener->isActive()) notify(listener->onText, text);
    }
}

void Events::dispatchTouches(TouchPhase phase, Touches touches) {
    const auto oneByOne = inOrder<TouchListener>();
    const auto allAtOnce = inOrder<AllTouchesListener>();

    std::vector<Touch> passed;
    std::vector<Touch> swallowed;
    for (const Touch& touch : touches) {
        // Followers left over from an earlier touch with the same id must not receive this one.
        if (phase == TouchPhase::Began) followers_[touch.id].clear();
        (deliver(oneByOne, phase, touch) ? swallowed : passed).push_back(touch);
    }
    for (const auto& listener : allAtOnce) {
        // If touches 1 and 2 move and 1 is swallowed, a listener following both gets a cancel for
        // 1 and a move for 2. A touch swallowed as it begins has no such follower yet, so nothing
        // is sent.
        deliver(*listener, TouchPhase::Cancelled, swallowed);
        deliver(*listener, phase, passed);
    }
    if (!isLast(phase)) return;
    for (const Touch& touch : touches) followers_.erase(touch.id);
}

bool Events::deliver(const std::vector<Ref<TouchListener>>& listeners, TouchPhase phase, const Touch& touch) {
    bool swallowed = false;
    for (const auto& listener : listeners) {
        if (!listener->isActive()) continue;
        if (phase == TouchPhase::Began) {
            const auto onBegan = listener->onBegan;
            if (!onBegan || !onBegan(touch)) continue;
            followers_[touch.id].emplace_back(listener);
            if (listener->swallows) return true;
        } else if (swallowed) {
            // Reached when a listener earlier in the order has swallowed this later phase, for
            // instance because its `swallows` was turned on after the touch began. The followers
            // behind it get a cancel and are dropped.
            if (stillFollows(listener, touch, TouchPhase::Cancelled)) notify(listener->onCancelled, touch);
        } else if (stillFollows(listener, touch, phase)) {
            notify(afterBegan(*listener, phase), touch);
            // A cancel is for everyone who follows the touch.
            swallowed = listener->swallows && phase != TouchPhase::Cancelled;
        }
    }
    return swallowed;
}

void Events::deliver(AllTouchesListener& listener, TouchPhase phase, Touches touches) {
    if (touches.empty() || !listener.isActive()) return;
    if (phase == TouchPhase::Began) {
        for (const Touch& touch : touches) followers_[touch.id].emplace_back(&listener);
        notify(listener.onBegan, touches);
        return;
    }
    std::vector<Touch> followed;
    for (const Touch& touch : touches) {
        if (stillFollows(&listener, touch, phase)) followed.push_back(touch);
    }
    if (!followed.empty()) notify(afterBegan(listener, phase), Touches{followed});
}

// Also ends the following on a last phase, so ask once per listener, touch and phase: a second
// query after `Ended` returns false.
bool Events::stillFollows(const Listener* listener, const Touch& touch, TouchPhase phase) {
    auto& followers = followers_[touch.id];
    const auto found = std::ranges::find(followers, listener, &Weak<Listener>::get);
    if (found == followers.end()) return false;
    if (isLast(phase)) followers.erase(found);
    return true;
}

}  // namespace engine
