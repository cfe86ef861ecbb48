// What lies over the map: the corner buttons and the header with the player's counts.
#include "controls/buttons/TouchableSprite.h"
#include "controls/layout/QmLabel.h"
#include "controls/layout/div.h"
#include "foundation/scenes/DomUtils.h"
#include "foundation/services/GlobalEventHub.h"
#include "foundation/util/Geometry.h"
#include "foundation/util/Text.h"
#include "jigsaw/pages/JigsawMapLayer.h"
#include "jigsaw/progress/ScoreManager.h"

namespace QmApp::StoryAppCommon {

using namespace engine;
using JigsawCommon::ScoreManager;
using Schema::GameScoreSchema;
namespace Utilities = Common::Utilities;

namespace {

constexpr char kButtonImage[] = "StoryApps/Tessivo/chrome/buttons/{0}.png";
constexpr char kHeaderImage[] = "StoryApps/Tessivo/backgrounds/map/{0}.png";
constexpr char kStoreUri[] = "appprotocol://layer/?id=StoryApp.StoreLayer&transition=flyFadeInBottom";
constexpr char kHomeUri[] = "appprotocol://scene/?id=StoryApp.HomePage";
constexpr char kSettingsUri[] = "appprotocol://layer/?id=StoryApp.SettingLayer&transition=jumpInBottom";
// Ties the two ends together: createNonTouchableStatDiv marks the count's label with it, and
// keepCountFresh finds the label by it.
constexpr char kCountSelector[] = "score_label";

constexpr float kBarHeightShare = 0.2f;
constexpr float kButtonRowShare = 0.9f;
constexpr Vec2 kShopPosition{110, 250};
constexpr float kStatGap = 1;
constexpr int kStatBoxOpacity = 180;
constexpr float kCountSize = 12;
constexpr float kCountOutline = 1;
/// The rounded end of a stat's box, which its count stays clear of.
constexpr float kStatBoxEnd = 6;

// The row is narrower than its bar and centred in it, so that buttons at its ends keep clear of
// the screen's edges. With a share of 0.9, a bar 480 wide leaves 24 on each side.
Controls::div* addButtonRow(Controls::div* bar) {
    auto* row = Controls::div::create({bar->width() * kButtonRowShare, bar->height()});
    bar->addChildInCenter(row);
    return row;
}

// The member pointer chooses which count to read. The score is fetched anew on each call, so the
// same function serves for the first text and for later updates.
std::string countText(int GameScoreSchema::*count) {
    return Utilities::itos(ScoreManager::getInstance().getUserScore().*count);
}

// Rewrites the box's count whenever the given event reports success. The label is held weakly,
// because the event may come after the box is gone; the handler then does nothing. The caller has
// to keep the returned subscription for as long as the updates are wanted.
Subscription keepCountFresh(const Node* box, int GameScoreSchema::*count, Common::GlobalEvent changed) {
    Weak<Label> label = dynamic_cast<Label*>(Common::DomUtils::querySelector(box, kCountSelector));
    return Common::GlobalEventHub::getInstance().registerEventType1(changed, [label, count](int code) {
        if (label && code == Common::kEventSucceeded) label->setText(countText(count));
    });
}

}  // namespace

void JigsawMapLayer::addChromeElements() {
    const Size visible = Utilities::getVisibleSize();
    auto* chrome = Controls::div::create(visible);
    chrome->setPosition(Utilities::getVisibleOrigin() + visible.centre());
    addChild(chrome, kTopZ);

    const Size barSize{visible.width, visible.height * kBarHeightShare};
    auto* header = Controls::div::create(barSize);
    auto* footer = Controls::div::create(barSize);
    chrome->addChildToTop(header);
    chrome->addChildToBottom(footer);

    // Capturing the bare pointer is enough here, since the URIs passed in are constants that
    // outlive the buttons.
    const auto button = [this](const char* image, const char* uri) {
        return Controls::TouchableSprite::createJelly(
            Utilities::format(kButtonImage, image),
            [this, uri](Node* sender, TouchEventType type) { navigateToUriCallback(sender, type, uri); });
    };
    addButtonRow(header)->addChildToLeft(button("map_page_cart_button", kStoreUri));
    Controls::div* footerButtons = addButtonRow(footer);
    footerButtons->addChildToLeft(button("left_button", kHomeUri));
    footerButtons->addChildToRight(button("setting_button", kSettingsUri));

    Controls::div* stats = createStatsDiv();
    header->addChildToRight(stats);
    // Comes after addChildToRight, to replace the height chosen there and bring the row to the
    // header's upper edge. In a header 64 high, a row 20 high gets its centre at 54.
    stats->setY(header->height() - stats->height() / 2);
    addShopToPanorama();
}

// The shop belongs to the scenery: it hangs in the background container and not in the chrome, so
// it goes where the background goes. That container has to exist before the chrome is added. The
// shop has no tap handler; the cart button in the header opens the store.
void JigsawMapLayer::addShopToPanorama() {
    Sprite* shop = Sprite::create(Utilities::format(kButtonImage, "map_page_shop_button"));
    shop->setPosition(Utilities::getVisibleOrigin() + kShopPosition);
    backgroundContainer_->addChild(shop);
}

Controls::div* JigsawMapLayer::createStatsDiv() {
    const auto icon = [](const char* name) { return Utilities::format(kHeaderImage, name); };
    // Builds a box that opens a flyout when tapped and follows its count. The subscription goes
    // into statListeners_, which keeps it alive beyond this method.
    const auto wallet = [&](const char* iconName, int GameScoreSchema::*count, Common::GlobalEvent changed,
                            std::function<void()> onTap) {
        Controls::div* box = createTouchableStatDiv(std::move(onTap), icon(iconName), countText(count));
        statListeners_.push_back(keepCountFresh(box, count, changed));
        return box;
    };
    // Stays ahead of the boxes, as building them puts new subscriptions into statListeners_.
    deregisterEvents();
    // Listed from left to right. The coin box is made without the wallet helper, so it takes no
    // taps and keeps the text it was built with.
    Controls::div* const boxes[] = {
        createNonTouchableStatDiv(icon("map_page_coin"), countText(&GameScoreSchema::totalScore)),
        wallet("map_page_diamond", &GameScoreSchema::nDiamonds, Common::DiamondCountChanged,
               [this] { showDiamondsFlyout(); }),
        wallet("map_page_life", &GameScoreSchema::nLivesRemaining, Common::LifeCountChanged,
               [this] { showLivesFlyout(); }),
        wallet("map_page_hint", &GameScoreSchema::nHintsRemaining, Common::HintCountChanged,
               [this] { showHintsFlyout(); }),
    };

    // The row must be wide enough for the boxes and a gap for each: four boxes 60 wide need 4 *
    // (60 + 1) = 244. The first box can stand for the height of all, since they share one
    // background image.
    Size size{0, boxes[0]->height()};
    for (const Controls::div* box : boxes) size.width += box->width() + kStatGap;
    auto* row = Controls::div::create(size);
    row->setItemMargin(kStatGap, 0);
    for (Controls::div* box : boxes) row->addChildToLeft(box);
    return row;
}

Controls::div* JigsawMapLayer::createNonTouchableStatDiv(const std::string& icon, const std::string& text) {
    Sprite* background = Sprite::create(Utilities::format(kHeaderImage, "map_page_box_up_right"));
    background->setOpacity(kStatBoxOpacity);
    auto* box = Controls::div::create(background->contentSize());
    box->setBackground(background);

    Sprite* symbol = Sprite::create(icon);
    box->addChildToLeft(symbol);

    // The count is centred in what the symbol and the rounded end leave free. In a box 70 wide
    // with a symbol of 20, the room is 70 - 20 - 6 = 44 and the centre lies at 20 + 22 = 42, so
    // the text ends at 64 at most. The maximum width holds long numbers to that.
    const float room = box->width() - symbol->width() - kStatBoxEnd;
    Label* count = Controls::QmLabel::createBoldTextLabel(text, kCountSize);
    count->setOutline(kBlack, kCountOutline);
    count->setMaxWidth(room);
    count->setPosition({symbol->width() + room / 2, box->height() / 2});
    Common::DomUtils::setSelector(count, kCountSelector);
    box->addChild(count);
    return box;
}

// Differs from the plain box only in its click handler, so a change to the look of one reaches
// both.
Controls::div* JigsawMapLayer::createTouchableStatDiv(std::function<void()> action, const std::string& icon,
                                                      const std::string& text) {
    Controls::div* box = createNonTouchableStatDiv(icon, text);
    box->onClick(std::move(action));
    return box;
}

}  // namespace QmApp::StoryAppCommon
