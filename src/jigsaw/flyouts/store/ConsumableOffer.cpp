/*
 * Builds the box that trades diamonds for a fixed chunk of lives or hints. The constructor picks
 * one of two constant deals by type, and that deal supplies the number on the icon, the price and
 * the ScoreManager method to call. The buy button gets the current diamond balance at the start
 * and again on each DiamondCountChanged event. When a click reports Confirmed, the exchange runs
 * first and the owner's callback after it.
 */
#include "jigsaw/flyouts/store/ConsumableOffer.h"

#include "controls/layout/QmLabel.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "foundation/services/GlobalEventHub.h"
#include "foundation/util/Text.h"
#include "jigsaw/progress/ScoreManager.h"
#include "storyapp/FlyoutParts.h"
#include "storyapp/InlinePurchaseButton.h"

namespace QmApp::JigsawCommon {
namespace {

using namespace StoryAppCommon::FlyoutParts;
using StoryAppCommon::InlinePurchaseButton;
using State = StoryAppCommon::InlinePurchaseButtonState;

struct Deal {
    int items;
    int diamondsEach;
    const char* confirmTextId;
    // A pointer to a member function, so that one click handler serves lives and hints alike.
    bool (ScoreManager::*exchange)(int items);
};

constexpr Deal kLives{ScoreManager::nLifePurchaseChunk, ScoreManager::nDiamondsPerLife, "text_added_lives_format",
                      &ScoreManager::exhangeDiamondsForLives};
constexpr Deal kHints{ScoreManager::nHintPurchaseChunk, ScoreManager::nDiamondsPerHint, "text_added_hints_format",
                      &ScoreManager::exhangeDiamondsForHints};

constexpr char countBubbleUri[] = "home_page_purchase_number_bubble.png";
constexpr float kCountSize = 14;

engine::Node* createIcon(const std::string& image, int count) {
    auto* icon = engine::Sprite::create(image);
    icon->setCascadesOpacity(true);
    auto* bubble = engine::Sprite::create(purchaseImage(countBubbleUri));
    addCentred(bubble, Controls::QmLabel::createBoldTextLabel(Common::Utilities::itos(count), kCountSize));
    // The bubble sits towards the icon's top right: with an icon of 40 by 40 and a bubble 12 high,
    // its position is (30, 34).
    bubble->setPosition({icon->width() * 3 / 4, icon->height() - bubble->height() / 2});
    icon->addChild(bubble);
    return icon;
}

InlinePurchaseButton* createButton(const Deal& deal, std::function<void()> onBought) {
    auto* button = InlinePurchaseButton::create();
    // A chunk of 3 items at 5 diamonds each would cost 15, which is passed on both as the balance
    // needed and as the amount.
    const int price = deal.items * deal.diamondsEach;
    button->setItemsToBuy(deal.items);
    button->setOnConfirmTextId(deal.confirmTextId);
    button->setConsumableCountNeededToBuy(price);
    button->setAmount(price);
    button->onClick([deal, onBought = std::move(onBought)](State state) {
        if (state == State::InsufficientDiamonds) engine::logInfo("state_confirmed_failed");
        if (state != State::Confirmed) return;
        (ScoreManager::getInstance().*deal.exchange)(deal.items);
        // The callback may be empty, and it comes after the exchange so that it reads the new
        // counts.
        if (onBought) onBought();
    });
    return button;
}

}  // namespace

ConsumableOffer::ConsumableOffer(ConsumableUpdateFlyoutType type, const Look& look, std::function<void()> onBought)
    : div(look.size) {
    const Deal& deal = type == ConsumableUpdateFlyoutType::Lives ? kLives : kHints;
    setCascadesOpacity(true);
    auto* plate = createImageBox(look.plateImage);
    plate->addChildInCenter(createIcon(look.iconImage, deal.items));
    addChildToTop(plate);

    auto* button = createButton(deal, std::move(onBought));
    button->setPosition({plate->width() / 2, button->height() / 4});
    plate->addChild(button);

    // Free diamonds and the cloud change the balance too, and the button must never judge by an old one.
    const auto followBalance = [button](int) {
        button->setConsumableCountAvailableToBuy(ScoreManager::getInstance().getUserScore().nDiamonds);
    };
    // The first call is made by hand, because the event tells only of later changes. Its argument
    // is ignored, as the balance is read afresh.
    followBalance(Common::kEventSucceeded);
    diamondsChanged_ = Common::GlobalEventHub::getInstance().registerEventType1(
        Common::DiamondCountChanged, engine::whileAlive(button, followBalance));
}

}  // namespace QmApp::JigsawCommon
