#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"

namespace QmApp::Common {

using engine::Subscription;

/// The application's events. Each carries a code (0 is success) and a text, which is empty unless said here.
enum GlobalEvent : int {
    FacebookShareResult = 2,
    FacebookLoginResult = 3,
    /// The text is the product id.
    ConsumablePurchaseResult = 4,
    AccountDataSyncResult = 5,
    /// The code is 1 loaded, 0 completed, -1 cancelled or failed; the text is the ad id.
    AdStatusChanged = 7,
    DiamondCountChanged = 8,
    HintCountChanged = 9,
    LifeCountChanged = 10,
};

inline constexpr int kEventSucceeded = 0;
inline constexpr int kEventFailed = -1;

struct GlobalEventHubEventSchema;

/// Names a registered listener. Dropping it leaves the listener in place, so an owner that can go away keeps it as a
/// `Subscription`: `changed_ = Subscription{hub.registerEventType1(DiamondCountChanged, ...)};`
class GlobalEventListener {
public:
    GlobalEventListener() = default;

    operator Subscription() const;

private:
    friend class GlobalEventHub;

    std::weak_ptr<GlobalEventHubEventSchema> record_;
};

/// Calls the listeners of an event in the order of their registration.
///
/// A listener may register, remove and raise: one added during a dispatch misses it, one removed is not called again.
class GlobalEventHub {
public:
    using CodeListener = std::function<void(int code)>;
    using CodeAndTextListener = std::function<void(int code, const std::string& text)>;

    static GlobalEventHub& getInstance();

    GlobalEventListener registerEventType1(GlobalEvent event, CodeListener listener);
    GlobalEventListener registerEventType2(GlobalEvent event, CodeAndTextListener listener);
    /// These listeners are removed as they run for the first time.
    GlobalEventListener registerOneTimeEventType1(GlobalEvent event, CodeListener listener);
    GlobalEventListener registerOneTimeEventType2(GlobalEvent event, CodeAndTextListener listener);
    /// Does nothing for a listener that has already gone.
    void deregisterEvent(const GlobalEventListener& listener);

    void executeEvent(GlobalEvent event, int code, std::string text = {});

private:
    using Record = std::shared_ptr<GlobalEventHubEventSchema>;

    GlobalEventListener add(GlobalEvent event, CodeAndTextListener listener, bool oneTime);
    void remove(const Record& record);

    std::map<GlobalEvent, std::vector<Record>> listeners_;
};

}  // namespace QmApp::Common
