#pragma once

#include <string>

#include "foundation/platform/LanguageType.h"

namespace QmApp::Common {

/// Facts about the device. Reach them through `AppManager::device()`.
class IDeviceInfo {
public:
    virtual ~IDeviceInfo() = default;

    virtual std::string getDeviceName() const = 0;
    virtual std::string getDeviceId() const = 0;
    /// The frame in pixels, such as "1280x720".
    virtual std::string getScreenSize() const = 0;
    virtual std::string getAppName() const = 0;
    virtual std::string getPackageName() const = 0;
    virtual std::string getDeviceArch() const = 0;
    /// The market, that is the country.
    virtual std::string getMkt() const = 0;
    /// Also the id of this platform in the configuration and ad tables.
    virtual std::string getOsName() const = 0;
    virtual std::string getUserAgent() const = 0;
    virtual std::string getLang() const = 0;
    virtual LanguageType getLangCode() const = 0;
};

/// The device facts as far as they are known without a host.
class DeviceInfoBase : public IDeviceInfo {
public:
    std::string getDeviceName() const override { return "ANDROID.unknown"; }
    std::string getDeviceId() const override { return "not-available"; }
    std::string getScreenSize() const override;
    std::string getAppName() const override;
    std::string getPackageName() const override;
    std::string getDeviceArch() const override { return "Arch.Undefined"; }
    std::string getMkt() const override { return "Mkt.Undefined"; }
    std::string getOsName() const override { return "ANDROID"; }
    std::string getUserAgent() const override;
    std::string getLang() const override;
    LanguageType getLangCode() const override;
};

}  // namespace QmApp::Common
