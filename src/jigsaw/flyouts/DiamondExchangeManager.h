#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/services/Promise.h"

namespace QmApp::Controls {
class div;
}

namespace QmApp::JigsawCommon {

enum class DiamondExchangeType { FacebookLogin = 0, FacebookShare = 1, WatchVideoAd = 2 };

/// An offer of free diamonds.
struct DiamondExchangeMeta {
    /// Told whether the pack is now owed to the player.
    using ResultCallback = std::function<void(bool earned)>;
    using Handler = std::function<engine::Ref<Common::Promise>(ResultCallback)>;

    /// In the player's language.
    std::string title() const;
    /// Such as "+40".
    std::string rewardText() const;

    DiamondExchangeType type = DiamondExchangeType::FacebookLogin;
    std::string packId;
    int diamonds = 0;
    std::string titleStem;
    std::string icon;
    /// Starts the login, the share or the video.
    Handler handler;
};

/// Knows which offers of free diamonds are open, and sees them through.
class DiamondExchangeManager {
public:
    using ResultCallback = DiamondExchangeMeta::ResultCallback;

    static constexpr char exchangeButtonBgUri[] =
        "StoryApps/Tessivo/backgrounds/flyouts/purchase_flyouts/game_page_purchase_ads_box.png";
    static constexpr char facebookIcon[] =
        "StoryApps/Tessivo/backgrounds/flyouts/purchase_flyouts/fb_login_share_button.png";
    static constexpr char videoIcon[] = "StoryApps/Tessivo/backgrounds/flyouts/purchase_flyouts/watch_ads_button.png";
    static constexpr char diamondIcon[] =
        "StoryApps/Tessivo/backgrounds/flyouts/purchase_flyouts/game_page_purchase_diamond.png";

    static DiamondExchangeManager& getInstance();

    /// The login until it has been paid or done; then the share until it has been paid, and the video ever after.
    std::vector<DiamondExchangeMeta> getExchangeOptions();
    /// A button for the first open offer, or null when there is none.
    Controls::div* getTopExchangeDiv();
    /// The button works once, and its pack is paid even if it has gone by the time of the result.
    static Controls::div* createExchangeButton(const DiamondExchangeMeta& meta);
    static Controls::div* createExchangeDiv(const DiamondExchangeMeta& meta);
    static bool isVideoAdAvailable() { return false; }

    /// Runs the offer and pays its pack if it is earned, before `onResult` hears of it.
    static void claim(const DiamondExchangeMeta& meta, ResultCallback onResult);
    /// Leaves an offer's button or row in sight, dim and inert.
    static void retire(Controls::div& offer);

    static engine::Ref<Common::Promise> loginExchangeHandler(ResultCallback onResult);
    static engine::Ref<Common::Promise> shareExchangeHandler(ResultCallback onResult);
    static engine::Ref<Common::Promise> videoExchangeHander(ResultCallback onResult);

private:
    static void onExchangeButtonClicked(Controls::div& button, const DiamondExchangeMeta& meta);
    static void onExchangeButtonResult(Controls::div* button);

    std::vector<DiamondExchangeMeta> offers_;
};

}  // namespace QmApp::JigsawCommon
