/*
 * Builds the table that AdsManager works from out of the app's ad file, and writes single
 * configurations as compact JSON. load replaces the whole table; generateAdsMapFromXlf walks the
 * platform, ad-unit and ad elements and files each ad under its unit's id. Document order is kept
 * within an id, and it is the order in which AdRotatorCore tries the networks.
 */
#include <tinyxml2.h>

#include "ads/AdsManager.h"
#include "foundation/config/ConfigurationBase.h"
#include "foundation/json/JsonWriter.h"
#include "foundation/platform/DeviceInfoBase.h"
#include "foundation/services/AppManager.h"
#include "foundation/util/Text.h"
#include "foundation/util/Xlf.h"

namespace QmApp::Common {
namespace {

using Services::AppManager;

AdsCoreSchema readAd(const std::string& adId, const tinyxml2::XMLElement* element) {
    AdsCoreSchema ad{.adId = adId};
    for (const auto& [name, field] : {std::pair{"Id", &ad.adUnitId},
                                      {"appId", &ad.appId},
                                      {"zoneId", &ad.zoneId},
                                      {"provider", &ad.provider},
                                      {"type", &ad.adType},
                                      {"appSignature", &ad.appSignature}}) {
        *field = XlfUtils::getXlfNodeStringValue(element, name, *field);
    }
    ad.height = XlfUtils::getXlfNodeIntValue(element, "height", 0);
    ad.width = XlfUtils::getXlfNodeIntValue(element, "width", 0);
    ad.probability = XlfUtils::getXlfNodeIntValue(element, "probability", 0);
    return ad;
}

}  // namespace

void AdsManager::load() { adConfigs_ = generateAdsMapFromXlf(*loadAdsDoc()); }

std::unique_ptr<tinyxml2::XMLDocument> AdsManager::loadAdsDoc() {
    // An app named Demo reads ads/DemoAdsInfo.xlf.
    const std::string path = "ads/" + AppManager::config().appName() + "AdsInfo.xlf";
    return Utilities::loadResPath(path, path);
}

AdsManager::AdTable AdsManager::generateAdsMapFromXlf(const tinyxml2::XMLDocument& document) {
    AdTable table;
    if (document.Error()) return table;

    std::string osName = AppManager::device().getOsName();
    Utilities::tolower(osName);
    for (const auto* platform : XlfUtils::getChildren(XlfUtils::findElement(&document, {"xliff", "app"}), "platform")) {
        // Only the system's name is lowered, so platform ids have to be in lower case. A part is
        // enough to match: the id "android-phone" serves a device that reports "Android".
        if (!Utilities::contains(XlfUtils::getAttribute(platform, "id"), osName)) continue;
        for (const auto* unit : XlfUtils::getChildren(platform, "ad-unit")) {
            if (!unit->FirstAttribute()) continue;
            // The first attribute is the ad id, whatever its name, so the order of attributes in
            // the file matters.
            const std::string adId = unit->FirstAttribute()->Value();
            // The key is created with its first ad. A unit without ads leaves no entry, so an id
            // in the table has at least one configuration.
            for (const auto* ad : XlfUtils::getChildren(unit, "ad")) table[adId].push_back(readAd(adId, ad));
        }
    }
    return table;
}

std::vector<AdsCoreSchema> AdsManager::getAdConfig(const std::string& adId) const {
    const auto found = adConfigs_.find(adId);
    // An unknown id gives an empty list and adds nothing to the table.
    return found == adConfigs_.end() ? std::vector<AdsCoreSchema>{} : found->second;
}

std::string AdsManager::serializeAdsCoreSchema(const AdsCoreSchema& config) {
    return Services::JsonWriter::writeCompact([&](Services::JsonWriter& json) {
        // Some keys differ from the field names: adId goes out as qmAdId, height as h and width as
        // w.
        json.addString("qmAdId", config.adId);
        json.addString("adUnitId", config.adUnitId);
        json.addString("appId", config.appId);
        json.addString("zoneId", config.zoneId);
        json.addString("provider", config.provider);
        json.addString("platform", config.platform);
        json.addString("adType", config.adType);
        json.addString("appSignature", config.appSignature);
        json.addInt("h", config.height);
        json.addInt("w", config.width);
        json.addInt("probability", config.probability);
    });
}

}  // namespace QmApp::Common
