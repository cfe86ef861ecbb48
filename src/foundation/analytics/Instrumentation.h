#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "foundation/analytics/InstEvent.h"

namespace engine {
struct HttpResponse;
}

namespace QmApp::Common {

/// Analytics: groups events into sessions and page impressions and uploads them in batches.
///
/// Without an analytics host, events are logged and offered to the platform, but nothing is queued or sent.
class Instrumentation {
public:
    static Instrumentation& getInstance();
    Instrumentation();

    /// Records an event and tries to upload the queue.
    bool logEvent(EventType type);
    bool logEvent(EventType type, EventAttributes attributes);
    bool logEventWithContext(EventType type, const std::string& context);
    bool logEventWithName(EventType type, const std::string& name);

    /// Moves the queue to the end of the stored backlog, as far as that has room.
    bool storeDataToDisk();
    /// Moves the stored backlog to the queue.
    bool restoreDataFromDisk();

    /// Uploads the oldest events. False when an upload is under way or, unless forced, the last one was too recent.
    bool sendEvent(bool force);

    static std::string serializeInstMessage(const InstMessage& message);
    static InstMessage deserializeInstMessage(const std::string& text);

private:
    bool isOffline() const { return uploadUrl_.empty(); }
    bool record(EventType type, std::optional<EventAttributes> attributes);
    void updateSession(EventType type, const std::optional<std::string>& context);
    void refreshDeviceFacts();
    void addEventToQueue(InstEvent event, bool force);
    void sendMessage(const std::string& json);
    void onHttpRequestCompleted(const engine::HttpResponse& response);
    /// Takes events that the server has acknowledged out of the stored backlog.
    void forgetStoredEvents(const std::vector<InstEvent>& events);

    std::string uploadUrl_;
    InstMessage uploading_;
    std::int64_t lastSendTime_ = 0;
    bool sending_ = false;
    bool retry_ = false;
    /// What the next event inherits: session, impression, context, user and device facts.
    InstEvent current_;
    std::deque<InstEvent> queue_;
};

}  // namespace QmApp::Common
