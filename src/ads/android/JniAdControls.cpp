/*
 * Routes each ad call to the view of the network that the config names. `findNetwork` turns the
 * provider into a table row, and the row's member pointer leads to the slot that holds the view.
 * `createAd` fills that slot, `disposeAd` empties it, and the calls in between act on whatever it
 * holds. The ad id plays no part in the lookup.
 */
#include "ads/android/JniAdControls.h"

#include <algorithm>

#include "ads/android/NetworkAdViews.h"
#include "engine/core/Forever.h"
#include "engine/core/Log.h"

struct JniAdControls::Network {
    using Creator = AdView* (*)(const Config&);

    // Compared exactly with the config's provider, so "adcolony" matches and "adColony" does not.
    std::string_view provider;
    engine::Ref<AdView> JniAdControls::*view;
    // Null leaves out the log line that names the network.
    const char* nameInLog;
    Creator create;
    /// For a network whose banners have a view of their own.
    Creator createBanner = nullptr;
};

JniAdControls& JniAdControls::getInstance() {
    static engine::Forever<JniAdControls> instance;
    return *instance;
}

const JniAdControls::Network* JniAdControls::findNetwork(const Config& config) {
    static constexpr Network kNetworks[] = {
        {"admob", &JniAdControls::admobView_, "admob", AdmobInterstitialAdView::create, AdmobAdView::create},
        {"amazon", &JniAdControls::amazonView_, "amazon", AmazonInterstitialAdView::create, AmazonAdView::create},
        {"adcolony", &JniAdControls::adcolonyView_, "adColony", AdcolonyInterstitialAdView::create},
        {"chartboost", &JniAdControls::chartboostView_, "chartboost", ChartboostAdView::create},
        {"unity", &JniAdControls::unityView_, "unity", UnityAdView::create},
        {"mmedia", &JniAdControls::mmediaView_, nullptr, MmediaAdView::create},
    };
    const auto* found = std::ranges::find(kNetworks, config.provider, &Network::provider);
    return found == std::end(kNetworks) ? nullptr : found;
}

// Null stands for both an unknown provider and an empty slot, so callers need one test.
AdView* JniAdControls::findView(const Config& config) const {
    const Network* network = findNetwork(config);
    return network ? (this->*network->view).get() : nullptr;
}

void JniAdControls::createAd(const Config& config) {
    engine::logDebug("QmLog::JniAdControls::createAd");
    const Network* network = findNetwork(config);
    if (!network) return;
    if (network->nameInLog) engine::logDebug("QmLog::JniAdControls::createAd create %s ad", network->nameInLog);
    // A banner for "amazon" gets `AmazonAdView`; one for "adcolony" has no banner creator and
    // falls back to `AdcolonyInterstitialAdView`.
    const auto create = config.isBanner() && network->createBanner ? network->createBanner : network->create;
    this->*network->view = create(config);
}

void JniAdControls::showAds(const Config& config) {
    engine::logDebug("QmLog::JniAdControls::showAds");
    if (AdView* view = findView(config)) view->loadAd();
}

void JniAdControls::hideAds(const Config& config) {
    engine::logDebug("QmLog::JniAdControls::hideAds");
    if (AdView* view = findView(config)) view->hideAd();
}

void JniAdControls::disposeAd(const Config& config) {
    engine::logDebug("QmLog::JniAdControls::disposeAd");
    if (AdView* view = findView(config)) {
        // The host is told while the view still exists, and then the slot is emptied.
        // `findNetwork` cannot return null here, as `findView` has already found the row.
        view->disposeAd();
        (this->*findNetwork(config)->view).reset();
    }
}

bool JniAdControls::isLoaded(const Config& config) const {
    const AdView* view = findView(config);
    // A view whose helper has no probe counts as loaded as soon as it is in its slot.
    return view && view->isLoaded();
}
