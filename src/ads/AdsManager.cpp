/*
 * Keeps one rotator for each ad id and, on top of it, viewings: interstitials whose outcome a
 * caller waits for. startViewing records a viewing, showIfReady shows its ad once the rotator is
 * Loaded, and finishViewing ends it and tells the caller. The end comes from a status event, from
 * disposeAd, or at once when no network is left. Rotators and viewings are separate maps under the
 * same ids, so either can exist without the other.
 */
#include "ads/AdsManager.h"

#include <algorithm>

#include "ads/AdRotatorCore.h"
#include "ads/QmAd.h"
#include "engine/app/Director.h"
#include "engine/core/Forever.h"
#include "engine/core/Log.h"
#include "foundation/services/GlobalEventHub.h"
#include "foundation/util/Numbers.h"

namespace QmApp::Common {
namespace {

using State = AdRotatorCore::State;

constexpr int kMillisPerSecond = 1000;

std::uint32_t lowTicks() { return static_cast<std::uint32_t>(Utilities::getTicks()); }

}  // namespace

AdsManager& AdsManager::getInstance() {
    static engine::Forever<AdsManager> instance;
    return *instance;
}

// The subscription is the last member, so the maps that onAdStatusChanged uses exist before an
// event can reach it.
AdsManager::AdsManager()
    : lastInterstitialDisplay_(lowTicks()),
      statusChanged_(GlobalEventHub::getInstance().registerEventType2(
          AdStatusChanged, std::bind_front(&AdsManager::onAdStatusChanged, this))) {
    load();
}

AdRotatorCore* AdsManager::createAd(const std::string& adId) {
    engine::logDebug("QmLog::AdsManager::createAd");
    if (!adConfigs_.contains(adId) || findRotator(adId)) return nullptr;
    auto* rotator = engine::make<AdRotatorCore>(getAdConfig(adId));
    // Stored before loading starts, because a load reported from inside createAd makes showIfReady
    // look the rotator up by id.
    rotators_[adId] = rotator;
    rotator->createAd();
    return rotator;
}

bool AdsManager::showAd(const std::string& adId) {
    engine::logDebug("QmLog::AdsManager::showAd");
    if (!adConfigs_.contains(adId)) return false;
    if (interstitialHandle_) lastInterstitialDisplay_ = lowTicks();
    if (auto* rotator = findRotator(adId)) rotator->show();
    // True means that the id is configured, even when no rotator was there to show.
    return true;
}

bool AdsManager::hideAd(const std::string& adId) {
    engine::logDebug("QmLog::AdsManager::hideAd");
    auto* rotator = findRotator(adId);
    if (rotator) rotator->hide();
    return rotator != nullptr;
}

bool AdsManager::isLoaded(const std::string& adId) const {
    const auto* rotator = findRotator(adId);
    return rotator && rotator->isLoaded();
}

bool AdsManager::disposeAd(const std::string& adId) {
    engine::logDebug("QmLog::AdsManager::disposeAd");
    // This reference keeps the rotator alive after the erase, for its disposal and for the state
    // read below.
    if (const engine::Ref<AdRotatorCore> rotator = findRotator(adId)) {
        // Erased before finishViewing runs the completion, which can then create the same ad
        // afresh; createAd refuses an id that is still here.
        rotators_.erase(adId);
        rotator->dispose();
        // A page may dispose of a finished ad from its own listener, before this manager's has heard the outcome.
        finishViewing(adId, rotator->state() == State::Completed);
    }
    return adConfigs_.contains(adId);
}

void AdsManager::setLoadedAdHandle(QmAd* ad) {
    const auto isInterstitial = [](const AdsCoreSchema& config) { return config.adType == kInterstitialAdType; };
    if (std::ranges::any_of(getAdConfig(ad->getAdId()), isInterstitial)) interstitialHandle_ = ad;
}

void AdsManager::unsetLoadedAdHandle(const QmAd* ad) {
    // A node that is no longer the current one must not clear its successor's handle.
    if (interstitialHandle_ == ad) interstitialHandle_.reset();
}

int AdsManager::getTimeSinceLastInterstitialDisplay() const {
    // The unsigned difference survives the wrap of the 32-bit counter: from 4294967000 to 704 is
    // 1000 ms, which gives 1.
    return static_cast<std::int32_t>(lowTicks() - lastInterstitialDisplay_) / kMillisPerSecond;
}

engine::Ref<Promise> AdsManager::showInterstitialAdAsync(const std::string& adId, Completion completion) {
    constexpr char kTag[] = "QmLog::AdsManager::showInterstitialAdAsync";
    engine::logDebug("%s", kTag);
    QmAd* pageAd = interstitialHandle_;
    // A page's ad that is still loading passes these checks, and is shown when its load is
    // reported.
    if (!pageAd || pageAd->getAdId() != adId || !findRotator(adId) || isUsedUp(adId)) {
        engine::logDebug("%s ad not loaded", kTag);
        return loadAndShowInterstitialAdAsync(adId, std::move(completion));
    }
    engine::logDebug("%s show loaded ad", kTag);
    return startViewing(adId, pageAd, std::move(completion));
}

engine::Ref<Promise> AdsManager::loadAndShowInterstitialAdAsync(const std::string& adId, Completion completion) {
    // A spent rotator left in the map would make createAd return null, and the new node would get
    // no fresh ad.
    if (isUsedUp(adId)) disposeAd(adId);
    return startViewing(adId, nullptr, std::move(completion));
}

AdRotatorCore* AdsManager::findRotator(const std::string& adId) const {
    const auto found = rotators_.find(adId);
    return found == rotators_.end() ? nullptr : found->second.get();
}

/// An ad that has been shown never answers again.
bool AdsManager::isUsedUp(const std::string& adId) const {
    const auto* rotator = findRotator(adId);
    return rotator && (rotator->state() == State::Completed || rotator->state() == State::Cancelled);
}

engine::Ref<Promise> AdsManager::startViewing(const std::string& adId, QmAd* pageAd, Completion completion) {
    const engine::Ref<Promise> promise = Promise::create();
    engine::Scene* scene = engine::Director::get().runningScene();
    // One showing must not pay two rewards.
    if (viewings_.contains(adId) || !scene) {
        promise->complete();
        if (completion) completion(false);
        return promise;
    }

    QmAd* ad = pageAd ? pageAd : QmAd::create(adId);
    if (!pageAd) scene->addChild(ad);
    // Recorded before the state is looked at, since both branches below find the viewing through
    // the map. The node is held weakly, so a viewing does not keep it alive after its scene lets
    // go.
    viewings_[adId] = {.promise = promise, .completion = std::move(completion), .ad = ad, .ownsAd = !pageAd};
    // Loading may have ended before this viewing existed to hear of it, so the state is read once
    // here. RunOut or no rotator finishes with false, Loaded is shown now, and Loading waits for
    // the event.
    const auto* rotator = findRotator(adId);
    if (!rotator || rotator->state() == State::RunOut) {
        finishViewing(adId, false);
    } else {
        showIfReady(adId);
    }
    return promise;
}

void AdsManager::onAdStatusChanged(int code, const std::string& adId) {
    if (code == kAdLoaded) {
        showIfReady(adId);
    } else {
        // Every code but kAdLoaded ends the viewing: 0 counts as watched, -1 does not.
        finishViewing(adId, code == kAdCompleted);
    }
}

void AdsManager::showIfReady(const std::string& adId) {
    const auto viewing = viewings_.find(adId);
    const auto* rotator = findRotator(adId);
    // Ads that nobody waits for are left alone. A load reported again during a showing leaves the
    // state at Showing, so the ad is not shown twice.
    if (viewing == viewings_.end() || !rotator || rotator->state() != State::Loaded) return;
    if (QmAd* ad = viewing->second.ad) ad->show();
}

void AdsManager::finishViewing(const std::string& adId, bool watched) {
    // Taken out of the map before anything else runs, so that a call coming back here for the same
    // id finds nothing and the outcome is told once. The local entry keeps the viewing alive
    // meanwhile.
    const auto entry = viewings_.extract(adId);
    if (!entry) return;
    const Viewing& viewing = entry.mapped();
    if (const auto ad = viewing.ad.lock()) {
        unsetLoadedAdHandle(ad);
        // A page's own node stays with its page; only one made by startViewing is removed.
        if (viewing.ownsAd) {
            ad->dispose();
            ad->removeFromParent();
        }
    }
    // A cancelled promise does not complete, which keeps its completion from running. The
    // completion comes last, when the id is free for another viewing.
    if (viewing.promise->complete() && viewing.completion) viewing.completion(watched);
}

}  // namespace QmApp::Common
