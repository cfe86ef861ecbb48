/*
 * Builds the list of free diamond offers and turns clicks on it into claims. The layout asks the
 * offer manager for its open offers once and makes one row per offer, which keeps its own copy of
 * that offer. A click goes to the manager, which runs the offer and pays the pack, and the result
 * comes back to announce the changed counters. The cart takes another path: it hides the flyout
 * and opens the store.
 */
#include "jigsaw/flyouts/DiamondExchangeFlyout.h"

#include "controls/layout/QmLabel.h"
#include "engine/scene/Sprite.h"
#include "foundation/resources/ResourceLoader.h"
#include "foundation/util/Text.h"
#include "jigsaw/flyouts/store/StoreFlyout.h"
#include "jigsaw/progress/Counters.h"
#include "storyapp/FlyoutParts.h"

namespace QmApp::JigsawCommon {
namespace {

using namespace StoryAppCommon::FlyoutParts;
using Controls::QmLabel::createTextLabel;
using engine::Size;
using engine::Sprite;

constexpr char kImageFolder[] = "StoryApps/Tessivo/backgrounds/flyouts/purchase_flyouts";
constexpr char kBackground[] = "game_page_purchase_background.png";
constexpr float kTitleFontSize = 12;
constexpr float kRowFontSize = 10;
constexpr float kRowPadding = 5;

}  // namespace

DiamondExchangeFlyout::DiamondExchangeFlyout() {
    setUp("StoryApp.DiamondExchangeFlyout", getAssetPath(kBackground), StoryAppCommon::Veil::Clear);
}

std::string DiamondExchangeFlyout::getAssetPath(const std::string& fileName) {
    return Common::Utilities::format("{0}/{1}", kImageFolder, fileName);
}

// Login and share fall through to the same Facebook picture; the video has its own.
std::string DiamondExchangeFlyout::getItemIconImageName(DiamondExchangeType type) {
    return type == DiamondExchangeType::WatchVideoAd ? "map_page_watch_ads_button.png" : "map_page_facebook_button.png";
}

void DiamondExchangeFlyout::createLayout() {
    const Size size = flyoutSize_;
    auto* root = addRootBox(size);
    root->addChildInCenter(createImageBox(getAssetPath(kBackground)));

    auto* title = createTitleDiv();
    // Placed by coordinates, a quarter of the plank below the top edge: a flyout 400 high with a
    // plank of 40 gives y = 390.
    title->setPosition({size.width / 2, size.height - title->height() / 4});
    root->addChild(title);

    // An empty spacer holds the top 30% free, so that the rows stacked after it start beneath the
    // title.
    root->addChildToTop(Controls::div::createDummyDiv({size.width, size.height * 0.3f}));
    root->setItemMargin(0, kRowPadding);
    for (const auto& offer : DiamondExchangeManager::getInstance().getExchangeOptions()) {
        root->addChildToTop(createFlyoutMainItem(offer, size.width * 0.7f));
    }

    auto* cart = createActionMenu();
    cart->setPosition({size.width / 2, size.height * 0.05f});
    root->addChild(cart);
}

Controls::div* DiamondExchangeFlyout::createTitleDiv() {
    auto* plank = createImageBox(getAssetPath("game_page_purchase_wood_tile.png"));
    auto* text = createTextLabel(Common::Utilities::localized("text_earn_more_diamonds"), kTitleFontSize);
    text->setMaxWidth(plank->width() * 0.9f);
    plank->addChildInCenter(text);
    return plank;
}

Controls::div* DiamondExchangeFlyout::createItemBackgroundDiv() {
    return createImageBox(getAssetPath("map_page_diamond_box.png"));
}

Controls::div* DiamondExchangeFlyout::createFlyoutMainItem(const DiamondExchangeMeta& meta, float width) {
    auto* background = createItemBackgroundDiv();
    auto* row = createBox({width, background->height()}, background);
    // The cells take 0.2 + 0.4 + 0.2 + 0.2 of the row, which fills it: a row of 210 has cells of
    // 42, 84, 42 and 42. A wider cell must take its share from another.
    const Size cell{width * 0.2f, row->height()};
    const Size titleCell{width * 0.4f, row->height()};

    auto* title = createTextLabel(meta.title(), kRowFontSize);
    title->setMaxWidth(titleCell.width);
    row->addChildToLeft(createBox(cell, Sprite::create(getAssetPath(getItemIconImageName(meta.type)))));
    row->addChildToLeft(createBox(titleCell, title));
    row->addChildToLeft(createBox(cell, createTextLabel(meta.rewardText(), kRowFontSize)));
    row->addChildToLeft(createBox(cell, Sprite::create(getAssetPath("map_page_diamond_icon.png"))));

    // The offer is captured by value because the list it came from is gone once the layout is
    // built.
    row->onClick(unlessClosing([row, meta] { onExchangeItemClicked(*row, meta); }));
    return row;
}

Controls::div* DiamondExchangeFlyout::createActionMenu() {
    auto* cart = createImageBox(getAssetPath("home_page_purchase_cart_icon.png"));
    cart->onClick([this] { onExchangeFlyoutCartClicked(); });
    return cart;
}

void DiamondExchangeFlyout::onExchangeItemClicked(Controls::div& row, const DiamondExchangeMeta& meta) {
    // Claim before retiring: `meta` lives in the row's click handler, which retire() clears. The
    // result callback is static, so it needs neither the row nor the flyout when it comes.
    DiamondExchangeManager::claim(meta, onExchangeItemResult);
    DiamondExchangeManager::retire(row);
}

void DiamondExchangeFlyout::onExchangeItemResult(bool earned) {
    if (!earned) return;
    for (const auto event : {Common::DiamondCountChanged, Common::LifeCountChanged, Common::HintCountChanged}) {
        announce(event);
    }
}

// The follow-up is static and uses nothing of this flyout, which is on its way out by then.
void DiamondExchangeFlyout::onExchangeFlyoutCartClicked() { hideThen(createAndShowStoreFlyout); }

void DiamondExchangeFlyout::createAndShowStoreFlyout() {
    StoreFlyout::create()->show(Common::LayerTransitionEffect::JumpInBottom);
}

}  // namespace QmApp::JigsawCommon
