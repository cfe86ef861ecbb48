#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "foundation/services/Promise.h"
#include "storyapp/map/StoryMapBaseLayer.h"

namespace QmApp::Common {
class QmAd;
}

namespace QmApp::Controls {
class div;
}

namespace QmApp::JigsawCommon {
enum class ConsumableUpdateFlyoutType;
}

namespace QmApp::StoryAppCommon {

class FlyoutBase;

/// The level map page. It is built afresh from the progress record on every visit.
///
/// A level's node is a tappable box with the button and the friends' photos. It stands in a larger container, which
/// also holds its markers: the ring of the next level, a milestone's glow, the stars and the sparkle of a win.
class JigsawMapLayer : public StoryMapBaseLayer {
public:
    /// The URI's `sender` says where the player comes from, and its `mLevelId` and `levelId` what was just played.
    static JigsawMapLayer* create(std::string uri) { return engine::make<JigsawMapLayer>(std::move(uri)); }
    explicit JigsawMapLayer(std::string uri);

    /// The tiles, the decorations and the level buttons' URIs, in random order.
    static std::vector<std::string> getMapPageImagesToCache();

    void addNodesToPanorama() override;
    void updatePanoramaNodes() override;
    void markLevelAsComplete(Node* node) override;
    /// Marks the next thing to play. A story that has not been watched starts at once.
    void markLevelAsActive(Node* node);
    /// Completes the node with a sparkle and popping stars.
    void markCurrentLevelAsComplete(Node* node);
    void showStory(const std::string& storyId);

    void moveTravellerToDestination() override;
    void moveTravellerOnStoryComplete(const std::string& storyId) override;
    /// Where the traveller stands beside a node: to its left if there is room, else below, to its right or above.
    engine::Vec2 getTravellerDestination(engine::Vec2 nodePosition) const;

    void addChromeElements() override;
    void showDiamondsFlyout();
    void showLivesFlyout();
    void showHintsFlyout();
    void hideActiveFlyout();
    /// Hides the active flyout, and calls back once it has jumped out.
    void clearActiveFyoutAndCallbackFn(std::function<void()> callback);
    /// What the buttons of the lives and hints flyouts do.
    void hideDiamondExchangeFlyout();
    void diamondExchangeFlyoutOnStoreButtonClick();
    void diamondExchangeFlyoutPlayButtonClick();

    void onPageLoaded() override;
    void decoratePanoramaWithSocialInfo() override;
    void decorateNodeWithSocialInfo(Node* node, const Players& players) override;

protected:
    void onEnter() override;

private:
    static constexpr int kBackgroundTileCount = 8;

    /// Has the video of the free diamonds ready before their flyout opens.
    void loadVideoAdForDiamondExchange();
    void unloadVideoAdForDiamondExchange();
    void onVideoAdEvent(int status, const std::string& adId);

    // JigsawMapNodes.cpp
    static Controls::div* containerOf(const Node* node);
    static bool isCurrentLevel(const LevelInfo& level);
    static bool isWatchedStory(const LevelInfo& level);
    void addContainerFor(Node* node);
    void replaceButton(Node* node, const std::string& buttonUri);
    void onLevelNodeClicked(Node* node);
    void scrollToNode(const Node* node);
    static void decorateMilestoneNode(Node* node);
    static void glowEffect(Node* sprite);

    // JigsawMapStars.cpp
    static void addStarsOnComplete(Node* node);
    static void addLevelCompleteEffect(Node* node);
    void removeMarkerOnCompletion(Node* node);
    static void updateIconToComplete(Node* node);
    static void addStarsOnCompleteWithAnimation(Node* node);
    static void getStars(Controls::div* row, bool filled);

    // JigsawMapTraveller.cpp
    Node* nodeOf(const std::string& levelId, const std::string& mLevelId) const;
    /// Null after the last entry.
    Node* nextStopAfter(const Node* node) const;
    void arriveAt(Node* node);
    void celebrateAndSail(Node* finished, Node* next);

    // JigsawMapChrome.cpp
    Controls::div* createStatsDiv();
    static Controls::div* createNonTouchableStatDiv(const std::string& icon, const std::string& text);
    static Controls::div* createTouchableStatDiv(std::function<void()> action, const std::string& icon,
                                                 const std::string& text);
    void addShopToPanorama();
    void deregisterEvents() { statListeners_.clear(); }

    // JigsawMapFlyouts.cpp
    void showFlyout(FlyoutBase* flyout);
    void showExchangeFlyout(JigsawCommon::ConsumableUpdateFlyoutType type, const std::string& titleId);
    void onExchangeFlyoutStore();
    static void onExchangeFlyoutPlay();

    // JigsawMapFriends.cpp
    void onFriendLeadersFetched(const Players& friends);

    std::string uri_;
    std::vector<engine::Subscription> statListeners_;
    Common::PendingRequest friendLeadersRequest_;
    engine::Weak<Common::QmAd> videoAd_;
    engine::Weak<FlyoutBase> activeFlyout_;
};

}  // namespace QmApp::StoryAppCommon
