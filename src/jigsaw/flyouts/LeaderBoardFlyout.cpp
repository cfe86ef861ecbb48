/*
 * Shows the player's own score above two columns of leaders, and switches between all players and
 * friends. Each load fills the columns from the cached list at once, then asks for a fresh one. A
 * fresh list replaces the tiles; a failure matters only if the cache is empty, and then an event
 * is raised that this flyout itself answers with a hint. The body and its columns are built once
 * and emptied and refilled for each list, so they must exist before the first load.
 */
#include "jigsaw/flyouts/LeaderBoardFlyout.h"

#include "controls/buttons/ToggleButton.h"
#include "controls/layout/QmLabel.h"
#include "engine/input/Events.h"
#include "foundation/resources/ResourceLoader.h"
#include "jigsaw/flyouts/LeaderTiles.h"
#include "storyapp/FlyoutParts.h"

namespace QmApp::JigsawCommon {
namespace {

using engine::Events;
using engine::Size;
using namespace LeaderTiles;
using namespace StoryAppCommon::FlyoutParts;

constexpr char asset_leaderboard_background[] = "StoryApps/Tessivo/backgrounds/background.png";
constexpr char asset_leaderboard_button_1[] = "StoryApps/Tessivo/jigsaw_leaderboard/leaderboard_button_1.png";
constexpr char asset_leaderboard_button_2[] = "StoryApps/Tessivo/jigsaw_leaderboard/leaderboard_button_2.png";

constexpr char kServerFailureEvent[] = "server_failure_callback";
constexpr char kSessionNotOpenEvent[] = "session_not_open_callback";

constexpr float kContentShare = 0.85f;
constexpr float kHeaderShare = 0.2f;
constexpr float kTopColumnShare = 0.45f;
constexpr float kToggleShare = 0.6f;
constexpr float kHintFontSize = 16;

}  // namespace

LeaderBoardFlyout::LeaderBoardFlyout() {
    setUp("StoryApp.LeaderBoardFlyout", asset_leaderboard_background, StoryAppCommon::Veil::Dark);
}

void LeaderBoardFlyout::loadUiControls() {
    auto* background = createImageBox(asset_leaderboard_background);
    addRootBox()->addChildInCenter(background);
    const Size size = background->contentSize() * kContentShare;
    auto* content = createBox(size);
    background->addChildInCenter(content);

    body_ = createBox({size.width, size.height * (1 - kHeaderShare)});
    content->addChildToTop(createHeader({size.width, size.height * kHeaderShare}));
    content->addChildToTop(createLine({size.width, kLineWidth}));
    content->addChildToTop(body_);
    // The columns are not attached here; resetUi() does that when there are leaders to show.
    // Members hold references to them, which keeps them alive while they have no parent.
    topColumn_ = createBox({size.width * kTopColumnShare, body_->height()});
    otherColumn_ = createBox({size.width * (1 - kTopColumnShare), body_->height()});
    separator_ = createLine({kLineWidth, body_->height()});

    networkError_ = Events::get().on(kServerFailureEvent, [this](const auto&) { onNetworkError(); });
    sessionNotOpen_ = Events::get().on(kSessionNotOpenEvent, [this](const auto&) { onFacebookSessionNotOpen(); });
    // Comes last: it fills the boxes made above, and a failed fetch reaches the player through the
    // two subscriptions.
    loadGloballeadersAsync();
}

Controls::div* LeaderBoardFlyout::createHeader(Size size) {
    // A header 400 wide has halves of 200, with a user box of 100 in the left one and a toggle
    // cell of 120 in the right.
    const Size half{size.width / 2, size.height};
    auto* userBox = createBox({half.width / 2, half.height});
    addUserScoreTile(*userBox, ScoreManager::getInstance().getUserScore());
    auto* toggle = Controls::ToggleButton::create(asset_leaderboard_button_2, asset_leaderboard_button_1,
                                                  unlessClosing([this] { toggleLeadersView(); }), true);

    auto* header = createBox(size);
    header->addChildToLeft(createBox(half, userBox));
    header->addChildToRight(createBox(half, createBox({half.width * kToggleShare, half.height}, toggle)));
    return header;
}

// The request and both subscriptions have callbacks that use `this`, so they are let go as soon as
// hiding starts.
void LeaderBoardFlyout::willHide() {
    leadersRequest_.reset();
    networkError_.reset();
    sessionNotOpen_.reset();
}

void LeaderBoardFlyout::toggleLeadersView() {
    if (view_ == globalLeadersView) {
        view_ = friendsLeadersView;
        loadFriendleadersAsync();
    } else {
        view_ = globalLeadersView;
        loadGloballeadersAsync();
    }
}

void LeaderBoardFlyout::loadGloballeadersAsync() {
    auto& scores = ScoreManager::getInstance();
    loadleaders(scores.getGlobalLeadersCached());
    // Assigning here gives up the request held before, which may be for the other view. The cache
    // is read again when the answer comes, not kept from the time of the call.
    leadersRequest_ = Common::PendingRequest{scores.getGlobalLeadersAsync([this, &scores](auto status, auto& leaders) {
        onLeadersFetched(status, leaders, scores.getGlobalLeadersCached());
    })};
}

void LeaderBoardFlyout::loadFriendleadersAsync() {
    auto& scores = ScoreManager::getInstance();
    loadleaders(scores.getFriendLeadersCached());
    leadersRequest_ = Common::PendingRequest{scores.getFriendLeadersAsync([this, &scores](auto status, auto& leaders) {
        onLeadersFetched(status, leaders, scores.getFriendLeadersCached());
    })};
}

// With a failed fetch and a filled cache nothing is done, as loadleaders() has already shown the
// cached list. With an empty cache, a closed social session leads to the login hint and any other
// failure to the connection hint.
void LeaderBoardFlyout::onLeadersFetched(ScoreFetchStatus status, const Leaders& fresh, const Leaders& cached) {
    if (status == ScoreFetchStatus::LeadersAvailable) {
        loadleaders(fresh);
    } else if (cached.empty()) {
        Events::get().raise(status == ScoreFetchStatus::SocialSessionNotOpen ? kSessionNotOpenEvent
                                                                             : kServerFailureEvent);
    }
}

void LeaderBoardFlyout::loadleaders(const Leaders& leaders) {
    resetUi(!leaders.empty());
    const int count = std::min(static_cast<int>(leaders.size()), kMaxTiles);
    for (int rank = 1; rank <= count; ++rank) {
        // The last place of each column has no line beneath it. Ranks count from 1, hence the
        // `rank - 1` for the index below.
        const bool withLine = rank != kTopTiles && rank != kMaxTiles;
        if (rank <= kTopTiles) {
            addTopLeaderScoreTile(*topColumn_, leaders[rank - 1], rank, withLine);
        } else {
            addLeaderScoreTile(*otherColumn_, leaders[rank - 1], rank, withLine);
        }
    }
}

// Empties the columns as well as the body, so that no tile of an earlier list stays behind. With
// `showColumns` false the body is left blank, ready for a hint or for an empty list.
void LeaderBoardFlyout::resetUi(bool showColumns) {
    for (Controls::div* box : {topColumn_, otherColumn_, body_}) {
        box->removeAllChildren();
        box->reset();
    }
    if (!showColumns) return;
    body_->addChildToLeft(topColumn_);
    body_->addChildToLeft(separator_);
    body_->addChildToLeft(otherColumn_);
}

void LeaderBoardFlyout::showHint(const std::string& textKey) {
    resetUi(false);
    auto* hint = Controls::QmLabel::createTextLabel(Common::Utilities::localized(textKey), kHintFontSize);
    hint->setColor(engine::kBlack);
    hint->setMaxWidth(body_->width());
    body_->addChildInCenter(hint);
}

}  // namespace QmApp::JigsawCommon
