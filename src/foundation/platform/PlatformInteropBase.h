#pragma once

#include "foundation/platform/IPlatformInterop.h"

namespace QmApp::Common {

/// The platform interop as far as it can be done without a host.
class PlatformInteropBase : public IPlatformInterop {
public:
    bool InitializePlatformSpecifics() override { return true; }
    bool CleanupPlatformSpecifics() override { return true; }
    bool ShowDialog(const std::string&) override { return true; }
    bool ShowAds(engine::Node*) override { return true; }
    bool HideAds(engine::Node*) override { return true; }
    bool httpPost(const std::string& url, const std::string& body, HttpCallback callback) override;
    ResolutionResource getResourceInfo() override;
    bool openUrl(const std::string&) override { return false; }
    bool openStoreUrl(const std::string&) override { return false; }
    bool onFirstPageLoad() override { return true; }

    bool launchFacebookConnect(const std::string&) override { return true; }
    bool onFacebookConnectSuccess(const std::string& token) override;
    bool onFacebookConnectError(const std::string& text) override;
    bool shareOnFacebook(const std::string&, const std::string&) override { return true; }
    bool onFacebookShareSuccess(const std::string& text) override;
    bool onFacebookShareError(const std::string& text) override;

    void buyInAppConsumableProduct(const std::string&) override {}

    std::unique_ptr<Social::SessionImpl> createFacebookSessionObject() override { return nullptr; }
    std::unique_ptr<Social::RequestImpl> createFacebookRequestObject() override { return nullptr; }
    std::unique_ptr<Social::DialogImpl> createFacebookDialogObject() override { return nullptr; }
    std::unique_ptr<Social::WebDialogImpl> createFacebookWebDialogObject() override { return nullptr; }

    std::string getCampaignName() override { return kNoCampaign; }
    std::string getCampaignRefId() override { return kNoCampaign; }
    std::string getCampaignRefSrc() override { return kNoCampaign; }
    std::string getAudioResourceDir() override { return AudioResourceDir::kMid; }
    std::string createGuid() override;
    void logGoogleAnalyticsEvent(EventType, const EventAttributes&) override {}

private:
    static constexpr char kNoCampaign[] = "not-defined";
};

}  // namespace QmApp::Common
