/*
 * Keeps a list of shared records for each event and calls them with a code and a text. Both kinds
 * of listener are stored in the two-argument form, so one dispatch loop serves them all. Handles
 * hold weak references, which leaves the hub's lists as the lasting owners.
 */
#include "foundation/services/GlobalEventHub.h"

#include "engine/core/Forever.h"

namespace QmApp::Common {

/// One registered listener. A dispatch shares it, so that it outlives its own removal.
struct GlobalEventHubEventSchema {
    // Lets `remove()` find the right list from the record alone.
    GlobalEvent event;
    GlobalEventHub::CodeAndTextListener listener;
    bool oneTime = false;
    // Erasing from the list does not reach the copy that a running dispatch walks; this flag does.
    bool removed = false;
};

namespace {

GlobalEventHub::CodeAndTextListener ignoringText(GlobalEventHub::CodeListener listener) {
    // Wrapping an empty function would give a non-empty one that throws when called, past the
    // check in `executeEvent()`.
    if (!listener) return {};
    return [listener = std::move(listener)](int code, const std::string&) { listener(code); };
}

}  // namespace

GlobalEventListener::operator Subscription() const {
    return Subscription{[listener = *this] { GlobalEventHub::getInstance().deregisterEvent(listener); }};
}

GlobalEventHub& GlobalEventHub::getInstance() {
    static engine::Forever<GlobalEventHub> instance;
    return *instance;
}

GlobalEventListener GlobalEventHub::registerEventType1(GlobalEvent event, CodeListener listener) {
    return add(event, ignoringText(std::move(listener)), false);
}

GlobalEventListener GlobalEventHub::registerEventType2(GlobalEvent event, CodeAndTextListener listener) {
    return add(event, std::move(listener), false);
}

GlobalEventListener GlobalEventHub::registerOneTimeEventType1(GlobalEvent event, CodeListener listener) {
    return add(event, ignoringText(std::move(listener)), true);
}

GlobalEventListener GlobalEventHub::registerOneTimeEventType2(GlobalEvent event, CodeAndTextListener listener) {
    return add(event, std::move(listener), true);
}

void GlobalEventHub::deregisterEvent(const GlobalEventListener& listener) {
    if (const Record record = listener.record_.lock()) remove(record);
}

void GlobalEventHub::executeEvent(GlobalEvent event, int code, std::string text) {
    // A copy, since listeners may add to or erase from the list while it is walked.
    const std::vector<Record> records = listeners_[event];
    for (const Record& record : records) {
        if (record->removed) continue;
        // Before the call, which may raise the same event again.
        if (record->oneTime) remove(record);
        if (record->listener) record->listener(code, text);
    }
}

GlobalEventListener GlobalEventHub::add(GlobalEvent event, CodeAndTextListener listener, bool oneTime) {
    GlobalEventListener handle;
    handle.record_ = listeners_[event].emplace_back(
        std::make_shared<GlobalEventHubEventSchema>(GlobalEventHubEventSchema{event, std::move(listener), oneTime}));
    return handle;
}

void GlobalEventHub::remove(const Record& record) {
    record->removed = true;
    // Compares pointers, so a function registered twice loses just this registration. `record`
    // must not refer into `listeners_` itself, where erasing shifts the elements.
    std::erase(listeners_[record->event], record);
}

}  // namespace QmApp::Common
