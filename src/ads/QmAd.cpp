/*
 * Ties a scene node to one ad id and passes its creation, showing, hiding and disposal on to
 * `AdsManager` under that id; showing and hiding are also logged as analytics events.
 */
#include "ads/QmAd.h"

#include "ads/AdRotatorCore.h"
#include "ads/AdsManager.h"
#include "engine/core/Log.h"
#include "foundation/analytics/Instrumentation.h"

namespace QmApp::Common {

QmAd::QmAd(std::string adId) : adId_(std::move(adId)) { createAd(); }

void QmAd::createAd() {
    engine::logDebug("QmLog::QmAd::createAd");
    disposed_ = false;
    AdRotatorCore* rotator = AdsManager::getInstance().createAd(adId_);
    AdsManager::getInstance().setLoadedAdHandle(this);
    if (rotator) addChild(rotator);
}

void QmAd::show() {
    engine::logDebug("QmLog::QmAd::show");
    AdsManager::getInstance().showAd(adId_);
    Instrumentation::getInstance().logEventWithName(EventType::ShowAd, adId_);
}

void QmAd::hide() {
    engine::logDebug("QmLog::QmAd::hide");
    AdsManager::getInstance().hideAd(adId_);
    Instrumentation::getInstance().logEventWithName(EventType::HideAd, adId_);
}

bool QmAd::isLoaded() const { return AdsManager::getInstance().isLoaded(adId_); }

void QmAd::dispose() {
    engine::logDebug("QmLog::QmAd::dispose");
    eventHandles_.clear();
    // The flag is set before the manager is called, so a nested dispose, or the destructor after
    // an explicit one, stops here. `createAd` clears it again.
    if (std::exchange(disposed_, true)) return;
    AdsManager::getInstance().unsetLoadedAdHandle(this);
    AdsManager::getInstance().disposeAd(adId_);
}

}  // namespace QmApp::Common
