#pragma once

#include "foundation/platform/PlatformInteropBase.h"

namespace QmApp::Common {

/// The platform interop of the Android build, which asks the Java host.
class PlatformInterop : public PlatformInteropBase {
public:
    static PlatformInterop& getInstance();

    bool ShowDialog(const std::string& name) override;
    ResolutionResource getResourceInfo() override;
    bool openUrl(const std::string& url) override;
    bool openStoreUrl(const std::string& url) override;
    /// Reports the campaign through which the app was installed.
    bool onFirstPageLoad() override;
    bool launchFacebookConnect(const std::string& text) override;
    bool shareOnFacebook(const std::string& appId, const std::string& link) override;
    void buyInAppConsumableProduct(const std::string& productId) override;
    std::unique_ptr<Social::SessionImpl> createFacebookSessionObject() override;
    std::unique_ptr<Social::RequestImpl> createFacebookRequestObject() override;
    std::unique_ptr<Social::DialogImpl> createFacebookDialogObject() override;
    std::unique_ptr<Social::WebDialogImpl> createFacebookWebDialogObject() override;
    std::string createGuid() override;
    /// Reports each scene to the host as a screen view.
    void logGoogleAnalyticsEvent(EventType type, const EventAttributes& attributes) override;
};

}  // namespace QmApp::Common
