#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tinyxml2 {
class XMLDocument;
}

namespace QmApp::Common {

/// What the configuration XLF says for this platform.
struct AppConfigSchema {
    std::string appId;
    std::string appStoreIdentifier;
    std::map<std::string, std::string> customValues;
};

/// How the app is set up, with portable defaults. Reach it through `AppManager::config()`.
class ConfigurationBase {
public:
    virtual ~ConfigurationBase() = default;

    virtual std::string appName() const { return {}; }
    virtual std::string appType() const { return {}; }
    virtual std::string appVersion() const { return {}; }
    virtual bool hasRateUs() const { return true; }
    virtual bool hasMoreApps() const { return true; }
    virtual bool hasFacebookShare() const { return false; }
    virtual std::string getHomePageUri() const;
    virtual bool isDebug() const { return true; }
    virtual bool isCacheEnabled() const { return false; }
    virtual bool isStoryEnabled() const { return true; }
    virtual bool purgeAllStatesOnRestart() const { return false; }
    virtual bool disablePersistentStorage() const { return false; }

    virtual std::unique_ptr<tinyxml2::XMLDocument> loadAppConfigDoc() const;
    /// Replaces the table with the document's values for this platform. False when the document did not parse.
    virtual bool generateAppConfigFromXlf(const tinyxml2::XMLDocument& document);
    virtual std::string getAppStoreIdentifier() const { return table_.appStoreIdentifier; }
    /// A custom value of the configuration XLF, or "".
    virtual std::string getKey(const std::string& key) const;

    virtual std::string getScoreboardAd1Id() const { return "QMAdId_Scoreboard_Top"; }
    virtual std::string getScoreboardAd2Id() const { return "QMAdId_Scoreboard_Bottom"; }
    virtual std::string getInterstitialAdGamepageId() const { return "QMAdId_Interstitial_Gamepage"; }
    virtual std::string getVideoAdGamepageId() const { return "QMAdId_Interstitial_Incent"; }
    virtual bool hasParentsControl() const { return true; }
    virtual std::string getStoreProtocol() const { return "defaultNA://"; }
    virtual std::string getFacebookAppProtocol() const { return "fb://"; }
    virtual std::string getTwitterAppProtocol() const { return "twitter://"; }
    virtual std::string getGooglePlusAppProtocol() const { return "gplus://"; }
    virtual std::string getYoutubeAppProtocol() const { return "youtube://"; }
    virtual std::string getFacebookAppId() const { return getKey("facebookAppId"); }
    virtual std::string getFacebookAppSecret() const { return getKey("facebookAppSecret"); }
    virtual std::string getFacebookUserId() const { return getKey("facebookUserId"); }
    virtual std::string getAppWebUri() const { return getKey("appWebUri"); }
    virtual int getScoreboardAdSkipCount() const;
    virtual int getInterstitialAdSkipCount() const { return 3; }
    /// Six hex digits.
    virtual std::string getSplashColor() const { return "ffffff"; }
    /// Patterns of the text tables: {0} is the language folder, {1} the language code. Later tables win.
    virtual std::vector<std::string> getLanguageUriList() const;
    /// Patterns of the audio tables: {0} is the language code. Later tables win.
    virtual std::vector<std::string> getAudioUriList() const;
    virtual bool showQMBrandingLogoOnScoreboard() const { return false; }
    /// In seconds.
    virtual int getInterstitialAdTimeSkipThreshold() const { return 180; }
    /// Reads the configuration XLF.
    virtual bool initialize();

    /// Addresses and keys of the online services: the environment variable if it is set, else the custom key.
    /// A service whose address is empty is offline.
    std::string getCloudUrl() const { return getSetting("cloudUrl", "TESSIVO_CLOUD_URL"); }
    std::string getCloudAppId() const { return getSetting("cloudAppId", "TESSIVO_CLOUD_APP_ID"); }
    std::string getCloudRestKey() const { return getSetting("cloudRestKey", "TESSIVO_CLOUD_REST_KEY"); }
    std::string getGraphUrl() const { return getAddress("graphUrl", "TESSIVO_GRAPH_URL"); }
    std::string getPictureUrl() const { return getAddress("pictureUrl", "TESSIVO_PICTURE_URL"); }
    std::string getAnalyticsHost() const { return getSetting("analyticsHost", "TESSIVO_ANALYTICS_HOST"); }
    std::string getPromoUrl() const { return getAddress("promoUrl", "TESSIVO_PROMO_URL"); }
    std::string getPanoramaHost() const { return getSetting("panoramaHost", "TESSIVO_PANORAMA_HOST"); }

    /// The number of settings that are wrong for a release: 0 means ready.
    int isReadyToShip() const;

protected:
    /// The address of a service that the platform itself provides, or "".
    virtual std::string getPlatformAddress(const std::string& /*key*/) const { return {}; }

private:
    std::string getSetting(const std::string& key, const char* variable) const;
    /// The setting or, when that is empty, the platform's own address.
    std::string getAddress(const std::string& key, const char* variable) const;

    AppConfigSchema table_;
};

}  // namespace QmApp::Common
