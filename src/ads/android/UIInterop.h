#pragma once

#include "ads/UIInteropBase.h"

namespace QmApp::Common {

/// The Android side of the ads, and a few forwards for the social network.
class UIInterop : public UIInteropBase {
public:
    static UIInterop& getInstance();

    bool createJniAd(const AdsCoreSchema& config, AdCallbacks callbacks) override;
    /// A late answer from the host reaches nobody after this.
    bool disposeJniAd(const AdsCoreSchema& config) override;
    bool showJniAd(const AdsCoreSchema& config) override;
    bool hideJniAd(const AdsCoreSchema& config) override;
    virtual bool isLoaded(const AdsCoreSchema& config) const;

    virtual bool connectToFacebook(const std::string& /*text*/) { return true; }
    virtual bool onFacebookConnectSuccess(const std::string& text);
    virtual bool onFacebookConnectError(const std::string& /*text*/) { return true; }
    virtual bool shareOnFacebook(const std::string& text, const std::string& link);
    virtual bool onFacebookShareSuccess(const std::string& text);
    virtual bool onFacebookShareError(const std::string& text);
};

}  // namespace QmApp::Common
