/*
 * Supplies the default settings of an app and fills a table with what its XLF says for the running
 * platform. `initialize` loads the document and has it copied into the table, which `getKey` and
 * the getters built on it then read. Online services look in the environment first, then in the
 * table, and some finally ask the platform.
 */
#include "foundation/config/ConfigurationBase.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "foundation/platform/DeviceInfoBase.h"
#include "foundation/resources/ResourceLoader.h"
#include "foundation/services/AppManager.h"
#include "foundation/util/AppProfiler.h"
#include "foundation/util/Text.h"
#include "foundation/util/Xlf.h"

namespace QmApp::Common {
namespace {

using Services::AppManager;

constexpr int kDefaultScoreboardAdSkipCount = 5;

}  // namespace

std::string ConfigurationBase::getHomePageUri() const {
    return "appprotocol://scene/?id=" + AppManager::config().appName();
}

std::unique_ptr<tinyxml2::XMLDocument> ConfigurationBase::loadAppConfigDoc() const {
    // For the app name "Tessivo" the path is `config/Tessivo.xlf`.
    const std::string path = "config/" + appName() + ".xlf";
    return Utilities::loadResPath(path, path);
}

bool ConfigurationBase::generateAppConfigFromXlf(const tinyxml2::XMLDocument& document) {
    const ProfiledScope profiled{"ConfigurationBase::generateAppConfigMapMapFromXlf"};
    // Clearing comes before the error check, so a document that did not parse leaves an empty
    // table, not the values of an earlier one.
    table_ = {};
    if (document.Error()) return false;

    const auto* app = XlfUtils::findElement(&document, {"xliff", "app"});
    table_.appId = XlfUtils::getAttribute(app, "id");
    for (const auto* platform : XlfUtils::getChildren(app, "platform")) {
        // The first platform whose id equals the device's OS name supplies the values. If none
        // matches, only the app id is filled in.
        if (XlfUtils::getAttribute(platform, "id") != AppManager::device().getOsName()) continue;
        table_.appStoreIdentifier = XlfUtils::getXlfNodeStringValue(platform, "appStoreIdentifier");
        for (const auto* custom : XlfUtils::getChildren(platform->FirstChildElement("custom"))) {
            // An element without text yields a null pointer, which a string must not be built
            // from, so it is stored as "". If a name occurs twice, the later element wins.
            table_.customValues[custom->Name()] = custom->GetText() ? custom->GetText() : "";
        }
        break;
    }
    return true;
}

std::string ConfigurationBase::getKey(const std::string& key) const {
    const auto found = table_.customValues.find(key);
    return found == table_.customValues.end() ? std::string{} : found->second;
}

int ConfigurationBase::getScoreboardAdSkipCount() const {
    const std::string count = getKey("scoreboardAdSkipCount");
    return count.empty() ? kDefaultScoreboardAdSkipCount : Utilities::toInt(count);
}

std::vector<std::string> ConfigurationBase::getLanguageUriList() const {
    return {"language/{0}/resource_realworld_{1}.xlf", "language/{0}/resource_caption_{1}.xlf",
            "language/{0}/resource_chrome_{1}.xlf", "language/{0}/resource_store_{1}.xlf"};
}

std::vector<std::string> ConfigurationBase::getAudioUriList() const {
    return {"audioxlf/audio_realworld_{0}.xlf", "audioxlf/audio_caption_{0}.xlf", "audioxlf/audio_chrome_{0}.xlf"};
}

// A failed read is logged but does not stop the app: custom values then read as "" and the
// scoreboard skip count as 5. The document is released once the table has been filled, which holds
// copies.
bool ConfigurationBase::initialize() {
    if (!generateAppConfigFromXlf(*loadAppConfigDoc())) {
        engine::logError("The configuration of %s cannot be read", appName().c_str());
    }
    return true;
}

int ConfigurationBase::isReadyToShip() const {
    const auto problems = {
        isDebug(),
        !isCacheEnabled(),
        purgeAllStatesOnRestart(),
        disablePersistentStorage(),
        Utilities::contains(ResourceLoader::getInstance().getAudio("DummyAudioNA"), "caption_audionotavailable"),
        AppManager::device().getAppName() != appName(),
    };
    // Each true entry counts as one problem, so debug mode together with a disabled cache gives at
    // least 2.
    return static_cast<int>(std::count(problems.begin(), problems.end(), true));
}

std::string ConfigurationBase::getSetting(const std::string& key, const char* variable) const {
    // A variable that is set but empty still counts as set and hides the custom key. `getAddress`
    // then sees "" and goes on to the platform's address.
    const char* value = std::getenv(variable);
    return value ? value : getKey(key);
}

std::string ConfigurationBase::getAddress(const std::string& key, const char* variable) const {
    const std::string address = getSetting(key, variable);
    return address.empty() ? getPlatformAddress(key) : address;
}

}  // namespace QmApp::Common
