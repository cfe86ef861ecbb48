#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdsCoreSchema.h"
#include "engine/core/Subscription.h"
#include "foundation/services/Promise.h"

namespace tinyxml2 {
class XMLDocument;
}

namespace QmApp::Common {

class AdRotatorCore;
class QmAd;

/// Keeps the ad table and the one live waterfall of each ad id. Pages reach it through their `QmAd` nodes.
class AdsManager {
public:
    using AdTable = std::map<std::string, std::vector<AdsCoreSchema>>;
    using Completion = std::function<void(bool watched)>;

    static AdsManager& getInstance();
    AdsManager();

    void load();
    static std::unique_ptr<tinyxml2::XMLDocument> loadAdsDoc();
    /// The waterfalls of this device's platform; none when the document did not parse.
    static AdTable generateAdsMapFromXlf(const tinyxml2::XMLDocument& document);
    /// In the order in which they are tried.
    std::vector<AdsCoreSchema> getAdConfig(const std::string& adId) const;
    static std::string serializeAdsCoreSchema(const AdsCoreSchema& config);

    /// Starts the waterfall. Null when the id has no configuration or is live already.
    AdRotatorCore* createAd(const std::string& adId);
    bool showAd(const std::string& adId);
    bool hideAd(const std::string& adId);
    bool isLoaded(const std::string& adId) const;
    bool disposeAd(const std::string& adId);

    /// Makes the node the current interstitial, unless it has only banners.
    void setLoadedAdHandle(QmAd* ad);
    void unsetLoadedAdHandle(const QmAd* ad);
    QmAd* getLoadedInterstitialAdHandle() const { return interstitialHandle_; }
    /// In whole seconds; from the manager's creation until an interstitial has been shown.
    int getTimeSinceLastInterstitialDisplay() const;

    /// Shows the page's interstitial as soon as it has loaded, or one of its own when the page has none of this id.
    ///
    /// The completion runs exactly once, unless the promise is cancelled, and is told whether the ad was watched to
    /// its end. It runs before the call returns when there is nothing to show, or somebody else waits for this ad.
    engine::Ref<Promise> showInterstitialAdAsync(const std::string& adId, Completion completion);
    /// The same, always with an ad node of its own in the running scene.
    engine::Ref<Promise> loadAndShowInterstitialAdAsync(const std::string& adId, Completion completion);

private:
    /// An interstitial that somebody waits to hear the outcome of.
    struct Viewing {
        engine::Ref<Promise> promise;
        Completion completion;
        engine::Weak<QmAd> ad;
        /// Whether the node was made for this viewing, and goes with it.
        bool ownsAd = false;
    };

    AdRotatorCore* findRotator(const std::string& adId) const;
    bool isUsedUp(const std::string& adId) const;
    engine::Ref<Promise> startViewing(const std::string& adId, QmAd* pageAd, Completion completion);
    void onAdStatusChanged(int code, const std::string& adId);
    void showIfReady(const std::string& adId);
    void finishViewing(const std::string& adId, bool watched);

    AdTable adConfigs_;
    std::map<std::string, engine::Ref<AdRotatorCore>> rotators_;
    std::map<std::string, Viewing> viewings_;
    engine::Weak<QmAd> interstitialHandle_;
    std::uint32_t lastInterstitialDisplay_;
    engine::Subscription statusChanged_;
};

}  // namespace QmApp::Common
