/*
 * Lays out the panel that offers lives or hints for diamonds, with a wooden title on top, the
 * offer below it and the action buttons at the bottom. The type given to the constructor chooses
 * the title and the picture, and the offer box does the trade itself. The buttons only call back
 * to the owner. The variant for the map reuses the whole layout and replaces the row of buttons
 * through the virtual createActionMenu.
 */
#include "jigsaw/flyouts/store/ConsumableUpdateFlyout.h"

#include "controls/buttons/TouchableSprite.h"
#include "controls/effects/NodeBuilders.h"
#include "controls/layout/QmLabel.h"
#include "foundation/resources/ResourceLoader.h"
#include "jigsaw/flyouts/DiamondExchangeManager.h"
#include "storyapp/FlyoutParts.h"

namespace QmApp::JigsawCommon {
namespace {

using namespace StoryAppCommon::FlyoutParts;
using engine::Size;
namespace Utilities = Common::Utilities;

constexpr char bgUri[] = "game_page_purchase_background.png";
constexpr char livesImageUri[] = "game_page_purchase_life_symbol.png";
constexpr char hintsImageUri[] = "game_page_purchase_hint_symbol.png";
constexpr char headerWoodUri[] = "game_page_purchase_wood_tile.png";
constexpr char purchaseOvalBoxBgUri[] = "game_page_purchase_parent_box.png";
constexpr char menuButtonUri[] = "game_page_purchase_menu_icon.png";
constexpr char playButtonUri[] = "game_page_purchase_play_icon.png";

constexpr float kFrameInset = 10;
constexpr float kTitleSize = 12;
constexpr float kTitleLift = 2;
constexpr float kTitleWidthShare = 0.9f;
constexpr float kButtonGap = 5;

}  // namespace

ConsumableUpdateFlyout::ConsumableUpdateFlyout(ConsumableUpdateFlyoutType type, Callback menu, Callback store,
                                               Callback play)
    : menuCallback_(std::move(menu)), storeCallback_(std::move(store)), playCallback_(std::move(play)), type_(type) {
    setUp("StoryApp.ConsumableUpdateFlyout", purchaseImage(bgUri), StoryAppCommon::Veil::Dark);
    keepOpenOnBackKey();
}

// The label is made by createHeader, so loadUiControls must have run before the title can be
// changed.
void ConsumableUpdateFlyout::setTitle(const std::string& text) { titleLabel_->setText(text); }

void ConsumableUpdateFlyout::loadUiControls() {
    auto* root = addRootBox();
    root->addChildInCenter(engine::Sprite::create(purchaseImage(bgUri)));
    // The inset is shared by both sides: a flyout of 300 by 400 gets an inner box of 290 by 390,
    // with 5 left free at each edge.
    auto* inner = createBox({flyoutSize_.width - kFrameInset, flyoutSize_.height - kFrameInset});
    root->addChildInCenter(inner);

    Node* header = createHeader();
    inner->addChildToTop(header);
    // Half of its own height upwards, so that the sign straddles the top edge of the inner box.
    nudge(header, {0, header->height() / 2});

    Node* purchase = createPurchaseDiv();
    inner->addChildToTop(purchase);

    Node* menu = createActionMenu({inner->width(), inner->height() / 6});
    inner->addChildToBottom(menu);
    nudge(menu, {0, -menu->height() / 3});

    // There may be no free offer. If there is one, it is added after the menu and so stacks above
    // it; if not, the purchase box moves down by a twelfth of the height, 20 for a box 240 high,
    // to take up some of the room.
    if (Node* freeOffer = DiamondExchangeManager::getInstance().getTopExchangeDiv()) {
        inner->addChildToBottom(freeOffer);
    } else {
        nudge(purchase, {0, -inner->height() / 12});
    }
}

engine::Node* ConsumableUpdateFlyout::createHeader() {
    const char* title = type_ == ConsumableUpdateFlyoutType::Lives ? "text_out_of_lives" : "text_out_of_hints";
    auto* wood = engine::Sprite::create(purchaseImage(headerWoodUri));
    titleLabel_ = Controls::QmLabel::createTextLabel(Utilities::localized(title), kTitleSize);
    // A long translation is held to nine tenths of the sign, 180 on a sign 200 wide.
    titleLabel_->setMaxWidth(kTitleWidthShare * wood->width());
    addCentred(wood, titleLabel_, {0, kTitleLift});
    return wood;
}

engine::Node* ConsumableUpdateFlyout::createPurchaseDiv() const {
    const auto icon = purchaseImage(type_ == ConsumableUpdateFlyoutType::Lives ? livesImageUri : hintsImageUri);
    // No callback for a finished purchase is given, because this flyout shows no counts that would
    // need a refresh.
    return ConsumableOffer::create(type_,
                                   {Utilities::getSpriteDimensions(icon), purchaseImage(purchaseOvalBoxBgUri), icon});
}

Controls::div* ConsumableUpdateFlyout::createActionMenu(Size size) {
    auto* menu = createPulsingButton(purchaseImage(menuButtonUri), menuCallback_);
    auto* store = createPulsingButton(purchaseImage(storeImageUri), storeCallback_);
    auto* play = createPulsingButton(purchaseImage(playButtonUri), playCallback_);
    // The row is exactly as wide as its content: buttons of 40, 50 and 40 with two gaps of 5 make
    // 140. The outer box then spans the width that was asked for.
    auto* row = createBox({menu->width() + kButtonGap + store->width() + kButtonGap + play->width(), play->height()});
    row->setItemMargin(kButtonGap, 0);
    for (Node* button : {menu, store, play}) row->addChildToLeft(button);
    return createBox({size.width, row->height()}, row);
}

LivesHintsExchangeFlyout::LivesHintsExchangeFlyout(ConsumableUpdateFlyoutType type, Callback close, Callback store,
                                                   Callback play)
    : ConsumableUpdateFlyout(type, std::move(close), std::move(store), std::move(play)) {
    // The base constructor has already set its own name, so this must come after it.
    flyoutName_ = "StoryApp.LivesHintsExchangeFlyout";
}

// Takes the place of the row of three when loadUiControls asks for the menu. Only the width of the
// given size is used; the height is that of the button.
Controls::div* LivesHintsExchangeFlyout::createActionMenu(Size size) {
    auto* store = createButton(purchaseImage(storeImageUri), storeCallback_);
    return createBox({size.width, store->height()}, store);
}

}  // namespace QmApp::JigsawCommon
