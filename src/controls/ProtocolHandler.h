#pragma once

#include <functional>
#include <map>
#include <string>

namespace QmApp::Common {

/// Runs the URIs that buttons, links and data files carry. Whatever leaves the app or reaches the parents' area goes
/// through a confirmation or the parental gate first.
class ProtocolHandler {
public:
    using Handler = std::function<void(const std::string& uri)>;

    static constexpr char ParentsRateUs[] = "appprotocol://parents_rateus";
    static constexpr char RateUs[] = "appprotocol://rateus";
    static constexpr char ParentsControl[] = "appprotocol://parentscontrol";
    static constexpr char Stickers[] = "appprotocol://stickers";
    static constexpr char Storypage[] = "appprotocol://page?id=storypage";
    static constexpr char Score[] = "appprotocol://score";
    static constexpr char NoAction[] = "appprotocol://noaction";
    static constexpr char PlayNow[] = "appprotocol://playnow";
    static constexpr char MusicOn[] = "appprotocol://musicon";
    static constexpr char MusicOff[] = "appprotocol://musicoff";
    static constexpr char MusicToggle[] = "appprotocol://musicToggle";
    static constexpr char SoundToggle[] = "appprotocol://SoundToggle";
    static constexpr char GoHome[] = "appprotocol://home";
    static constexpr char playEffect[] = "appprotocol://playeffect";
    static constexpr char parentsFacebookConnect[] = "appprotocol://parents_facebook_connect";
    static constexpr char parentsFacebookDisconnect[] = "appprotocol://parents_facebook_disconnect";
    static constexpr char parentsFacebookShare[] = "appprotocol://parents_facebook_share";
    static constexpr char HomePageSocialShare[] = "appprotocol://homepage_facebook_share";
    static constexpr char BuyConsumableInAppProduct[] = "appprotocol://buyconsumableproduct";
    static constexpr char QuitGame[] = "appprotocol://quitgame";

    static ProtocolHandler& getInstance();

    /// The handler gets every URI that contains the key, ahead of the commands. The lowest matching key wins.
    void registerwithProtocolHandler(const std::string& key, Handler handler);
    /// What no handler, command or link scheme claims goes to the navigator. Always true.
    bool execute(const std::string& uri);

private:
    /// What a dialog does with the URI that it was opened for.
    static void externalFlyoutAccept(const std::string& uri);
    static void storeFlyoutAccept(const std::string& uri);
    static void rateUsInterceptAccept(const std::string& uri);
    static void defaultParentalInterceptAccept(const std::string& uri);
    static void parentsControlParentalInterceptAccept(const std::string& uri);
    static void externalFlyoutReject(const std::string&) {}
    static void storeFlyoutReject(const std::string&) {}
    static void rateUsInterceptReject(const std::string&) {}
    static void defaultParentalInterceptReject(const std::string&) {}
    static void parentsControlParentalInterceptReject(const std::string&) {}

    static bool runCommand(const std::string& uri);
    static bool confirmLink(const std::string& uri);

    std::map<std::string, Handler> handlers_;
};

}  // namespace QmApp::Common
