/*
 * Joins the ad callbacks kept by the base class to the views kept by `JniAdControls`. Callbacks
 * are stored by ad id and views by network, so creating or disposing an ad has to touch both. The
 * Facebook calls go on to the platform and social services and share no state with the ads.
 */
#include "ads/android/UIInterop.h"

#include "ads/android/JniAdControls.h"
#include "engine/core/Forever.h"
#include "engine/core/Log.h"
#include "foundation/platform/PlatformInteropBase.h"
#include "foundation/services/AppManager.h"
#include "social/FacebookManagerBase.h"

namespace QmApp::Common {

using Services::AppManager;

UIInterop& UIInterop::getInstance() {
    static engine::Forever<UIInterop> instance;
    return *instance;
}

bool UIInterop::createJniAd(const AdsCoreSchema& config, AdCallbacks callbacks) {
    engine::logDebug("QmLog::UIInterop::createJniAd");
    // Stored before the view starts to load, so an answer that comes at once finds its entry. An
    // older entry of this id is replaced.
    adCallbacks_[config.adId] = std::move(callbacks);
    JniAdControls::getInstance().createAd(config);
    // True says that the request was passed on, even when the provider is unknown and no view was
    // made.
    return true;
}

bool UIInterop::disposeJniAd(const AdsCoreSchema& config) {
    engine::logDebug("QmLog::UIInterop::disposeJniAd");
    // Removed first, so an answer raised during the disposal finds no entry and reaches no loader.
    adCallbacks_.erase(config.adId);
    JniAdControls::getInstance().disposeAd(config);
    return true;
}

bool UIInterop::showJniAd(const AdsCoreSchema& config) {
    engine::logDebug("QmLog::UIInterop::showJniAd");
    JniAdControls::getInstance().showAds(config);
    return true;
}

bool UIInterop::hideJniAd(const AdsCoreSchema& config) {
    engine::logDebug("QmLog::UIInterop::hideJniAd");
    JniAdControls::getInstance().hideAds(config);
    return true;
}

bool UIInterop::isLoaded(const AdsCoreSchema& config) const { return JniAdControls::getInstance().isLoaded(config); }

bool UIInterop::onFacebookConnectSuccess(const std::string& text) {
    return AppManager::platform().onFacebookConnectSuccess(text);
}

bool UIInterop::shareOnFacebook(const std::string& text, const std::string& link) {
    Social::socialManager().shareLink(text, link);
    return true;
}

bool UIInterop::onFacebookShareSuccess(const std::string& text) {
    return AppManager::platform().onFacebookShareSuccess(text);
}

bool UIInterop::onFacebookShareError(const std::string& text) {
    return AppManager::platform().onFacebookShareError(text);
}

}  // namespace QmApp::Common
