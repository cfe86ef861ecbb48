/*
 * Stamps analytics events with session, page and device data, queues them and posts them in
 * batches. record() copies current_ into a new event and addEventToQueue() triggers sendEvent(),
 * which posts the oldest events while they stay in queue_; onHttpRequestCompleted() removes them
 * once the server accepts them. storeDataToDisk() and restoreDataFromDisk() move events between
 * the queue and the cached backlog. One upload runs at a time, guarded by sending_. An empty
 * uploadUrl_ keeps the queue empty, so nothing is posted.
 */
#include "foundation/analytics/Instrumentation.h"

#include <algorithm>
#include <utility>

#include "engine/core/Forever.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "foundation/config/ConfigurationBase.h"
#include "foundation/json/CSJsonDictionary.h"
#include "foundation/json/JsonWriter.h"
#include "foundation/platform/DeviceInfoBase.h"
#include "foundation/platform/PlatformInteropBase.h"
#include "foundation/services/AppManager.h"
#include "foundation/storage/DataStore.h"
#include "foundation/util/Identity.h"
#include "foundation/util/Numbers.h"
#include "foundation/util/Text.h"

namespace QmApp::Common {
namespace {

using Services::AppManager;

constexpr char kBacklogKey[] = "InstrumentationDataStore";
// Counted from lastSendTime_, not from the last event: a gap of 120000 is still the same session,
// 120001 starts another.
constexpr std::int64_t kSessionTimeoutMillis = 120000;
constexpr std::int64_t kSendIntervalMillis = 5000;
constexpr std::ptrdiff_t kBatchSize = 20;
constexpr std::ptrdiff_t kBacklogSize = 5000;

/// The members that follow "appName" and "timestamp", in the order in which they travel.
constexpr std::pair<const char*, std::string InstEvent::*> kTextMembers[] = {
    {"sessionId", &InstEvent::sessionId}, {"impressionId", &InstEvent::impressionId},
    {"eventId", &InstEvent::eventId},     {"userId", &InstEvent::userId},
    {"context", &InstEvent::context},     {"eventType", &InstEvent::eventType},
    {"eventName", &InstEvent::eventName}, {"d_name", &InstEvent::deviceName},
    {"d_osname", &InstEvent::osName},     {"d_arch", &InstEvent::architecture},
    {"d_screen", &InstEvent::screenSize}, {"lang", &InstEvent::language},
    {"mkt", &InstEvent::market},
};

// Pairs each device field with the getter that fills it. A new fact also needs a row in
// kTextMembers to be uploaded and stored.
constexpr std::pair<std::string InstEvent::*, std::string (IDeviceInfo::*)() const> kDeviceFacts[] = {
    {&InstEvent::deviceName, &IDeviceInfo::getDeviceName}, {&InstEvent::architecture, &IDeviceInfo::getDeviceArch},
    {&InstEvent::osName, &IDeviceInfo::getOsName},         {&InstEvent::screenSize, &IDeviceInfo::getScreenSize},
    {&InstEvent::language, &IDeviceInfo::getLang},         {&InstEvent::market, &IDeviceInfo::getMkt},
};

// Removes the entry as well as returning it, so it does not travel a second time inside
// "ev_attributes". Taking the last entry leaves an empty map, not nullopt.
std::optional<std::string> take(std::optional<EventAttributes>& attributes, const std::string& key) {
    if (!attributes) return std::nullopt;
    const auto entry = attributes->extract(key);
    return entry ? std::optional{entry.mapped()} : std::nullopt;
}

}  // namespace

Instrumentation& Instrumentation::getInstance() {
    static engine::Forever<Instrumentation> instance;
    return *instance;
}

// Runs at the first getInstance(), so AppManager must have its configuration and device ready by
// then.
Instrumentation::Instrumentation() {
    const ConfigurationBase& config = AppManager::config();
    if (const std::string host = config.getAnalyticsHost(); !host.empty()) {
        uploadUrl_ = Utilities::format("http://{0}/InstrumentationV1.svc/instV3/post?{1}=true&app={2}&appversion={3}",
                                       host, config.isDebug() ? "debug" : "prod", AppManager::device().getAppName(),
                                       config.appVersion());
    }
    current_.appName = config.appName();
    current_.userId = Utilities::getUserId();
}

bool Instrumentation::logEvent(EventType type) { return record(type, std::nullopt); }

bool Instrumentation::logEvent(EventType type, EventAttributes attributes) {
    return record(type, std::move(attributes));
}

bool Instrumentation::logEventWithContext(EventType type, const std::string& context) {
    return logEvent(type, {{"context", context}});
}

bool Instrumentation::logEventWithName(EventType type, const std::string& name) {
    return logEvent(type, {{"eventName", name}});
}

bool Instrumentation::record(EventType type, std::optional<EventAttributes> attributes) {
    // Comes before the two take() calls, so the platform still sees "eventName" and "context"
    // among the attributes.
    AppManager::platform().logGoogleAnalyticsEvent(type, attributes.value_or(EventAttributes{}));
    const std::string typeName = InstEvent::GetStringFromInstType(type);
    const std::string eventName = take(attributes, "eventName").value_or(typeName);
    engine::logInfo("QmLog:Instrumentation:logEvent:(%s, %s)", typeName.c_str(), eventName.c_str());
    if (isOffline()) return true;

    // Must precede addEventToQueue(), whose send resets the time that the session timeout is
    // measured from.
    updateSession(type, take(attributes, "context"));
    refreshDeviceFacts();
    InstEvent event = current_;
    event.eventId = Utilities::guid();
    event.timestamp = Utilities::getTicks();
    event.eventType = typeName;
    event.eventName = eventName;
    event.attributes = std::move(attributes);
    addEventToQueue(std::move(event), true);
    return true;
}

// Launch and Resume renew session and impression, PageIn the impression alone, and a timeout
// renews both for any type. A new page without a context gets "NA"; a Click after a timeout
// without one keeps the current context. When nothing is renewed, the given context is not used.
void Instrumentation::updateSession(EventType type, const std::optional<std::string>& context) {
    const bool timedOut = Utilities::getTicks() - lastSendTime_ > kSessionTimeoutMillis;
    const bool startsSession = type == EventType::Launch || type == EventType::Resume;
    const bool startsPage = startsSession || type == EventType::PageIn;

    if (timedOut || startsSession) current_.sessionId = Utilities::guid();
    if (timedOut || startsPage) {
        current_.impressionId = Utilities::guid();
        current_.context = context.value_or(startsPage ? "NA" : current_.context);
    }
}

// Asks only for facts that are still empty: one that was found is kept for the life of the object,
// and one that came back empty is asked for again at the next event.
void Instrumentation::refreshDeviceFacts() {
    for (const auto& [field, ask] : kDeviceFacts) {
        if ((current_.*field).empty()) current_.*field = (AppManager::device().*ask)();
    }
}

void Instrumentation::addEventToQueue(InstEvent event, bool force) {
    queue_.push_back(std::move(event));
    sendEvent(force);
}

bool Instrumentation::sendEvent(bool force) {
    const std::int64_t now = Utilities::getTicks();
    // Unforced calls wait until 5000 ms have passed since the last send; a refused call sets
    // retry_ for onHttpRequestCompleted().
    if (sending_ || (!force && now - lastSendTime_ < kSendIntervalMillis)) {
        retry_ = true;
        return false;
    }
    if (queue_.empty()) return true;

    // Set before posting, so that a reply arriving within the call would clear it rather than be
    // overwritten.
    sending_ = true;
    lastSendTime_ = now;
    // Copies the events, so a failed upload loses none: of 27 queued, 20 are posted and all 27
    // stay queued until the reply.
    uploading_ = {now, {queue_.begin(), queue_.begin() + std::min(kBatchSize, std::ssize(queue_))}};
    sendMessage(serializeInstMessage(uploading_));
    return true;
}

void Instrumentation::sendMessage(const std::string& json) {
    AppManager::platform().httpPost(
        uploadUrl_, json, [](const engine::HttpResponse& response) { getInstance().onHttpRequestCompleted(response); });
}

void Instrumentation::onHttpRequestCompleted(const engine::HttpResponse& response) {
    sending_ = false;
    if (!response.ok()) return;

    auto sent = uploading_.events.begin();
    // Matches by id because storeDataToDisk() may have emptied the queue meanwhile: normally all
    // 20 are popped here, but with an empty queue none match and all 20 are looked for in the
    // backlog.
    for (; sent != uploading_.events.end() && !queue_.empty() && sent->eventId == queue_.front().eventId; ++sent) {
        queue_.pop_front();
    }
    // The rest went to the backlog while the upload was under way, and the queue may have filled again since.
    if (sent != uploading_.events.end()) forgetStoredEvents({sent, uploading_.events.end()});
    if (std::exchange(retry_, false)) sendEvent(false);
}

void Instrumentation::forgetStoredEvents(const std::vector<InstEvent>& events) {
    Storage::DataStore& cache = AppManager::getCache();
    InstMessage backlog = deserializeInstMessage(cache.getKey(kBacklogKey));
    const auto wasSent = [&](const InstEvent& stored) {
        return std::ranges::any_of(events, [&](const InstEvent& sent) { return sent.eventId == stored.eventId; });
    };
    if (std::erase_if(backlog.events, wasSent) == 0) return;
    cache.setKey(kBacklogKey, backlog.events.empty() ? std::string{} : serializeInstMessage(backlog));
}

bool Instrumentation::storeDataToDisk() {
    // Done even for an empty queue: the session timeout then counts from the moment of storing.
    lastSendTime_ = Utilities::getTicks();
    if (queue_.empty()) return true;

    InstMessage backlog = deserializeInstMessage(AppManager::getCache().getKey(kBacklogKey));
    backlog.timestamp = lastSendTime_;
    // With 4990 stored and 30 queued, 10 move and 20 stay in the queue.
    for (; !queue_.empty() && std::ssize(backlog.events) < kBacklogSize; queue_.pop_front()) {
        backlog.events.push_back(std::move(queue_.front()));
    }
    return AppManager::getCache().setKey(kBacklogKey, serializeInstMessage(backlog));
}

bool Instrumentation::restoreDataFromDisk() {
    const std::string backlog = isOffline() ? std::string{} : AppManager::getCache().getKey(kBacklogKey);
    if (backlog.empty()) return true;
    for (InstEvent& event : deserializeInstMessage(backlog).events) queue_.push_back(std::move(event));
    // Clears the backlog so that a second restore does not queue the same events again.
    return AppManager::getCache().setKey(kBacklogKey, "");
}

std::string Instrumentation::serializeInstMessage(const InstMessage& message) {
    return Services::JsonWriter::write([&](Services::JsonWriter& json) {
        json.addInt("timestamp", message.timestamp);
        json.addObjects("events", message.events, [&](const InstEvent& event) {
            json.addString("appName", event.appName);
            json.addInt("timestamp", event.timestamp);
            for (const auto& [name, field] : kTextMembers) json.addString(name, event.*field);
            if (event.attributes) json.addPairs("ev_attributes", *event.attributes);
        });
    });
}

// Reads the text fields through the table that serializeInstMessage() writes them with, so the two
// stay in step.
InstMessage Instrumentation::deserializeInstMessage(const std::string& text) {
    Services::CSJsonDictionary json;
    json.initWithDescription(text);
    InstMessage message{json.getItemInt64Value("timestamp"), {}};
    for (const auto& item : json.getSubItems("events")) {
        InstEvent& event = message.events.emplace_back();
        event.appName = item.getItemStringValue("appName");
        event.timestamp = item.getItemInt64Value("timestamp");
        for (const auto& [name, field] : kTextMembers) event.*field = item.getItemStringValue(name);
        event.attributes = item.getPairs("ev_attributes");
    }
    return message;
}

}  // namespace QmApp::Common
