#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/analytics/EventType.h"

namespace QmApp::Common {

/// One analytics event, as it is queued, stored and uploaded.
struct InstEvent {
    /// The name under which the type travels; "none" for an unknown one.
    static std::string GetStringFromInstType(EventType type);

    std::string sessionId;
    std::string impressionId;
    std::string eventId;
    std::int64_t timestamp = 0;
    std::string userId;
    std::string context;
    std::string eventType;
    std::string eventName;
    std::optional<EventAttributes> attributes;
    std::string appName;
    std::string deviceName;
    std::string osName;
    std::string architecture;
    std::string screenSize;
    std::string language;
    std::string market;
};

/// A batch of events: the body of an upload, and the stored backlog.
struct InstMessage {
    std::int64_t timestamp = 0;
    std::vector<InstEvent> events;
};

}  // namespace QmApp::Common
