/*
 * Decides which diamond offers are open, draws a button for one, and carries a claimed offer
 * through to payment. An offer holds its own handler, so claim() can start a login, a share or a
 * video without knowing which it is. The handler reports whether the pack is still owed; claim()
 * pays it if so and then tells the caller. The score manager's pack counts are the shared record:
 * they choose the offers and also guard against paying a login or share twice.
 */
#include "jigsaw/flyouts/DiamondExchangeManager.h"

#include "ads/AdsManager.h"
#include "controls/layout/QmLabel.h"
#include "engine/core/Forever.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "foundation/analytics/Instrumentation.h"
#include "foundation/config/ConfigurationBase.h"
#include "foundation/resources/ResourceLoader.h"
#include "foundation/services/AppManager.h"
#include "foundation/util/Text.h"
#include "jigsaw/progress/ScoreManager.h"
#include "social/FacebookManagerBase.h"
#include "storyapp/FlyoutParts.h"

namespace QmApp::JigsawCommon {
namespace {

using Common::Promise;
using Services::AppManager;
using Social::FacebookAccessStatus;
using ResultCallback = DiamondExchangeManager::ResultCallback;

constexpr int kRetiredOpacity = 80;
constexpr float kFontSize = 10;
constexpr float kItemMargin = 2;

bool wasPaid(const std::string& packId) { return ScoreManager::getInstance().getDiamondPackCount(packId) > 0; }

/// Runs `start` with a callback that passes the result on unless the returned promise has been cancelled.
engine::Ref<Promise> withPromise(ResultCallback onResult, const std::function<void(ResultCallback)>& start) {
    const engine::Ref<Promise> promise = Promise::create();
    // The callback holds a reference to the promise, which keeps it alive even when the caller
    // drops it, as claim() does. The result may arrive before this function returns, for example
    // when the login handler finds the player logged in already.
    start([promise, onResult = std::move(onResult)](bool earned) {
        if (promise->complete() && onResult) onResult(earned);
    });
    return promise;
}

}  // namespace

std::string DiamondExchangeMeta::title() const { return Common::Utilities::localized(titleStem + "_title"); }

std::string DiamondExchangeMeta::rewardText() const {
    return Common::Utilities::format("+{0}", Common::Utilities::itos(diamonds));
}

DiamondExchangeManager& DiamondExchangeManager::getInstance() {
    static engine::Forever<DiamondExchangeManager> instance;
    return *instance;
}

std::vector<DiamondExchangeMeta> DiamondExchangeManager::getExchangeOptions() {
    // Rebuilt at each call, since logins and payments change the answer. A logged-out player with
    // neither pack paid gets login, then share; a logged-in player whose share has been paid gets
    // the video alone. The order matters, as getTopExchangeDiv() takes the first.
    offers_.clear();
    if (!Social::socialManager().isLoggedIn() && !wasPaid(ScoreManager::DiamondExchangeLoginPack)) {
        offers_.push_back({DiamondExchangeType::FacebookLogin, ScoreManager::DiamondExchangeLoginPack,
                           ScoreManager::DiamondExchangeLoginPack_nDiamonds, "diamond_exchange_facebook_login",
                           facebookIcon, loginExchangeHandler});
    }
    if (wasPaid(ScoreManager::DiamondExchangeSharePack)) {
        offers_.push_back({DiamondExchangeType::WatchVideoAd, ScoreManager::DiamondExchangeWatchAdPack,
                           ScoreManager::DiamondExchangeWatchAdPack_nDiamonds, "diamond_exchange_watch_videoad",
                           videoIcon, videoExchangeHander});
    } else {
        offers_.push_back({DiamondExchangeType::FacebookShare, ScoreManager::DiamondExchangeSharePack,
                           ScoreManager::DiamondExchangeSharePack_nDiamonds, "diamond_exchange_facebook_share",
                           facebookIcon, shareExchangeHandler});
    }
    return offers_;
}

Controls::div* DiamondExchangeManager::getTopExchangeDiv() {
    const auto offers = getExchangeOptions();
    return offers.empty() ? nullptr : createExchangeButton(offers.front());
}

Controls::div* DiamondExchangeManager::createExchangeButton(const DiamondExchangeMeta& meta) {
    auto* button = StoryAppCommon::FlyoutParts::createImageBox(exchangeButtonBgUri);
    button->setItemMargin(kItemMargin, kItemMargin);

    auto* reward = Controls::QmLabel::createTextLabel(meta.rewardText(), kFontSize);
    button->addChildToRight(engine::Sprite::create(diamondIcon));
    button->addChildToRight(reward);

    auto* icon = engine::Sprite::create(meta.icon);
    auto* title = Controls::QmLabel::createTextLabel(meta.title(), kFontSize);
    button->addChildToLeft(icon);
    // The title gets what is left between icon and reward, so both must be in place before their
    // edges are measured. An icon ending at 30 and a reward starting at 120 leave 120 - 30 - 2 * 2
    // = 86.
    title->setMaxWidth(reward->boundingBox().minX() - icon->boundingBox().maxX() - 2 * kItemMargin);
    button->addChildToLeft(title);

    button->onClick([button, meta] { onExchangeButtonClicked(*button, meta); });
    return button;
}

Controls::div* DiamondExchangeManager::createExchangeDiv(const DiamondExchangeMeta& /*meta*/) {
    return Controls::div::create();
}

void DiamondExchangeManager::onExchangeButtonClicked(Controls::div& button, const DiamondExchangeMeta& meta) {
    // Stops a second click from starting the offer again while the first is still under way.
    button.pauseClickProcessing();
    // The button may be destroyed before the result comes, so it is held weakly and tested for
    // null later. The result itself is ignored here: the button is retired whether or not the
    // offer was earned.
    claim(meta, [button = engine::Weak{&button}](bool) { onExchangeButtonResult(button); });
}

void DiamondExchangeManager::onExchangeButtonResult(Controls::div* button) {
    if (button) retire(*button);
}

void DiamondExchangeManager::claim(const DiamondExchangeMeta& meta, ResultCallback onResult) {
    // Logged at the click, so offers that are then abandoned or fail are counted too.
    Common::Instrumentation::getInstance().logEventWithName(Common::EventType::ExchangePackClick, meta.packId);
    // A video pays each time it is earned. After the first one its pack count is 1, and without
    // this flag the wasPaid() test below would refuse the second.
    const bool repeats = meta.type == DiamondExchangeType::WatchVideoAd;
    // Captures copies and not `meta`, because the result can come long after the caller's offer is
    // gone. `onResult` is called untested, so it must not be empty.
    meta.handler([packId = meta.packId, repeats, onResult = std::move(onResult)](bool earned) {
        // The score manager pays the first login and the first share too, wherever they start, and may have been first.
        if (earned && (repeats || !wasPaid(packId))) ScoreManager::getInstance().onDiamondPackPurchased(packId);
        onResult(earned);
    });
}

void DiamondExchangeManager::retire(Controls::div& offer) {
    offer.setOpacity(kRetiredOpacity);
    offer.onClick(nullptr);
}

engine::Ref<Promise> DiamondExchangeManager::loginExchangeHandler(ResultCallback onResult) {
    // Reports true in one case: the login succeeded but the alignment did not complete, which
    // leaves the pack for claim() to pay. A player already logged in, a failed login and a
    // completed alignment all report false.
    return withPromise(std::move(onResult), [](const ResultCallback& report) {
        if (Social::socialManager().isLoggedIn()) return report(false);
        Social::socialManager().loginAsync([report](FacebookAccessStatus status) {
            if (status != FacebookAccessStatus::LoginSucceeded) return report(false);
            // An alignment that completes has the score manager pay the pack.
            ScoreManager::getInstance().alignGuestDataAndAccountDataOnLogin(
                [report](ScoreFetchStatus aligned) { report(aligned != ScoreFetchStatus::SyncCompleted); });
        });
    });
}

engine::Ref<Promise> DiamondExchangeManager::shareExchangeHandler(ResultCallback onResult) {
    return withPromise(std::move(onResult), [](const ResultCallback& report) {
        const auto& config = AppManager::config();
        Social::socialManager().shareAsync(config.getFacebookAppId(), config.getAppWebUri(), report);
    });
}

engine::Ref<Promise> DiamondExchangeManager::videoExchangeHander(ResultCallback onResult) {
    constexpr char kTag[] = "QmLog::DiamondExchangeManager::videoExchangeHander";
    const std::string adId = AppManager::config().getVideoAdGamepageId();
    engine::logDebug("%s", kTag);
    engine::logDebug("%s video ad id is %s", kTag, adId.c_str());
    // Returns the ads manager's own promise, so this handler does not go through withPromise() as
    // the other two do.
    return Common::AdsManager::getInstance().showInterstitialAdAsync(adId, std::move(onResult));
}

}  // namespace QmApp::JigsawCommon
