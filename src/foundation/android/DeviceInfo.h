#pragma once

#include "foundation/platform/DeviceInfoBase.h"

namespace QmApp::Common {

/// The device facts of the Android build, most of which come from the host.
class DeviceInfo : public DeviceInfoBase {
public:
    static DeviceInfo& getInstance();

    std::string getDeviceName() const override;
    std::string getPackageName() const override { return "com.quillmoor.tessivoapp"; }
    std::string getDeviceArch() const override;
    std::string getMkt() const override;
    std::string getOsName() const override { return "Android"; }
    std::string getUserAgent() const override;
    std::string getLang() const override;
};

}  // namespace QmApp::Common
