/*
 * Describes each ad helper as a constant and turns each constant into a view type of its own. The
 * traits are a template argument, so a view's type already names its helper and `create` needs
 * just the ad's config. A further helper takes a constant and an alias here, and a row in the
 * table of `JniAdControls` to be reachable.
 */
#pragma once

#include "ads/android/HostAdView.h"

/// The view of one helper class.
template <const AdHelperTraits& Helper>
class NetworkAdView : public HostAdView {
public:
    /// Makes a view whose ad has started to load.
    static AdView* create(const QmApp::Common::AdsCoreSchema& config) {
        auto* view = engine::make<NetworkAdView>();
        // Null would leave the network's slot empty; the `init` forms of `HostAdView` return true,
        // so here the view comes back.
        return view->start(config) ? view : nullptr;
    }
    // The base keeps a reference, not a copy, so the traits must have static storage, as the
    // constants below do.
    NetworkAdView() : HostAdView(Helper) {}
};

// `className` must equal the registered name to the letter: it is "Admob" here but "AdMob" in the
// interstitial's. Without a probe, this banner reports itself loaded at all times.
inline constexpr AdHelperTraits kAdmobBanner{
    .className = "AdmobAdHelper",
    .createLog = {"QmLog::AdmobAdView::create"},
    .initLog = {"QmLog::AdmobAdView::init", "QmLog::AdMobHelper_init"},
};
inline constexpr AdHelperTraits kAdmobInterstitial{
    .className = "AdMobInterstitialAdHelper",
    .hasProbe = true,
    .createLog = {"QmLog::GAdmobInterstitialAdView::create"},
    .initLog = {"QmLog::AdmobInterstitialAdView::init", "QmLog::AdMobInterstitialAdHelper_init"},
};
inline constexpr AdHelperTraits kAmazonBanner{.className = "AmazonAdHelper"};
inline constexpr AdHelperTraits kAmazonInterstitial{.className = "AmazonInterstitialAdHelper", .hasProbe = true};
inline constexpr AdHelperTraits kAdcolony{
    .className = "AdcolonyInterstitialAdHelper",
    .extra = &QmApp::Common::AdsCoreSchema::zoneId,
    .hasProbe = true,
    .createLog = {"QmLog::AdcolonyInterstitialAdView::create"},
    .initLog = {"QmLog::AdcolonyInterstitialAdView::init", "QmLog::AdcolonyInterstitialAdHelper_init"},
    .disposeLog = {"QmLog::AdcolonyInterstitialAdView::disposeAd", "QmLog::AdcolonyInterstitialAdHelper_disposeAd"},
};
// Takes the app signature as its third text and, having no probe, counts as loaded at once.
inline constexpr AdHelperTraits kChartboost{
    .className = "ChartBoostAdHelper",
    .extra = &QmApp::Common::AdsCoreSchema::appSignature,
};
inline constexpr AdHelperTraits kUnity{.className = "UnityAdHelper"};
inline constexpr AdHelperTraits kMmedia{.className = "MmediaAdHelper"};

using AdmobAdView = NetworkAdView<kAdmobBanner>;
using AdmobInterstitialAdView = NetworkAdView<kAdmobInterstitial>;
using AmazonAdView = NetworkAdView<kAmazonBanner>;
using AmazonInterstitialAdView = NetworkAdView<kAmazonInterstitial>;
using AdcolonyInterstitialAdView = NetworkAdView<kAdcolony>;
using ChartboostAdView = NetworkAdView<kChartboost>;
using UnityAdView = NetworkAdView<kUnity>;
using MmediaAdView = NetworkAdView<kMmedia>;
