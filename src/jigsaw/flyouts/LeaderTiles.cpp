/*
 * Builds the tiles of the leaderboard: the player's own, the large ones for the top ranks and the
 * narrow ones for the rest. Each public function makes a tile from one score record and adds it to
 * the box it is given, taking its measures as shares of that box. The tiles share the helpers for
 * portraits, badges, names and lines, so a change there shows in more than one kind. Column tiles
 * are stacked from the top, so callers must add them in order of rank.
 */
#include "jigsaw/flyouts/LeaderTiles.h"

#include "controls/effects/NodeBuilders.h"
#include "controls/layout/QmLabel.h"
#include "engine/app/View.h"
#include "foundation/resources/Fonts.h"
#include "foundation/resources/ResourceLoader.h"
#include "foundation/util/Identity.h"
#include "jigsaw/progress/ScoreManager.h"
#include "social/images/NwSprite.h"
#include "storyapp/FlyoutParts.h"

namespace QmApp::JigsawCommon::LeaderTiles {
namespace {

namespace Fonts = Common::Fonts;
using engine::Label;
using engine::Node;
using engine::Size;
using Schema::GameScoreSchema;
using namespace StoryAppCommon::FlyoutParts;

constexpr char asset_leaderboard_image_border[] = "StoryApps/Tessivo/jigsaw_leaderboard/leaderboard_image_border.png";
constexpr char asset_leaderboard_rank_circle[] = "StoryApps/Tessivo/jigsaw_leaderboard/leaderboard_rank_circle.png";
constexpr char asset_leaderboard_top3_gold[] = "StoryApps/Tessivo/jigsaw_leaderboard/leaderboard_top3_gold.png";
constexpr char asset_frame_top3_users[] = "StoryApps/Tessivo/jigsaw_leaderboard/frame_top3_users.png";
constexpr char asset_user_profile_icon_others[] = "StoryApps/Tessivo/jigsaw_leaderboard/user_profile_icon_others.png";
constexpr char asset_user_profile_icon_top3[] = "StoryApps/Tessivo/jigsaw_leaderboard/user_profile_icon_top3.png";

constexpr engine::Color kLineColor{84, 234, 75};
constexpr float kSmallFontSize = 8;

/// A frame, the picture of a player who has none, and how much smaller than the frame a picture is.
struct Portrait {
    const char* frame;
    const char* icon;
    // Taken once from the width and once from the height, not from each side: a frame of 40 with
    // an inset of 3 leaves 37.
    float inset;
};

constexpr Portrait kSmallPortrait{asset_leaderboard_image_border, asset_user_profile_icon_others, 1};
constexpr Portrait kTopPortrait{asset_frame_top3_users, asset_user_profile_icon_top3, 3};

Label* createText(const std::string& text, float size, const std::string& font = Fonts::text()) {
    Label* label = Controls::QmLabel::createLabel(text, font, size);
    label->setColor(engine::kBlack);
    return label;
}

/// Names are other people's, and may be of any length, so they wrap and shrink a little to stay in their room, and
/// what still does not fit is cut short: shrinking a long name to fit would leave it too small to read.
Label* createName(const GameScoreSchema& player, float fontSize, Size room, engine::TextAlignY alignment) {
    constexpr float kSmallestShare = 0.85f;
    Label* label = createText(player.userName, fontSize);
    // A font size of 8 may shrink to 6.8, and one of 7 to 5.95.
    label->setSmallestFontSize(fontSize * kSmallestShare);
    label->setDimensions(room);
    label->setAlignment(engine::TextAlign::Left, alignment);
    return label;
}

// Turns the master level and the level within it into one running number. If MaxSubLevels were 20,
// master level 2 and sublevel 5 would give 5 + 2 * 20 = 45. The product is taken in 64 bits so
// that a large master level does not overflow an int.
std::string levelOf(const GameScoreSchema& player) {
    return std::to_string(player.currSubLevel + std::int64_t{player.currMasterLevel} * ScoreManager::MaxSubLevels);
}

// The picture is requested in screen pixels but laid out in the scene's units: a size of 30 at a
// content scale of 2 asks for 60 pixels and still fills 30. Fractions are cut off in both.
Node* createFBImageSprite(const std::string& userId, Size size) {
    const Size pixels = size * engine::View::get().contentScale();
    return Common::NwSprite::create(
        Common::Utilities::getFacebookImageUri(userId, static_cast<int>(pixels.width), static_cast<int>(pixels.height)),
        static_cast<int>(size.width), static_cast<int>(size.height));
}

Controls::div* createPortrait(const Portrait& portrait, const GameScoreSchema& player) {
    auto* box = createImageBox(portrait.frame);
    const Size room{box->width() - portrait.inset, box->height() - portrait.inset};
    // The icon stays beneath a profile picture, so that the frame is not empty while that loads, or if it never does.
    box->addChildInCenter(engine::Sprite::create(portrait.icon));
    // Other kinds of account have no picture to fetch here and keep the icon.
    if (player.accountType == Schema::AccountType::kFacebook) {
        box->addChildInCenter(createFBImageSprite(player.userId, room));
    }
    return box;
}

Node* createBadge(const char* image, int rank, const std::string& font) {
    auto* badge = createImageBox(image);
    badge->addChildInCenter(createText(std::to_string(rank), kSmallFontSize, font));
    return badge;
}

Node* createLeftAligned(Size size, Node* content) {
    auto* box = createBox(size);
    box->addChildToLeft(content);
    return box;
}

// The numbers sit at the bottom with the name above them. A height of 60 gives 18 to the numbers
// and 30 to the name, which leaves room for the gap between them.
Node* createTopLeaderTexts(const GameScoreSchema& leader, Size size) {
    constexpr float kNumbersShare = 0.3f;
    constexpr float kNumbersFontSize = 12;
    constexpr float kNameFontSize = 7;
    constexpr float kLineGap = 2;

    auto* numbers = createBox({size.width, size.height * kNumbersShare});
    numbers->addChildToLeft(createText(std::to_string(leader.totalScore), kNumbersFontSize, Fonts::textBold()));
    numbers->addChildToRight(createText(levelOf(leader), kNumbersFontSize));
    auto* texts = createBox(size);
    texts->setItemMargin(0, kLineGap);
    texts->addChildToBottom(numbers);
    texts->addChildToBottom(
        createName(leader, kNameFontSize, {size.width, size.height / 2}, engine::TextAlignY::Bottom));
    return texts;
}

}  // namespace

// Divides the shorter side by the content scale, so the thickness stays the same in pixels on
// denser screens: {200, 1} at a scale of 2 becomes {200, 0.5}. The shorter side is taken as the
// thickness, so one function serves both horizontal and vertical lines.
Node* createLine(Size size) {
    (size.width < size.height ? size.width : size.height) /= engine::View::get().contentScale();
    return Common::Utilities::createLine(size, kLineColor);
}

// A box of 100 by 50 gets a tile of 100 by 40, with 40 of its width for the picture and 60 for the
// texts.
void addUserScoreTile(Controls::div& box, const GameScoreSchema& user) {
    constexpr float kHeightShare = 0.8f;
    constexpr float kPictureShare = 0.4f;
    constexpr float kScoreFontSize = 10;

    auto* tile = createBox({box.width(), box.height() * kHeightShare});
    auto* texts = createBox({tile->width() * (1 - kPictureShare), tile->height()});
    // Rows are stacked from the bottom up, so the score is added first and the caption last. Each
    // row is as high as its label, which keeps the line close between them.
    const auto addRow = [texts](Label* label) {
        texts->addChildToBottom(createLeftAligned({texts->width(), label->height()}, label));
    };
    addRow(createText(std::to_string(user.totalScore), kScoreFontSize));
    texts->addChildToBottom(createLine({texts->width(), kLineWidth}));
    addRow(createText(Common::Utilities::localized("text_leaderboard_you"), kSmallFontSize));

    tile->addChildToLeft(
        createBox({tile->width() * kPictureShare, tile->height()}, createPortrait(kSmallPortrait, user)));
    tile->addChildToRight(texts);
    box.addChildInCenter(tile);
}

void addTopLeaderScoreTile(Controls::div& column, const GameScoreSchema& leader, int rank, bool withLine) {
    constexpr float kWidthShare = 0.9f;
    constexpr float kRowShare = 0.6f;
    constexpr float kGap = 4;
    constexpr float kBadgeOverhang = 4;

    auto* portrait = createPortrait(kTopPortrait, leader);
    Node* badge = createBadge(asset_leaderboard_top3_gold, rank, Fonts::textBold());
    // Puts the badge over the lower right corner, reaching 4 past both edges. A portrait 50 wide
    // with a badge of 16 by 16 gives x = 50 - 8 + 4 = 46 and y = 8 - 4 = 4.
    badge->setPosition({portrait->width() - badge->width() / 2 + kBadgeOverhang, badge->height() / 2 - kBadgeOverhang});
    portrait->addChild(badge);

    // The height is a fixed part of the column, however many leaders there are, so a short list
    // leaves the lower places empty instead of stretching its tiles.
    auto* tile = createBox({column.width() * kWidthShare, column.height() / kTopTiles});
    auto* row = createBox({tile->width(), tile->height() * kRowShare});
    row->addChildToLeft(portrait);
    row->addChildToLeft(createBox({kGap, row->height()}));
    row->addChildToLeft(createTopLeaderTexts(leader, {row->width() / 2, row->height()}));
    tile->addChildInCenter(row);
    if (withLine) tile->addChildToBottom(createLine({row->width(), kLineWidth}));
    column.addChildToTop(tile);
}

// The five shares add up to 1 and must go on doing so: a column of 200 is split into 30, 10, 80,
// 50 and 30. The name wraps at 0.8 of its cell, here 64 of 80, which keeps it clear of the score.
void addLeaderScoreTile(Controls::div& column, const GameScoreSchema& leader, int rank, bool withLine) {
    constexpr float kPictureShare = 0.15f;
    constexpr float kGapShare = 0.05f;
    constexpr float kNameShare = 0.4f;
    constexpr float kNameWrapShare = 0.8f;
    constexpr float kScoreShare = 0.25f;
    constexpr float kLevelShare = 0.15f;

    // This column holds the ranks after the top ones, so its height is divided by the difference
    // of the two limits.
    auto* tile = createBox({column.width(), column.height() / (kMaxTiles - kTopTiles)});
    const auto cell = [tile](float share) { return Size{tile->width() * share, tile->height()}; };
    Label* name = createName(leader, kSmallFontSize, cell(kNameShare * kNameWrapShare), engine::TextAlignY::Centre);
    tile->addChildToLeft(createBox(cell(kPictureShare), createPortrait(kSmallPortrait, leader)));
    tile->addChildToLeft(createBox(cell(kGapShare)));
    tile->addChildToLeft(createLeftAligned(cell(kNameShare), name));
    tile->addChildToLeft(createBox(cell(kScoreShare), createText(std::to_string(leader.totalScore), kSmallFontSize)));
    tile->addChildToLeft(createBox(cell(kLevelShare), createText(levelOf(leader), kSmallFontSize)));

    Node* badge = createBadge(asset_leaderboard_rank_circle, rank, Fonts::text());
    // Set on the tile's left edge at half its height, and added by position so that it takes no
    // width from the cells.
    badge->setPosition({0, tile->height() / 2});
    tile->addChild(badge);
    if (withLine) tile->addChildToBottom(createLine({tile->width(), kLineWidth}));
    column.addChildToTop(tile);
}

}  // namespace QmApp::JigsawCommon::LeaderTiles
