/*
 * Hands out the process-wide services from one instance. The setters store bare pointers, and the
 * static shortcuts dereference them unchecked, so each service must be registered before its
 * shortcut is used. The data stores and the instrumentation need no registration: they are fetched
 * from their own singletons on each call.
 */
#include "foundation/services/AppManager.h"

#include "engine/core/Forever.h"
#include "engine/net/HttpClient.h"
#include "foundation/analytics/Instrumentation.h"
#include "foundation/config/ConfigurationBase.h"
#include "foundation/platform/PlatformInteropBase.h"
#include "foundation/storage/DataStoreManager.h"

namespace QmApp::Services {
namespace {

// Set for connecting and for reading separately, so one request may take longer than this in all.
constexpr std::chrono::seconds kHttpTimeout{5};

}  // namespace

AppManager& AppManager::get() {
    static engine::Forever<AppManager> instance;
    return *instance;
}

AppManager::AppManager() {
    engine::HttpClient::get().setConnectTimeout(kHttpTimeout);
    engine::HttpClient::get().setReadTimeout(kHttpTimeout);
}

Storage::DataStore& AppManager::userSettings() { return get().getDataStoreManager().getUser(); }

Storage::DataStore& AppManager::getCache() { return get().getDataStoreManager().getCache(); }

Common::Instrumentation& AppManager::getInstMgr() { return Common::Instrumentation::getInstance(); }

Storage::DataStoreManager& AppManager::getDataStoreManager() { return Storage::DataStoreManager::getInstance(); }

std::string AppManager::appName() const { return config_->appName(); }

bool AppManager::setConfigInstance(Common::ConfigurationBase* config) {
    config_ = config;
    return true;
}

bool AppManager::setPlatformInteropInstance(Common::PlatformInteropBase* interop) {
    platformInterop_ = interop;
    return true;
}

bool AppManager::setDeviceInfoInstance(Common::DeviceInfoBase* deviceInfo) {
    deviceInfo_ = deviceInfo;
    return true;
}

bool AppManager::setFacebookManagerInstance(Social::ISocialManager* manager) {
    facebookManager_ = manager;
    return true;
}

// True on repeated calls too, so the result does not tell whether this one reported. Needs the
// platform interop registered.
bool AppManager::triggerFirstPageLoadEvent() {
    if (firstPageLoaded_) return true;
    platformInterop_->onFirstPageLoad();
    getInstMgr().logEvent(Common::EventType::LaunchFinished);
    // Set last, so `isFirstPageLoaded()` is still false while the two reports run.
    firstPageLoaded_ = true;
    return true;
}

}  // namespace QmApp::Services
