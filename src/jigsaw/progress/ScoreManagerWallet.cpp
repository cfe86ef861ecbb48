// Diamonds: how they are bought, earned and exchanged.

#include <span>

#include "foundation/analytics/Instrumentation.h"
#include "foundation/services/AppManager.h"
#include "foundation/util/Text.h"
#include "jigsaw/progress/Counters.h"
#include "jigsaw/progress/ScoreManager.h"
#include "storyapp/StoryAppProtocolHandler.h"

namespace QmApp::JigsawCommon {
namespace {

using Common::EventType;
using Common::Instrumentation;
using Common::kEventSucceeded;

struct Pack {
    const char* id;
    int diamonds;
};

constexpr Pack kPacks[] = {
    {ScoreManager::DiamondPack1Id, ScoreManager::DiamondPack1_nDiamonds},
    {ScoreManager::DiamondPack2Id, ScoreManager::DiamondPack2_nDiamonds},
    {ScoreManager::DiamondPack3Id, ScoreManager::DiamondPack3_nDiamonds},
    {ScoreManager::DiamondExchangeLoginPack, ScoreManager::DiamondExchangeLoginPack_nDiamonds},
    {ScoreManager::DiamondExchangeSharePack, ScoreManager::DiamondExchangeSharePack_nDiamonds},
    {ScoreManager::DiamondExchangeWatchAdPack, ScoreManager::DiamondExchangeWatchAdPack_nDiamonds},
};

// Kept apart from kPacks, so a promo code that names a shop or reward pack finds no diamonds here
// and is turned down.
constexpr Pack kPromoPacks[] = {
    {ScoreManager::PromocodeDiamondPack1Id, ScoreManager::PromocodeDiamondPack1Id_nDiamonds},
    {ScoreManager::PromocodeDiamondPack2Id, ScoreManager::PromocodeDiamondPack2Id_nDiamonds},
    {ScoreManager::PromocodeDiamondPack3Id, ScoreManager::PromocodeDiamondPack3Id_nDiamonds},
};

int diamondsIn(std::span<const Pack> packs, const std::string& packId) {
    const auto found = std::ranges::find_if(packs, [&](const Pack& pack) { return packId == pack.id; });
    return found == packs.end() ? 0 : found->diamonds;
}

// For an app named "app", "pack1" becomes "app_pack1". Purchase and result both build the id here,
// as matching them depends on equal spelling.
std::string storeIdOf(const std::string& productId) {
    return Common::Utilities::format("{0}_{1}", Services::AppManager::get().appName(), productId);
}

}  // namespace

void ScoreManager::addDiamonds(int count) {
    addTo(record_.nDiamonds, count);
    pushScoreToDisk(true);
    announce(Common::DiamondCountChanged);
}

bool ScoreManager::exhangeDiamondsForLives(int lives) {
    return exchangeDiamonds(lives, nDiamondsPerLife, &Record::nLivesRemaining, Common::LifeCountChanged);
}

bool ScoreManager::exhangeDiamondsForHints(int hints) {
    return exchangeDiamonds(hints, nDiamondsPerHint, &Record::nHintsRemaining, Common::HintCountChanged);
}

// The counter to fill comes as a member pointer, so lives and hints share this path. At a price of
// 10, 5 items cost 50: a balance of 49 returns false with nothing changed, while 50 drops to 0.
// The return value is then the disk write's, with the exchange already made in memory.
bool ScoreManager::exchangeDiamonds(int count, int price, int Record::*counter, Common::GlobalEvent changed) {
    // Widened before multiplying: 300000000 items at 10 cost 3000000000, more than a 32-bit int
    // holds.
    const std::int64_t cost = std::int64_t{count} * price;
    if (record_.nDiamonds < cost) return false;
    addTo(record_.nDiamonds, -cost);
    addTo(record_.*counter, count);
    announce(Common::DiamondCountChanged);
    announce(changed);
    return pushScoreToDisk(true);
}

int ScoreManager::getDiamondPackCount(const std::string& packId) const {
    const auto found = record_.diamondPackState.find(packId);
    return found == record_.diamondPackState.end() ? 0 : found->second;
}

// A pack not seen before starts at 0. This changes memory only; grantPack relies on addDiamonds to
// write it.
void ScoreManager::incDiamondPackCount(const std::string& packId) { addTo(record_.diamondPackState[packId], 1); }

void ScoreManager::grantPack(const std::string& packId, int diamonds) {
    // Counted first, so that one write holds both and a restart cannot grant a one-time reward again.
    incDiamondPackCount(packId);
    addDiamonds(diamonds);
}

void ScoreManager::onDiamondPackPurchased(const std::string& packId) {
    grantPack(packId, diamondsIn(kPacks, packId));
    Instrumentation::getInstance().logEventWithName(EventType::ExchangePackPurchased, packId);
}

// The lookup comes before the grant, so that an unknown id leaves no count, no diamonds and no
// event.
bool ScoreManager::onPromocodeDiamondPackApplied(const std::string& packId) {
    const int diamonds = diamondsIn(kPromoPacks, packId);
    if (diamonds == 0) return false;
    grantPack(packId, diamonds);
    Instrumentation::getInstance().logEventWithName(EventType::PromocodeDiamondPackApplied, packId);
    return true;
}

// Gives the login reward to a Facebook account that has not had it, without logging a purchase
// event. The count is shared with onLoginCompleted, so once either has granted the pack the other
// does nothing.
void ScoreManager::initDiamondPacks() {
    if (record_.accountType == Schema::AccountType::kFacebook && getDiamondPackCount(DiamondExchangeLoginPack) < 1) {
        grantPack(DiamondExchangeLoginPack, DiamondExchangeLoginPack_nDiamonds);
    }
}

void ScoreManager::onShareCompleted(int code) {
    if (code == kEventSucceeded && getDiamondPackCount(DiamondExchangeSharePack) < 1) {
        onDiamondPackPurchased(DiamondExchangeSharePack);
    }
}

void ScoreManager::onLoginCompleted(int code) {
    if (code == kEventSucceeded && getDiamondPackCount(DiamondExchangeLoginPack) < 1) {
        onDiamondPackPurchased(DiamondExchangeLoginPack);
    }
}

engine::Ref<Common::Promise> ScoreManager::purchaseDiamondsAsync(const std::string& productId,
                                                                 PurchaseCallback callback) {
    const engine::Ref<Common::Promise> promise = Common::Promise::create();
    // Queued before the store is called, so that a result arriving during that call finds its
    // purchase. The entry keeps the product id without the app name.
    pendingPurchases_.push_back({productId, std::move(callback), promise});
    Common::StoryAppUtils::buyInAppConsumableProduct(storeIdOf(productId));
    return promise;
}

void ScoreManager::onDiamondPurchaseResult(int code, const std::string& storeProductId) {
    if (pendingPurchases_.empty()) return;
    auto settled = std::ranges::find_if(pendingPurchases_, [&](const PendingPurchase& pending) {
        return storeIdOf(pending.productId) == storeProductId;
    });
    // A result that matches no waiting purchase settles the oldest one.
    if (settled == pendingPurchases_.end()) settled = pendingPurchases_.begin();
    // Taken off the list before anything else is called, since a callback may start another
    // purchase and change the list, which could leave settled dangling.
    const PendingPurchase purchase = std::move(*settled);
    pendingPurchases_.erase(settled);

    const bool paid = code == kEventSucceeded;
    // Credited before the callback runs, so that it finds the new balance, and credited even when
    // complete() returns false.
    if (paid) onDiamondPackPurchased(purchase.productId);
    if (purchase.promise->complete() && purchase.callback) {
        purchase.callback(paid ? DiamondPurchaseStatus::Purchased : DiamondPurchaseStatus::NotPurchased);
    }
}

}  // namespace QmApp::JigsawCommon
