#pragma once

#include "foundation/config/ConfigurationBase.h"

namespace QmApp::Common {

/// What makes this app Tessivo, on any platform.
class ConfigurationApp : public ConfigurationBase {
public:
    std::string appName() const override { return "Tessivo"; }
    std::string appType() const override;
    std::string appVersion() const override { return "4.0.0.0"; }
    std::string getHomePageUri() const override;
    bool isDebug() const override { return false; }
    std::string getStoreProtocol() const override { return {}; }
    std::string getSplashColor() const override { return "DCFFEF"; }
    std::vector<std::string> getLanguageUriList() const override;
    std::vector<std::string> getAudioUriList() const override;
};

/// The configuration of the Android build.
class Configuration : public ConfigurationApp {
public:
    /// The first call reads the configuration XLF, which needs the device information to be registered.
    static Configuration& getInstance();

    bool isCacheEnabled() const override { return true; }
    std::string getStoreProtocol() const override { return "market://"; }

protected:
    std::string getPlatformAddress(const std::string& key) const override;
};

/// A singleton without state, which the sister apps extend.
class ConfigurationManager {
public:
    static ConfigurationManager& getInstance();
};

/// The values of `ConfigurationBase::appType`.
namespace AppType {
inline constexpr char kQuizApp[] = "QuizApp";
inline constexpr char kStoryApp[] = "StoryApp";
inline constexpr char kPanoramaApp[] = "PanoramaApp";
}  // namespace AppType

}  // namespace QmApp::Common
