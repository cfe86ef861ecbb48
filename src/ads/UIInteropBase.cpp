/*
 * Finds the callbacks stored under an ad id and runs the one that fits the host's answer,
 * reporting false if there is no entry.
 */
#include "ads/UIInteropBase.h"

#include "engine/core/Log.h"

namespace QmApp::Common {

bool UIInteropBase::jniAdLoadedCallback(const std::string& adId) {
    const auto record = adCallbacks_.find(adId);
    if (record == adCallbacks_.end()) return false;
    // The entry stays in the map, so an error, completion or cancellation can still be delivered
    // later.
    record->second.call(&AdCallbacks::loaded, adId);
    return true;
}

bool UIInteropBase::jniAdErrorCallback(const std::string& adId) {
    engine::logDebug("QmLog::UIInteropBase::jniAdErrorCallback");
    if (adCallbacks_.contains(adId)) {
        engine::logDebug("QmLog::UIInteropBase::jniAdErrorCallback load ad from next ad provider");
    }
    return callForTheLastTime(&AdCallbacks::error, adId);
}

bool UIInteropBase::jniAdCompleteCallback(const std::string& adId) {
    return callForTheLastTime(&AdCallbacks::complete, adId);
}

bool UIInteropBase::jniAdCancelledCallback(const std::string& adId) {
    return callForTheLastTime(&AdCallbacks::cancelled, adId);
}

bool UIInteropBase::callForTheLastTime(AdCallbacks::Callback AdCallbacks::*which, const std::string& adId) {
    // Taken out first, since the callback may start a new ad of the same id.
    const auto record = adCallbacks_.extract(adId);
    // The extracted node owns the callbacks until this method returns, so a new entry under the
    // same id cannot destroy them while they run.
    if (record) record.mapped().call(which, adId);
    return !record.empty();
}

}  // namespace QmApp::Common
