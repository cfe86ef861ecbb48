/*
 * Links purchase URIs to the platform's store. Once registered, execute picks the productId out of
 * a matching URI and hands it to the platform.
 */
#include "storyapp/StoryAppProtocolHandler.h"

#include "controls/ProtocolHandler.h"
#include "foundation/platform/PlatformInteropBase.h"
#include "foundation/services/AppManager.h"
#include "foundation/util/Text.h"
#include "foundation/util/Url.h"

namespace QmApp::Common {

void StoryAppProtocolHandler::registerWithProtocolFactory() {
    ProtocolHandler::getInstance().registerwithProtocolHandler(ProtocolHandler::BuyConsumableInAppProduct, execute);
}

bool StoryAppProtocolHandler::execute(const std::string& uri) {
    // The match is by substring, so the name counts wherever it stands in the URI.
    if (!Utilities::contains(uri, ProtocolHandler::BuyConsumableInAppProduct)) return false;
    StoryAppUtils::buyInAppConsumableProduct(Url::getParam(uri, "productId"));
    return true;
}

void StoryAppUtils::buyInAppConsumableProduct(const std::string& productId) {
    Services::AppManager::platform().buyInAppConsumableProduct(productId);
}

}  // namespace QmApp::Common
