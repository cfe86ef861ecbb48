#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/analytics/EventType.h"
#include "foundation/platform/ResolutionResource.h"
#include "foundation/platform/SocialPlatform.h"

namespace engine {
class Node;
struct HttpResponse;
}  // namespace engine

namespace QmApp::Common {

/// Everything the game asks of the host platform. Reach it through `AppManager::platform()`.
class IPlatformInterop {
public:
    using HttpCallback = std::function<void(const engine::HttpResponse&)>;

    virtual ~IPlatformInterop() = default;

    virtual bool InitializePlatformSpecifics() = 0;
    virtual bool CleanupPlatformSpecifics() = 0;
    /// Shows a dialog of the host's; the only one is "RATEUS_DIALOG".
    virtual bool ShowDialog(const std::string& name) = 0;
    virtual bool ShowAds(engine::Node* node) = 0;
    virtual bool HideAds(engine::Node* node) = 0;
    /// Posts a JSON body. The callback runs on the engine thread, whatever the outcome.
    virtual bool httpPost(const std::string& url, const std::string& body, HttpCallback callback) = 0;
    /// The set of images that suits the screen.
    virtual ResolutionResource getResourceInfo() = 0;
    /// Both leave the app for the link. The host does not report whether it opened, so both answer false.
    virtual bool openUrl(const std::string& url) = 0;
    virtual bool openStoreUrl(const std::string& url) = 0;
    /// Runs once per process, when the home page is first shown.
    virtual bool onFirstPageLoad() = 0;

    virtual bool launchFacebookConnect(const std::string& text) = 0;
    virtual bool onFacebookConnectSuccess(const std::string& token) = 0;
    virtual bool onFacebookConnectError(const std::string& text) = 0;
    virtual bool shareOnFacebook(const std::string& appId, const std::string& link) = 0;
    /// Both raise `FacebookShareResult`.
    virtual bool onFacebookShareSuccess(const std::string& text) = 0;
    virtual bool onFacebookShareError(const std::string& text) = 0;

    /// Starts a purchase in the store. The host answers with `ConsumablePurchaseResult`.
    virtual void buyInAppConsumableProduct(const std::string& productId) = 0;

    /// The social layer's platform objects; null where the platform has none.
    virtual std::unique_ptr<Social::SessionImpl> createFacebookSessionObject() = 0;
    virtual std::unique_ptr<Social::RequestImpl> createFacebookRequestObject() = 0;
    virtual std::unique_ptr<Social::DialogImpl> createFacebookDialogObject() = 0;
    virtual std::unique_ptr<Social::WebDialogImpl> createFacebookWebDialogObject() = 0;

    virtual std::string getCampaignName() = 0;
    virtual std::string getCampaignRefId() = 0;
    virtual std::string getCampaignRefSrc() = 0;
    virtual std::string getAudioResourceDir() = 0;
    virtual std::string createGuid() = 0;
    /// Hears every analytics event before it is recorded.
    virtual void logGoogleAnalyticsEvent(EventType type, const EventAttributes& attributes) = 0;
};

}  // namespace QmApp::Common
