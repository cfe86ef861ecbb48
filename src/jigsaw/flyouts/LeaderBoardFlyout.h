#pragma once

#include <string>

#include "engine/core/Subscription.h"
#include "jigsaw/progress/ScoreManager.h"
#include "storyapp/FlyoutBase.h"

namespace QmApp::JigsawCommon {

/// The player's score and the nine best, of all players or of friends. The last known list shows at once, and a fresh
/// one replaces it; without either, a hint says what is missing.
class LeaderBoardFlyout : public StoryAppCommon::FlyoutBase {
public:
    static constexpr char globalLeadersView[] = "global";
    static constexpr char friendsLeadersView[] = "friends";

    static LeaderBoardFlyout* create() { return build<LeaderBoardFlyout>(); }
    LeaderBoardFlyout();

    void toggleLeadersView();

protected:
    void loadUiControls() override;
    void willHide() override;

private:
    using Leaders = ScoreManager::Leaders;

    Controls::div* createHeader(engine::Size size);
    void loadGloballeadersAsync();
    void loadFriendleadersAsync();
    void onLeadersFetched(ScoreFetchStatus status, const Leaders& fresh, const Leaders& cached);
    void loadleaders(const Leaders& leaders);
    void resetUi(bool showColumns);
    void onNetworkError() { showHint("text_connect_to_internet"); }
    void onFacebookSessionNotOpen() { showHint("text_login_using_facebook"); }
    void showHint(const std::string& textKey);

    std::string view_ = globalLeadersView;
    engine::Ref<Controls::div> body_;
    engine::Ref<Controls::div> topColumn_;
    engine::Ref<Controls::div> otherColumn_;
    engine::Ref<Node> separator_;
    engine::Subscription networkError_;
    engine::Subscription sessionNotOpen_;
    Common::PendingRequest leadersRequest_;
};

}  // namespace QmApp::JigsawCommon
