/*
 * Declares a flyout that shows three balances and sells diamonds, lives and hints. The build
 * functions run once from loadUiControls, and the header boxes they leave in countDivs_ are what
 * updateCounts rewrites after a purchase.
 */
#pragma once

#include <array>

#include "foundation/services/Promise.h"
#include "storyapp/FlyoutBase.h"

namespace QmApp::JigsawCommon {

/// The store: the player's balances, diamond packs for money, and lives and hints for diamonds.
class StoreFlyout : public StoryAppCommon::FlyoutBase {
public:
    static StoreFlyout* create() { return build<StoreFlyout>(); }
    StoreFlyout();

protected:
    void loadUiControls() override { createLayout(); }

private:
    // The values index countDivs_, and kCountDivs must stay last because it gives the size of that
    // array.
    enum CountDiv { countDivDiamondIndex, countDivLivesIndex, countDivHintsIndex, kCountDivs };
    static constexpr int CountLabelTag = 9995;

    void createLayout();
    Controls::div* createHeaderDiv(engine::Size size);
    static Controls::div* createCountDiv(const std::string& icon, int count, engine::Size size);
    static void updateCountDiv(const Node* box, int count);
    void updateCounts();

    static Controls::div* createBodyDiv(engine::Size size);
    Controls::div* createBodyLeftDiv(engine::Size size);
    Controls::div* createDiamondPurchaseDiv(engine::Size size, const std::string& productId, int diamonds, float price);
    void onDiamondPackClicked(Node* row, const std::string& productId);
    // Called whatever the outcome of the purchase.
    void onDiamondPackPurchaseCompleted() { updateCounts(); }

    Controls::div* createBodyRightDiv(engine::Size size);
    Controls::div* createHeartPurchaseDiv(engine::Size size);
    Controls::div* createHintPurchaseDiv(engine::Size size);

    std::array<engine::Ref<Node>, kCountDivs> countDivs_;
    // The running purchase of a diamond pack; while it is pending, further taps on packs are
    // ignored.
    Common::PendingRequest purchase_;
};

}  // namespace QmApp::JigsawCommon
