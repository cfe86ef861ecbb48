// Friends' photos beside the levels that they have reached.
#include "engine/app/View.h"
#include "foundation/util/AppProfiler.h"
#include "foundation/util/Identity.h"
#include "jigsaw/pages/JigsawMapLayer.h"
#include "jigsaw/progress/ScoreManager.h"
#include "social/images/SpriteDeck.h"
#include "storyapp/metadata/LevelHelper.h"

namespace QmApp::StoryAppCommon {

using JigsawCommon::ScoreFetchStatus;
using JigsawCommon::ScoreManager;

namespace {

// Limits the photos in a deck, not the friends looked at.
constexpr std::size_t kMaxPhotos = 3;
/// Both in node widths.
constexpr float kPhotoSize = 0.5f;
// Scaled by the node's width alone: on a node 100 wide the deck goes to (110, 25), just past its
// right edge.
constexpr engine::Vec2 kDeckPosition{1.1f, 0.25f};

}  // namespace

void JigsawMapLayer::decoratePanoramaWithSocialInfo() {
    friendLeadersRequest_ = Common::PendingRequest{
        ScoreManager::getInstance().getFriendLeadersAsync([this](ScoreFetchStatus status, const Players& friends) {
            // Every status but this one is decorated with whatever friends came along.
            if (status != ScoreFetchStatus::LeadersNotAvailable) onFriendLeadersFetched(friends);
        })};
}

void JigsawMapLayer::onFriendLeadersFetched(const Players& friends) {
    const Common::ProfiledScope profiled{"JigsawMapLayer::decoratePanoramaWithSocialInfo"};
    const auto friendsAtLevel = ScoreManager::getLeadersAtLevelMap(friends);
    for (Node* node : levelNodes_) {
        const LevelInfo& level = levelOf(node);
        // The key is both IDs run together, master level first. It has to be built in the same way
        // as the keys of getLeadersAtLevelMap, or no friend is found.
        const auto here = friendsAtLevel.find(level.mLevelId + level.levelId);
        if (here != friendsAtLevel.end()) decorateNodeWithSocialInfo(node, here->second);
    }
}

void JigsawMapLayer::decorateNodeWithSocialInfo(Node* node, const Players& players) {
    const float side = node->width() * kPhotoSize;
    // The deck is laid out in scene units but the photo is requested in pixels: a node 100 wide at
    // a content scale of 2 gives a side of 50 and a photo of 100 by 100.
    const int pixels = static_cast<int>(side * engine::View::get().contentScale());
    std::vector<std::string> photos;
    for (const Schema::GameScoreSchema& player : players) {
        // Other account types and empty photo URIs take up no place, so a later friend can still
        // fill the deck.
        if (player.accountType != Schema::AccountType::kFacebook || photos.size() == kMaxPhotos) continue;
        std::string photo = Common::Utilities::getFacebookImageUri(player.userId, pixels, pixels);
        if (!photo.empty()) photos.push_back(std::move(photo));
    }
    // A node whose friends have no usable photo gets no deck at all, rather than an empty one.
    if (photos.empty()) return;

    auto* deck = Common::SpriteDeck::create();
    deck->setContentSize({side, side});
    deck->setPosition(kDeckPosition * node->width());
    for (std::string& photo : photos) deck->addUri(std::move(photo));
    deck->load();
    node->addChild(deck);
}

}  // namespace QmApp::StoryAppCommon
