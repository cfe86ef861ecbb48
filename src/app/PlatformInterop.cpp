/*
 * Answers the platform-neutral interop calls by passing them to the Java bridge, the UI interop or
 * the purchase helper, and makes the Android versions of the social objects. AppInit registers the
 * single instance with AppManager, through which code such as AppLifecycle reaches it. The class
 * adds no fields, so its methods share no state here.
 */
#include "app/PlatformInterop.h"

#include "ads/android/UIInterop.h"
#include "engine/core/Forever.h"
#include "engine/core/Log.h"
#include "foundation/analytics/Instrumentation.h"
#include "foundation/android/JAVABridge.h"
#include "foundation/util/Text.h"
#include "foundation/util/Url.h"
#include "social/android/DialogPlatform.h"
#include "social/android/RequestPlatform.h"
#include "social/android/SessionPlatform.h"
#include "social/android/WebDialogPlatform.h"

namespace QmApp::Common {

PlatformInterop& PlatformInterop::getInstance() {
    static engine::Forever<PlatformInterop> instance;
    return *instance;
}

// The name is ignored: whichever dialog is asked for, the host gets the rateMe call.
bool PlatformInterop::ShowDialog(const std::string& /*name*/) {
    JAVABridge::rateMe();
    return true;
}

ResolutionResource PlatformInterop::getResourceInfo() {
    const std::string bucket = JAVABridge::getSizeName();
    // Three bucket names select the medium resources. Any other answer, such as "small" or an
    // empty text, falls back to the small ones.
    return bucket == "xlarge" || bucket == "large" || bucket == "normal" ? kMediumResource : kSmallResource;
}

bool PlatformInterop::openUrl(const std::string& url) {
    JAVABridge::openUrl(url);
    return false;
}

// The qualified name calls this class's openUrl without virtual dispatch, so an override in a
// subclass would not be used here.
bool PlatformInterop::openStoreUrl(const std::string& url) { return PlatformInterop::openUrl(url); }

bool PlatformInterop::onFirstPageLoad() {
    const Url campaign{JAVABridge::getCampaignUri()};
    engine::logInfo("PlatformInteropLog campaignUri is [%s]", campaign.getUri().c_str());
    // utm_device decides whether anything is reported. A campaign with only utm_source and
    // utm_medium logs no event, while one with utm_device logs all four attributes, even if the
    // other three are empty.
    if (const std::string device = campaign.getParam("utm_device"); !device.empty()) {
        Instrumentation::getInstance().logEvent(EventType::CampaignDataReceived,
                                                {{"d_identifier", device},
                                                 {"utmSource", campaign.getParam("utm_source")},
                                                 {"utmMedium", campaign.getParam("utm_medium")},
                                                 {"utmCampaign", campaign.getParam("utm_campaign")}});
    }
    return true;
}

bool PlatformInterop::launchFacebookConnect(const std::string& text) {
    return UIInterop::getInstance().connectToFacebook(text);
}

bool PlatformInterop::shareOnFacebook(const std::string& appId, const std::string& link) {
    return UIInterop::getInstance().shareOnFacebook(appId, link);
}

void PlatformInterop::buyInAppConsumableProduct(const std::string& productId) {
    InAppPurchaseHelper::buyInAppConsumableProduct(productId);
}

// This and the three factories below return a new object on each call, and the caller owns it.
std::unique_ptr<Social::SessionImpl> PlatformInterop::createFacebookSessionObject() {
    return std::make_unique<Social::SessionPlatform>();
}

std::unique_ptr<Social::RequestImpl> PlatformInterop::createFacebookRequestObject() {
    return std::make_unique<Social::RequestPlatform>();
}

std::unique_ptr<Social::DialogImpl> PlatformInterop::createFacebookDialogObject() {
    return std::make_unique<Social::DialogPlatform>();
}

std::unique_ptr<Social::WebDialogImpl> PlatformInterop::createFacebookWebDialogObject() {
    return std::make_unique<Social::WebDialogPlatform>();
}

std::string PlatformInterop::createGuid() {
    // Records are stored under these ids, so an empty answer must not become one.
    const std::string guid = JAVABridge::guid();
    // The base class makes the id when the host returns none. The qualified call is needed, as a
    // plain createGuid() would call this method again without end.
    return guid.empty() ? PlatformInteropBase::createGuid() : guid;
}

void PlatformInterop::logGoogleAnalyticsEvent(EventType /*type*/, const EventAttributes& attributes) {
    const auto context = attributes.find("context");
    if (context != attributes.end() && Utilities::contains(context->second, "appprotocol://scene")) {
        JAVABridge::logScreen(context->second);
    }
}

}  // namespace QmApp::Common
