/*
 * Fetches device facts from the Java host over JNI, through askHost(), and joins them into a user
 * agent.
 */
#include "foundation/android/DeviceInfo.h"

#include "engine/core/Forever.h"
#include "engine/jni/Jni.h"

namespace QmApp::Common {
namespace {

// The method must take no arguments and return a String; no answer is kept here.
std::string askHost(const char* method) {
    return engine::jni::callString({"com/quillmoor/android/common/DeviceInfo", method, "()Ljava/lang/String;"});
}

}  // namespace

DeviceInfo& DeviceInfo::getInstance() {
    static engine::Forever<DeviceInfo> instance;
    return *instance;
}

std::string DeviceInfo::getDeviceName() const { return askHost("getDeviceName"); }

std::string DeviceInfo::getDeviceArch() const { return askHost("getDeviceArch"); }

std::string DeviceInfo::getMkt() const { return askHost("getMkt"); }

std::string DeviceInfo::getUserAgent() const {
    // Device name and screen size are joined without a comma, as in "A,BC,D,E".
    return getAppName() + "," + getDeviceName() + getScreenSize() + "," + getLang() + "," + getMkt();
}

std::string DeviceInfo::getLang() const { return askHost("getLang"); }

}  // namespace QmApp::Common
