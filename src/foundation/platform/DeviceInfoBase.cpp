#include "foundation/platform/DeviceInfoBase.h"

#include "engine/app/Application.h"
#include "engine/app/View.h"
#include "foundation/config/ConfigurationBase.h"
#include "foundation/resources/ResourceLoader.h"
#include "foundation/services/AppManager.h"

namespace QmApp::Common {

using Services::AppManager;

std::string DeviceInfoBase::getScreenSize() const {
    const engine::Size frame = engine::View::get().frameSize();
    return std::to_string(static_cast<int>(frame.width)) + "x" + std::to_string(static_cast<int>(frame.height));
}

std::string DeviceInfoBase::getAppName() const { return AppManager::config().appName(); }

std::string DeviceInfoBase::getPackageName() const { return getAppName() + "-" + AppManager::config().appVersion(); }

std::string DeviceInfoBase::getUserAgent() const {
    return getAppName() + "," + getDeviceName() + "," + getLang() + "," + getMkt();
}

std::string DeviceInfoBase::getLang() const { return ResourceLoader::getLangNameFromType(getLangCode()); }

LanguageType DeviceInfoBase::getLangCode() const { return languageOfCode(engine::Application::language()); }

}  // namespace QmApp::Common
