#pragma once

#include "ads/AdCallbacks.h"
#include "ads/AdsCoreSchema.h"
#include "engine/scene/Node.h"

namespace QmApp::Common {

/// Loads, shows and disposes of the ad of one network configuration. The platform supplies the subclass.
class AdsLoaderBase : public engine::Node {
public:
    /// The `BigFactory` custom creator that takes a `const AdsCoreSchema` and gives a `Ref<AdsLoaderBase>`.
    static constexpr char kCreatorId[] = "create::adsloader";

    explicit AdsLoaderBase(AdsCoreSchema config, std::string loaderName = {})
        : config_(std::move(config)), loaderName_(std::move(loaderName)) {}

    bool createAd();
    bool show();
    bool hide();
    bool dispose();
    virtual bool isLoaded() const { return loaded_; }

    void setAdEventCallbacks(AdCallbacks callbacks) { callbacks_ = std::move(callbacks); }
    /// Each passes on the configuration's ad id, whichever it is given.
    void onLoaded(const std::string& adId);
    void onComplete(const std::string& adId);
    void onCancel(const std::string& adId);
    void onError(const std::string& adId);

    const AdsCoreSchema& config() const { return config_; }
    const std::string& loaderName() const { return loaderName_; }

protected:
    virtual bool createImpl() { return true; }
    virtual bool showImpl() { return true; }
    virtual bool hideImpl() { return true; }
    virtual bool disposeImpl() { return true; }

private:
    AdsCoreSchema config_;
    bool loaded_ = false;
    AdCallbacks callbacks_;
    std::string loaderName_;
};

}  // namespace QmApp::Common
