#include "engine/input/Pointers.h"

#include <algorithm>

#include "engine/app/View.h"
#include "engine/core/Forever.h"
#include "engine/input/Events.h"

namespace engine {
namespace {

// Far enough that the first move shows which way the finger is going, however slowly it goes.
constexpr float kFirstMoveDistance = 6;

void dispatch(TouchPhase phase, Touch touch) { Events::get().dispatchTouches(phase, {&touch, 1}); }

}  // namespace

Pointers& Pointers::get() {
    static Forever<Pointers> instance;
    return *instance;
}

void Pointers::press(int id, Vec2 location) {
    // The bars of a window hide whatever has scrolled out of the picture.
    if (find(id) || !View::get().visibleRect().contains(location)) return;
    const Touch touch{id, location, location, location};
    down_.push_back({touch, location});
    dispatch(TouchPhase::Began, touch);
}

void Pointers::move(int id, Vec2 location) {
    if (Pointer* pointer = find(id)) pointer->latest = location;
}

void Pointers::release(int id, Vec2 location) {
    Pointer* found = find(id);
    if (!found) return;
    Pointer pointer = *found;
    down_.erase(down_.begin() + (found - down_.data()));

    pointer.latest = location;
    if (takeMove(pointer)) dispatch(TouchPhase::Moved, pointer.touch);
    // A touch that never moved ends where it began, so that a wobbly tap is still a tap.
    dispatch(TouchPhase::Ended, pointer.touch);
}

void Pointers::cancelAll() {
    for (const Pointer& pointer : std::exchange(down_, {})) dispatch(TouchPhase::Cancelled, pointer.touch);
}

void Pointers::flushMoves() {
    std::vector<Touch> moved;
    for (Pointer& pointer : down_) {
        if (takeMove(pointer)) moved.push_back(pointer.touch);
    }
    if (!moved.empty()) Events::get().dispatchTouches(TouchPhase::Moved, moved);
}

Pointers::Pointer* Pointers::find(int id) {
    const auto found = std::ranges::find(down_, id, [](const Pointer& pointer) { return pointer.touch.id; });
    return found == down_.end() ? nullptr : &*found;
}

bool Pointers::takeMove(Pointer& pointer) {
    Touch& touch = pointer.touch;
    if (pointer.latest == touch.location) return false;
    if (!pointer.hasMoved && pointer.latest.distanceTo(touch.start) < kFirstMoveDistance) return false;
    pointer.hasMoved = true;
    touch.previous = std::exchange(touch.location, pointer.latest);
    return true;
}

}  // namespace engine
