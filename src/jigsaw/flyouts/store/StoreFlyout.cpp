/*
 * Builds the store page and keeps its balances up to date. The page is stacked from the top as a
 * gap, a header with three counts, and a body with diamond packs on the left and the offers of
 * lives and hints on the right. A tap on a pack asks ScoreManager for the purchase, while the
 * offers do their own exchange. Both ways end in updateCounts, which reads the score again and
 * rewrites the labels in the header.
 */
#include "jigsaw/flyouts/store/StoreFlyout.h"

#include <cmath>

#include "controls/buttons/TouchableSprite.h"
#include "controls/effects/NodeEffects.h"
#include "controls/layout/QmLabel.h"
#include "engine/scene/Sprite.h"
#include "foundation/resources/ResourceLoader.h"
#include "foundation/scenes/DomUtils.h"
#include "foundation/util/Text.h"
#include "jigsaw/flyouts/store/ConsumableOffer.h"
#include "jigsaw/progress/ScoreManager.h"
#include "social/FacebookManagerBase.h"
#include "storyapp/FlyoutParts.h"

namespace QmApp::JigsawCommon {
namespace {

using namespace StoryAppCommon::FlyoutParts;
using Controls::QmLabel::createTextLabel;
using engine::Size;
namespace Utilities = Common::Utilities;

constexpr char bgUri[] = "StoryApps/Tessivo/backgrounds/background.png";
constexpr char headerWoodUri[] = "home_page_purchase_wood_tile.png";
constexpr char diamondImgUri[] = "home_page_purchase_diamond_on_wood.png";
constexpr char livesImgUri[] = "home_page_purchase_parent_box_heart.png";
constexpr char hintsImgUri[] = "home_page_purchase_parent_hint.png";
constexpr char livesSmallImgUri[] = "home_page_purchase_heart_on_wood.png";
constexpr char hintsSmallImgUri[] = "home_page_purchase_hint_on_wood.png";
constexpr char storeButtonUri[] = "home_page_purchase_cart_icon.png";
constexpr char countOvalUri[] = "home_page_purchase_box_on_wood.png";
constexpr char diamondPurchaseBoxBgUri[] = "home_page_purchase_doller_to_diamond_button.png";
constexpr char purchaseOvalBoxBgUri[] = "home_page_purchase_parent_box.png";

struct Pack {
    const char* id;
    int diamonds;
    float price;
};

// The rows of the left column come from this table, in this order. Another entry needs no change
// to the layout, since the row height is divided by the size of the table.
constexpr Pack kPacks[] = {
    {ScoreManager::DiamondPack1Id, ScoreManager::DiamondPack1_nDiamonds, ScoreManager::DiamondPack1_Price},
    {ScoreManager::DiamondPack2Id, ScoreManager::DiamondPack2_nDiamonds, ScoreManager::DiamondPack2_Price},
    {ScoreManager::DiamondPack3Id, ScoreManager::DiamondPack3_nDiamonds, ScoreManager::DiamondPack3_Price},
};

/// Shares of the background.
constexpr float kTopGapShare = 0.1f;
// With the top gap of 0.1 this leaves 0.75 of the height for the body.
constexpr float kHeaderShare = 0.15f;
constexpr float kContentWidthShare = 0.9f;

constexpr float kPacksHeightShare = 0.8f;
constexpr engine::Vec2 kPacksShift{8, 8};
constexpr float kPackItemGap = 2;
constexpr float kPriceGap = 10;
constexpr float kPackTextSize = 16;
constexpr float kOffersTopGap = 14;
constexpr float kCountSize = 20;
/// The part of its oval that a count may fill.
constexpr float kCountWidthShare = 0.78f;

engine::Sprite* createSprite(const std::string& file) { return engine::Sprite::create(purchaseImage(file)); }

// An empty box that serves only to push its neighbours along.
engine::Node* createGap(float width, float height) { return Controls::div::createDummyDiv({width, height}); }

/// With one decimal and a point, whatever the locale.
std::string priceText(float price) {
    // Whole tenths are split by integer arithmetic, so no locale can put in a comma: 2.5 becomes
    // 25, then "2" and "5", and reads "2.5$". Rounding keeps a product that falls just under a
    // whole tenth from losing that tenth.
    const int tenths = static_cast<int>(std::lround(price * 10));
    return Utilities::format("{0}$", Utilities::itos(tenths / 10) + "." + Utilities::itos(tenths % 10));
}

}  // namespace

StoreFlyout::StoreFlyout() { setUp("StoryApp.StoreFlyout", bgUri, StoryAppCommon::Veil::Clear); }

void StoreFlyout::createLayout() {
    const Size size = flyoutSize_;
    const float contentWidth = kContentWidthShare * size.width;
    auto* root = addRootBox(size);
    root->addChildInCenter(createImageBox(bgUri));
    // Each addChildToTop places its box under the one before, so the order of the calls is the
    // order on the page. A background 400 high gives a gap of 40, a header of 60 and a body of
    // 300.
    root->addChildToTop(createGap(size.width, kTopGapShare * size.height));
    root->addChildToTop(createHeaderDiv({contentWidth, kHeaderShare * size.height}));

    auto* body = createBodyDiv({contentWidth, (1 - kHeaderShare - kTopGapShare) * size.height});
    root->addChildToTop(body);
    // The packs use less than the full height of the body: 240 of 300, which makes 80 for each of
    // three rows.
    auto* packs = createBodyLeftDiv({body->width() / 2, kPacksHeightShare * body->height()});
    body->addChildToLeft(packs);
    nudge(packs, kPacksShift);
    body->addChildToLeft(createBodyRightDiv({body->width() / 2, body->height()}));
}

Controls::div* StoreFlyout::createHeaderDiv(Size size) {
    const auto score = ScoreManager::getInstance().getUserScore();
    // One equal cell for each count: a header 300 wide has three cells of 100.
    const Size cell{size.width / std::size(countDivs_), size.height};
    countDivs_[countDivDiamondIndex] = createCountDiv(diamondImgUri, score.nDiamonds, cell);
    countDivs_[countDivLivesIndex] = createCountDiv(livesSmallImgUri, score.nLivesRemaining, cell);
    countDivs_[countDivHintsIndex] = createCountDiv(hintsSmallImgUri, score.nHintsRemaining, cell);

    auto* header = createBox(size, createSprite(headerWoodUri));
    // The order of the enum is also the order on the screen: diamonds, lives, hints.
    for (Node* box : countDivs_) header->addChildToLeft(box);
    return header;
}

Controls::div* StoreFlyout::createCountDiv(const std::string& icon, int count, Size size) {
    auto* symbol = createSprite(icon);
    auto* oval = createSprite(countOvalUri);
    auto* label = createTextLabel(Utilities::itos(count), kCountSize);
    // A large number is limited to the inside of the oval, 78 on an oval 100 wide.
    label->setMaxWidth(kCountWidthShare * oval->width());
    // updateCountDiv finds the label by this tag, so it must stay on the label and on nothing else
    // in the box.
    label->setTag(CountLabelTag);
    addCentred(oval, label);

    auto* pair = createBox({symbol->width() + oval->width(), size.height});
    pair->addChildToLeft(symbol);
    pair->addChildToLeft(oval);
    return createBox(size, pair);
}

void StoreFlyout::updateCountDiv(const Node* box, int count) {
    // The label lies several boxes deep, under the oval and the pair, hence the recursive search.
    // If the tagged node is missing or is not a label, the cast gives null and nothing changes.
    auto* label = dynamic_cast<engine::Label*>(Common::DomUtils::getChildByTagRecursive(box, CountLabelTag));
    if (label) label->setText(Utilities::itos(count));
}

// Rewrites all three counts, because one exchange changes two of them: the diamonds go down as the
// lives or hints go up. The header must have been built before, since it fills countDivs_.
void StoreFlyout::updateCounts() {
    const auto score = ScoreManager::getInstance().getUserScore();
    updateCountDiv(countDivs_[countDivDiamondIndex], score.nDiamonds);
    updateCountDiv(countDivs_[countDivLivesIndex], score.nLivesRemaining);
    updateCountDiv(countDivs_[countDivHintsIndex], score.nHintsRemaining);
}

Controls::div* StoreFlyout::createBodyDiv(Size size) { return createBox(size); }

Controls::div* StoreFlyout::createBodyLeftDiv(Size size) {
    auto* column = createBox(size);
    // The column is shared out evenly among the packs, whatever their number.
    const Size row{size.width, size.height / std::size(kPacks)};
    for (const Pack& pack : kPacks) {
        column->addChildToTop(createDiamondPurchaseDiv(row, pack.id, pack.diamonds, pack.price));
    }
    return column;
}

Controls::div* StoreFlyout::createDiamondPurchaseDiv(Size size, const std::string& productId, int diamonds,
                                                     float price) {
    auto* button = createImageBox(purchaseImage(diamondPurchaseBoxBgUri));
    button->setItemMargin(kPackItemGap, 0);
    auto* row = createBox(size, button);
    // The product id is captured by value, because the tap comes long after the reference passed
    // in here has ended. The row is kept as the place where a message may appear.
    const auto onTap = unlessClosing([this, row, productId] { onDiamondPackClicked(row, productId); });
    button->onClick(onTap);
    // Half of the cart hangs over the button's edge, so it takes taps of its own.
    auto* cart = createButton(purchaseImage(storeButtonUri), onTap);
    // An offset of half the button's width puts the centre of the cart on the right edge.
    addCentred(button, cart, {button->width() / 2, 0});

    // The content is laid from the right edge inwards, so from left to right it reads number,
    // diamond, price, cart. This first gap keeps the price clear of the half of the cart that
    // covers the button.
    button->addChildToRight(createGap(cart->width() / 2, 0));
    button->addChildToRight(createTextLabel(priceText(price), kPackTextSize));
    button->addChildToRight(createGap(kPriceGap, 0));
    button->addChildToRight(createSprite(diamondImgUri));
    button->addChildToRight(createTextLabel(Utilities::itos(diamonds), kPackTextSize));
    return row;
}

// A player who is not logged in gets a message over the row and no purchase. With a login, a tap
// starts a purchase unless one is still pending, in which case the tap is dropped without a word.
void StoreFlyout::onDiamondPackClicked(Node* row, const std::string& productId) {
    if (!Social::socialManager().isLoggedIn()) {
        Utilities::showFlyingMessageOnNode(row, Utilities::localized("text_login_buy"));
    } else if (!purchase_.isPending()) {
        // The result is not looked at: the counts are read again either way, and after a failed
        // purchase they simply show what the score holds. Keeping the request in purchase_ is what
        // lets the check above drop a second tap.
        purchase_ = Common::PendingRequest{ScoreManager::getInstance().purchaseDiamondsAsync(
            productId, [this](DiamondPurchaseStatus) { onDiamondPackPurchaseCompleted(); })};
    }
}

Controls::div* StoreFlyout::createBodyRightDiv(Size size) {
    auto* column = createBox(size);
    // The gap is taken off first and the rest is halved: a column 314 high gives two offers of
    // 150.
    const Size offer{size.width, (size.height - kOffersTopGap) / 2};
    column->addChildToTop(createGap(1, kOffersTopGap));
    column->addChildToTop(createHeartPurchaseDiv(offer));
    column->addChildToTop(createHintPurchaseDiv(offer));
    return column;
}

Controls::div* StoreFlyout::createHeartPurchaseDiv(Size size) {
    // The offer follows the diamond balance for its own button, but the header knows nothing of
    // the trade until this callback refreshes it.
    return ConsumableOffer::create(ConsumableUpdateFlyoutType::Lives,
                                   {size, purchaseImage(purchaseOvalBoxBgUri), purchaseImage(livesImgUri)},
                                   [this] { updateCounts(); });
}

Controls::div* StoreFlyout::createHintPurchaseDiv(Size size) {
    return ConsumableOffer::create(ConsumableUpdateFlyoutType::Hints,
                                   {size, purchaseImage(purchaseOvalBoxBgUri), purchaseImage(hintsImgUri)},
                                   [this] { updateCounts(); });
}

}  // namespace QmApp::JigsawCommon
