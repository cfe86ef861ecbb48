/*
 * Fills in the Tessivo values of the configuration and creates the Android one on first use,
 * reading its XLF once before anyone receives it.
 */
#include "foundation/config/Configuration.h"

#include "engine/core/Forever.h"
#include "foundation/android/JAVABridge.h"
#include "foundation/services/AppManager.h"

namespace QmApp::Common {

std::string ConfigurationApp::appType() const { return AppType::kStoryApp; }

std::string ConfigurationApp::getHomePageUri() const {
    return "appprotocol://scene/?id=" + Services::AppManager::config().appType() + ".HomePage";
}

std::vector<std::string> ConfigurationApp::getLanguageUriList() const {
    return {"language/{0}/resource_chrome_{1}.xlf", "language/{0}/resource_Tessivo_{1}.xlf"};
}

std::vector<std::string> ConfigurationApp::getAudioUriList() const {
    return {"audioxlf/audio_Tessivo_{0}.xlf", "audioxlf/audio_chrome_{0}.xlf"};
}

Configuration& Configuration::getInstance() {
    static engine::Forever<Configuration> instance;
    // Initialization waits for the finished object because it calls virtual methods such as
    // `appName`; the static makes it run once, even when threads race.
    [[maybe_unused]] static const bool initialized = instance->initialize();
    return *instance;
}

std::string Configuration::getPlatformAddress(const std::string& key) const {
    return JAVABridge::getServiceAddress(key);
}

ConfigurationManager& ConfigurationManager::getInstance() {
    static ConfigurationManager instance;
    return instance;
}

}  // namespace QmApp::Common
