/*
 * Carries out the create, show, hide and dispose steps of its base class by passing the loader's
 * config to `UIInterop`, and gets the host's answers back through the callbacks handed over in
 * `createImpl`.
 */
#include "ads/android/AdsLoader.h"

#include "ads/android/UIInterop.h"
#include "engine/core/Log.h"

namespace QmApp::Common {

SharedObject AdsLoader::injectCreateDependency(const SharedObject& config) {
    const auto schema = config.as<const AdsCoreSchema>();
    // When the config does not give an `AdsCoreSchema`, the result is null and no loader is made.
    if (!schema) return nullptr;
    return std::make_shared<engine::Ref<AdsLoaderBase>>(engine::make<AdsLoader>(*schema));
}

bool AdsLoader::isLoaded() const { return UIInterop::getInstance().isLoaded(config()); }

bool AdsLoader::createImpl() {
    engine::logDebug("QmLog::AdsLoader::createImpl");
    // Each handler holds `this` as a bare pointer, which does not keep the loader alive; `target`
    // carries the same object along with them.
    AdCallbacks callbacks{.target = this,
                          .loaded = std::bind_front(&AdsLoader::onLoaded, this),
                          .complete = std::bind_front(&AdsLoader::onComplete, this),
                          .cancelled = std::bind_front(&AdsLoader::onCancel, this),
                          .error = std::bind_front(&AdsLoader::onError, this)};
    return UIInterop::getInstance().createJniAd(config(), std::move(callbacks));
}

bool AdsLoader::showImpl() {
    engine::logDebug("QmLog::AdsLoader::showImpl");
    return UIInterop::getInstance().showJniAd(config());
}

bool AdsLoader::hideImpl() {
    engine::logDebug("QmLog::AdsLoader::hideImpl");
    return UIInterop::getInstance().hideJniAd(config());
}

bool AdsLoader::disposeImpl() {
    engine::logDebug("QmLog::AdsLoader::disposeImpl");
    return UIInterop::getInstance().disposeJniAd(config());
}

}  // namespace QmApp::Common
