#pragma once

#include <string>

namespace QmApp::Common {

inline constexpr char kBannerAdType[] = "banner";
inline constexpr char kInterstitialAdType[] = "interstitial";

/// How one network serves one of the app's ads: an "ad" element of the ad table.
struct AdsCoreSchema {
    bool isBanner() const { return adType == kBannerAdType; }

    /// The app's own name for the ad.
    std::string adId;
    /// The network's name for it.
    std::string adUnitId;
    std::string appId;
    std::string zoneId = "none";
    std::string provider;
    std::string platform;
    std::string adType = kBannerAdType;
    std::string appSignature = "none";
    int height = 0;
    int width = 0;
    int probability = 0;
};

/// The codes of the global event `AdStatusChanged`.
enum AdStatusCode : int {
    /// Cancelled by the player, or failed on the last network.
    kAdAbandoned = -1,
    kAdCompleted = 0,
    kAdLoaded = 1,
};

}  // namespace QmApp::Common
