/*
 * Turns the URI of a level into a card and, on a tap on play, into a visit to the game page. The
 * constructor reads the two ids and builds the card at once; isUnlocked decides between the full
 * layout and the locked one. Both layouts start from addCard and fill the boxes it returns. The
 * score and the stars are read from ScoreManager during the build, so an open card does not follow
 * later changes.
 */
#include "jigsaw/flyouts/MapScoreboardFlyout.h"

#include "controls/buttons/TouchableSprite.h"
#include "controls/layout/QmLabel.h"
#include "foundation/navigation/Navigator.h"
#include "foundation/util/Text.h"
#include "foundation/util/Url.h"
#include "jigsaw/pages/PageUris.h"
#include "jigsaw/progress/ScoreManager.h"
#include "storyapp/FlyoutParts.h"

namespace QmApp::JigsawCommon {

using namespace engine;
using namespace StoryAppCommon::FlyoutParts;
using Controls::SpriteTouchEffect;
using Controls::TouchableSprite;
namespace Utilities = Common::Utilities;

namespace {

constexpr char kBackgroundImage[] = "StoryApps/Tessivo/backgrounds/flyouts/map_page_scoreboard_background.png";
constexpr char kLockedBackgroundImage[] =
    "StoryApps/Tessivo/backgrounds/flyouts/map_page_scoreboard_locked_background.png";
// addThumbnail fills in mLevelId twice and then levelId, so the first id names the folder and also
// begins the file name.
constexpr char kThumbnailImage[] = "StoryApps/Tessivo/jigsaw_image_thumbnails/{0}/jigsaw_{1}_{2}_background.png";
constexpr char kScoreImage[] = "StoryApps/Tessivo/scoreboard/map_page_scoreboard_score_button.png";
constexpr char kPlayImage[] = "StoryApps/Tessivo/scoreboard/map_page_scoreboard_play_button.png";
constexpr char kLockImage[] = "StoryApps/Tessivo/scoreboard/map_page_scoreboard_lock_button.png";
// The second part is empty for an earned star: star 2 is "map_page_scoreboard_star2.png" when
// earned and "map_page_scoreboard_star2_empty.png" when not.
constexpr char kStarImage[] = "StoryApps/Tessivo/scoreboard/map_page_scoreboard_star{0}{1}.png";

/// Shares of the background, and of the inner box.
constexpr Vec2 kInnerShare{0.9f, 0.8f};
// As wide as the inner box, but 0.9 of the background's height where that has 0.8, so the button
// hangs lower than the content ends.
constexpr float kButtonBoxShare = 0.9f;
constexpr float kThumbnailWidthShare = 0.8f;
// Smaller than the locked share, because the score and the stars need room in the same box.
constexpr float kThumbnailHeightShare = 0.45f;
constexpr float kLockedThumbnailHeightShare = 0.7f;
constexpr Vec2 kStarSetShare{0.6f, 0.3f};

constexpr float kThumbnailLift = 10;
constexpr float kLockedThumbnailLift = 5;
constexpr float kScoreLift = 20;
constexpr float kScoreSize = 16;
constexpr int kStarCount = 3;
constexpr int kMiddleStar = 2;

Size shareOf(const Node* node, Vec2 share) { return {node->width() * share.x, node->height() * share.y}; }

/// The button straddles the box's lower edge.
void hangButton(Controls::div* box, TouchableSprite* button, const char* image) {
    // The texture has to be set before the nudge, which reads the button's height from it.
    button->setTexture(image);
    box->addChildToBottom(button);
    nudge(button, {0, -button->height() / 2});
}

}  // namespace

MapScoreboardFlyout::MapScoreboardFlyout(const std::string& uri)
    : mLevelId_(Common::Url::getParam(uri, "mLevelId")), levelId_(Common::Url::getParam(uri, "levelId")) {
    setUp("StoryApp.MapScoreboardFlyout", kBackgroundImage, StoryAppCommon::Veil::Clear);
    // The card is built here and not in loadUiControls, so both ids must be set by now, as the
    // initialiser list does.
    initialize();
}

void MapScoreboardFlyout::initialize() {
    createLayout();
    setUpdating(true);
}

// Turns each id into an index and back, and accepts it only if the same text comes out. A negative
// index means that the id was not recognised, and the test for it comes first, so that such an
// index is not converted back.
bool MapScoreboardFlyout::isKnownLevel() const {
    const int land = ScoreManager::getIdxFromMasterLevelId(mLevelId_);
    const int level = ScoreManager::getIdxFromSubLevelId(levelId_);
    // The ids become part of a path, so only their exact forms count.
    return land >= 0 && mLevelId_ == ScoreManager::getIdFromMasterLevelIdx(land) && level >= 0 &&
           levelId_ == ScoreManager::getIdFromSubLevelIdx(level);
}

bool MapScoreboardFlyout::isUnlocked() const {
    const ScoreManager& scores = ScoreManager::getInstance();
    const std::pair level{ScoreManager::getIdxFromMasterLevelId(mLevelId_),
                          ScoreManager::getIdxFromSubLevelId(levelId_)};
    const std::pair current{scores.getCurrentMasterLevelIndex(), scores.getCurrentSubLevelIndex()};
    // Pairs compare by land first and by level second. With the current pair at {2, 3}, {1, 9} and
    // {2, 3} are open, while {2, 4} and {3, 0} are locked. The test for a known level is needed as
    // well, since a negative index would count as lower than the current one.
    return isKnownLevel() && level <= current;
}

void MapScoreboardFlyout::createLayout() {
    if (isUnlocked()) {
        createUnlockedLayout();
    } else {
        createLockedLayout();
    }
}

void MapScoreboardFlyout::createLockedLayout() {
    const Card card = addCard(kLockedBackgroundImage);
    // addThumbnail puts the ids into a path, so it must not run for an unknown level.
    if (isKnownLevel()) addThumbnail(card.inner, kLockedThumbnailHeightShare, kLockedThumbnailLift);
    // The lock has a touch effect but no callback, so a tap on it does not navigate.
    hangButton(card.buttons, TouchableSprite::create(false, SpriteTouchEffect::Jelly), kLockImage);
}

void MapScoreboardFlyout::createUnlockedLayout() {
    const Card card = addCard(kBackgroundImage);
    Controls::div* score = createScoreBox();
    card.inner->addChildToTop(score);
    nudge(score, {0, kScoreLift});
    addThumbnail(card.inner, kThumbnailHeightShare, kThumbnailLift);
    card.inner->addChildToBottom(getStarSet(shareOf(card.inner, kStarSetShare)));

    auto* play = TouchableSprite::create(
        [this](Node* sender, ui::TouchEventType type) { onPlayCallback(sender, type, getTargetUri()); }, true,
        SpriteTouchEffect::Normal);
    hangButton(card.buttons, play, kPlayImage);
    buttons_.emplace_back(play);
}

// Adds both boxes to the root before it returns, so callers only fill them and must not add them
// again.
MapScoreboardFlyout::Card MapScoreboardFlyout::addCard(const char* backgroundImage) {
    Controls::div* root = addRootBox();
    Sprite* background = Sprite::create(backgroundImage);
    const Card card{createBox(shareOf(background, kInnerShare)),
                    createBox(background->contentSize() * kButtonBoxShare)};
    root->addChildInCenter(background);
    root->addChildInCenter(card.inner);
    root->addChildInCenter(card.buttons);
    return card;
}

void MapScoreboardFlyout::addThumbnail(Controls::div* inner, float heightShare, float lift) const {
    Node* thumbnail = createFittedImage(Utilities::format(kThumbnailImage, mLevelId_, mLevelId_, levelId_),
                                        shareOf(inner, {kThumbnailWidthShare, heightShare}));
    addCentred(inner, thumbnail, {0, lift});
}

Controls::div* MapScoreboardFlyout::createScoreBox() const {
    // There may be no score for the level yet; a null result is shown as 0.
    const auto* best = ScoreManager::getInstance().getLevelScoreById(mLevelId_, levelId_);
    Controls::div* box = createImageBox(kScoreImage);
    box->addChildInCenter(
        Controls::QmLabel::createBoldTextLabel(Utilities::itos(best ? best->totalScore : 0), kScoreSize));
    return box;
}

Controls::div* MapScoreboardFlyout::getStarSet(Size size) const {
    const auto* best = ScoreManager::getInstance().getLevelScoreById(mLevelId_, levelId_);
    Controls::div* set = createBox(size);
    for (int number = 1; number <= kStarCount; ++number) {
        // With 2 stars, numbers 1 and 2 are earned and 3 is empty. Without a stored score all
        // three are empty.
        const bool earned = best && number <= best->stars;
        Sprite* star = Sprite::create(Utilities::format(kStarImage, Utilities::itos(number), earned ? "" : "_empty"));
        Controls::div* cell = createBox({size.width / kStarCount, size.height});
        // The middle star goes to the top of its cell and the others to the bottom, which makes an
        // arc.
        if (number == kMiddleStar) {
            cell->addChildToTop(star);
        } else {
            cell->addChildToBottom(star);
        }
        set->addChildToLeft(cell);
    }
    return set;
}

std::string MapScoreboardFlyout::getTargetUri() const { return gamePageUri(mLevelId_, levelId_); }

void MapScoreboardFlyout::onPlayCallback(Node*, ui::TouchEventType type, const std::string& uri) {
    // Only the end of a touch counts. The URI is captured by value, because the play button passes
    // a temporary string that is gone once this call returns.
    if (type == ui::TouchEventType::Ended) hideThen([this, uri] { navigateToUriCallback(uri); });
}

void MapScoreboardFlyout::navigateToUriCallback(const std::string& uri) { Services::Navigator::navigateToUri(uri); }

}  // namespace QmApp::JigsawCommon
