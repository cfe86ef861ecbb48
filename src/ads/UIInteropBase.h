#pragma once

#include <map>
#include <string>

#include "ads/AdCallbacks.h"
#include "ads/AdsCoreSchema.h"

namespace QmApp::Common {

/// The way to the platform's ad views, and the way back for their answers.
class UIInteropBase {
public:
    virtual ~UIInteropBase() = default;

    virtual bool createJniAd(const AdsCoreSchema& config, AdCallbacks callbacks) = 0;
    virtual bool disposeJniAd(const AdsCoreSchema& config) = 0;
    virtual bool showJniAd(const AdsCoreSchema& config) = 0;
    virtual bool hideJniAd(const AdsCoreSchema& config) = 0;

    /// Each is false when nobody waits for that ad. All but "loaded" are the ad's last word.
    virtual bool jniAdLoadedCallback(const std::string& adId);
    virtual bool jniAdErrorCallback(const std::string& adId);
    virtual bool jniAdCompleteCallback(const std::string& adId);
    virtual bool jniAdCancelledCallback(const std::string& adId);

protected:
    std::map<std::string, AdCallbacks> adCallbacks_;

private:
    bool callForTheLastTime(AdCallbacks::Callback AdCallbacks::*which, const std::string& adId);
};

}  // namespace QmApp::Common
