#pragma once

#include <string>

#include "foundation/services/ISocialManager.h"

namespace QmApp::Common {
class ConfigurationBase;
class DeviceInfoBase;
class Instrumentation;
class PlatformInteropBase;
class ResourceLoader;
}  // namespace QmApp::Common

namespace QmApp::Storage {
class DataStore;
class DataStoreManager;
}  // namespace QmApp::Storage

namespace QmApp::Services {

/// The registry of the process-wide services. It owns none of them; start-up registers them before anything else runs.
class AppManager {
public:
    /// The first call sets the time-outs of every web request.
    static AppManager& get();
    AppManager();

    /// Short ways to the services, for code that runs after start-up.
    static Common::ConfigurationBase& config() { return *get().config_; }
    static Common::PlatformInteropBase& platform() { return *get().platformInterop_; }
    static Common::DeviceInfoBase& device() { return *get().deviceInfo_; }
    static Storage::DataStore& userSettings();
    static Storage::DataStore& getCache();

    Common::Instrumentation& getInstMgr();
    Storage::DataStoreManager& getDataStoreManager();
    std::string appName() const;

    /// What was registered; null before that.
    Common::ConfigurationBase* getConfigInstance() const { return config_; }
    Common::PlatformInteropBase* getPlatformInterop() const { return platformInterop_; }
    Common::DeviceInfoBase* getDeviceInfo() const { return deviceInfo_; }
    /// Folders that know the whole manager name its class: `getFacebookManagerInstance<FacebookManagerBase>()`.
    template <class Manager = Social::ISocialManager>
    Manager* getFacebookManagerInstance() const {
        return dynamic_cast<Manager*>(facebookManager_);
    }

    bool setConfigInstance(Common::ConfigurationBase* config);
    bool setPlatformInteropInstance(Common::PlatformInteropBase* interop);
    bool setDeviceInfoInstance(Common::DeviceInfoBase* deviceInfo);
    bool setFacebookManagerInstance(Social::ISocialManager* manager);

    /// Always null: texts come from `ResourceLoader::getInstance()`.
    Common::ResourceLoader* getResourceLoader() const { return nullptr; }
    static Common::ResourceLoader* resLoader() { return get().getResourceLoader(); }

    /// Reports the campaign and the finished launch, once per process.
    bool triggerFirstPageLoadEvent();
    bool isFirstPageLoaded() const { return firstPageLoaded_; }

private:
    Common::DeviceInfoBase* deviceInfo_ = nullptr;
    Common::PlatformInteropBase* platformInterop_ = nullptr;
    Social::ISocialManager* facebookManager_ = nullptr;
    Common::ConfigurationBase* config_ = nullptr;
    bool firstPageLoaded_ = false;
};

}  // namespace QmApp::Services
