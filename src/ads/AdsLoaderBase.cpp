/*
 * Public calls run the subclass's hooks, and reported outcomes go on to the callbacks.
 */
#include "ads/AdsLoaderBase.h"

namespace QmApp::Common {

bool AdsLoaderBase::createAd() {
    // The hook's own result is dropped, so true says only that it was called.
    createImpl();
    return true;
}

bool AdsLoaderBase::show() {
    showImpl();
    return true;
}

bool AdsLoaderBase::hide() {
    hideImpl();
    return true;
}

bool AdsLoaderBase::dispose() {
    disposeImpl();
    return true;
}

void AdsLoaderBase::onLoaded(const std::string& /*adId*/) {
    // Set first, so that a callback asking isLoaded already gets true.
    loaded_ = true;
    callbacks_.call(&AdCallbacks::loaded, config_.adId);
}

void AdsLoaderBase::onComplete(const std::string& /*adId*/) { callbacks_.call(&AdCallbacks::complete, config_.adId); }

void AdsLoaderBase::onCancel(const std::string& /*adId*/) { callbacks_.call(&AdCallbacks::cancelled, config_.adId); }

void AdsLoaderBase::onError(const std::string& /*adId*/) { callbacks_.call(&AdCallbacks::error, config_.adId); }

}  // namespace QmApp::Common
