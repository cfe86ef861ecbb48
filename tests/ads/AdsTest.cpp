/*
 * Drives advertisements from the page or the manager down to the Java helpers and back, with a
 * scripted host that can accept, refuse, cancel or stay silent. Some tests start a rotator
 * directly with hand-made configurations, while the others go through `QmAd` and the manager with
 * the app's own table. Outcomes are seen in two places: the status codes on the event hub and the
 * results of viewings. Time moves only when a test steps or advances it, so the order of those
 * calls decides which answer has arrived.
 */
#include <dlfcn.h>

#include "ads/AdRotatorCore.h"
#include "ads/AdsManager.h"
#include "ads/QmAd.h"
#include "ads/android/UIInterop.h"
#include "foundation/services/GlobalEventHub.h"
#include "support/AppTest.h"
#include "support/Jvm.h"

namespace {

using namespace QmApp::Common;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

// Tests count on this ad having three networks, tried in the order Adcolony, Unity, ChartBoost.
constexpr char kVideo[] = "QMAdId_Interstitial_Incent";
constexpr char kInterstitial[] = "QMAdId_Interstitial_Gamepage";
constexpr char kBanner[] = "QMAdId_Scoreboard_Top";

/// The ads against the real host, whose networks deliver unless a test says otherwise.
class Ads : public AppTest {
protected:
    void SetUp() override {
        boot();
        statusChanged_ = GlobalEventHub::getInstance().registerEventType1(AdStatusChanged,
                                                                          [this](int code) { codes.push_back(code); });
    }

    static AdsManager& manager() { return AdsManager::getInstance(); }

    // Each viewing that finishes adds one entry to `results`. The promise is returned so that a
    // test can cancel the viewing.
    engine::Ref<Promise> watch(const char* adId = kVideo) {
        return manager().showInterstitialAdAsync(adId, [this](bool watched) { results.push_back(watched); });
    }

    Jvm jvm{{.sandbox = true}};
    // Collects the codes of whichever ads are alive, in the order they are sent, without telling
    // the ads apart.
    std::vector<int> codes;
    std::vector<bool> results;

private:
    // Declared after `codes`, so it is destroyed before the vector that its callback writes to.
    engine::Subscription statusChanged_;
};

// What one Java helper is expected to do. `extra` is the text that follows the unit in its load
// request, and `knowsWhenLoaded` tells whether its ad counts as loaded only after the host has
// answered.
struct Helper {
    std::string className;
    std::string provider;
    std::string adType;
    std::string extra;
    bool knowsWhenLoaded;
};

// The provider and the ad type together select the class, which is why admob and amazon each
// appear twice.
const Helper kHelpers[] = {
    {"AdmobAdHelper", "admob", "banner", "", false},
    {"AdMobInterstitialAdHelper", "admob", "interstitial", "", true},
    {"AmazonAdHelper", "amazon", "banner", "", false},
    {"AmazonInterstitialAdHelper", "amazon", "video", "", true},
    {"AdcolonyInterstitialAdHelper", "adcolony", "interstitial", " zone", true},
    {"ChartBoostAdHelper", "chartboost", "interstitial", " signature", false},
    {"UnityAdHelper", "unity", "interstitial", "", false},
    {"MmediaAdHelper", "mmedia", "interstitial", "", false},
};

// The ids are the same for every helper, so only the provider and the type can lead to a different
// class. For Adcolony the load request then reads "AdcolonyInterstitialAdHelper ad unit zone".
AdsCoreSchema configOf(const Helper& helper) {
    return {.adId = "ad",
            .adUnitId = "unit",
            .zoneId = "zone",
            .provider = helper.provider,
            .adType = helper.adType,
            .appSignature = "signature"};
}

AdRotatorCore* startWaterfall(std::vector<AdsCoreSchema> configs) {
    auto* rotator = engine::make<AdRotatorCore>(std::move(configs));
    // The rotator joins the running scene before it starts, so that frames reach it while it waits
    // for answers.
    engine::Director::get().runningScene()->addChild(rotator);
    rotator->createAd();
    return rotator;
}

// The Java side finds native functions by these exported names, so a renamed one would still
// compile and fail only when called. The 8 helpers with 5 functions each make the 40.
TEST(AdExports, AllFortyLeaveTheLibraryUnderTheirNames) {
    for (const Helper& helper : kHelpers) {
        for (const char* function :
             {"initJNI", "AdLoadedCallback", "AdCompleteCallback", "AdCancelledCallback", "AdErrorCallback"}) {
            const std::string name = "Java_com_quillmoor_adhelper_" + helper.className + "_" + function;
            EXPECT_NE(dlsym(RTLD_DEFAULT, name.c_str()), nullptr) << name;
        }
    }
}

TEST_F(Ads, EachNetworkReachesItsOwnHelperAndHearsEveryOutcome) {
    for (const Helper& helper : kHelpers) {
        for (const auto answer : {HostAnswer::Succeed, HostAnswer::Cancel, HostAnswer::Refuse}) {
            SCOPED_TRACE(helper.className);
            // The codes of the previous round have to go, because the lists below are compared in
            // full.
            codes.clear();
            jvm.answer("adShow", answer);
            auto* rotator = startWaterfall({configOf(helper)});
            EXPECT_EQ(jvm.asked("adLoad").back(), helper.className + " ad unit" + helper.extra);
            // Before a frame has passed, only helpers that get no word of loading count as loaded;
            // the others have to wait for the host's answer.
            EXPECT_EQ(rotator->isLoaded(), !helper.knowsWhenLoaded);
            stepFrame();
            EXPECT_TRUE(rotator->isLoaded());

            rotator->show();
            stepFrame();
            rotator->dispose();
            if (helper.adType == "banner") {
                // Showing a banner sends no further code, whatever the host is told to answer, and
                // disposing of it hides it.
                EXPECT_THAT(codes, ElementsAre(kAdLoaded));
                EXPECT_EQ(jvm.asked("bannerHide").back(), helper.className + " ad");
            } else {
                // Cancelling and refusing look the same from here: both end as abandoned, and only
                // success as completed.
                EXPECT_THAT(codes, ElementsAre(kAdLoaded, answer == HostAnswer::Succeed ? kAdCompleted : kAdAbandoned));
            }
            // Every round uses the same ad id, so a loaded state left over after disposal would
            // spoil the next one.
            EXPECT_FALSE(UIInterop::getInstance().isLoaded(configOf(helper)));
        }
    }
}

TEST_F(Ads, TheWaterfallMovesOnAfterATenthOfASecondAndShowsOnlyABannerUnasked) {
    // Only the first request is refused. At 0.08 seconds the next network has not been asked yet,
    // and at 0.18 it has.
    jvm.answerNext("adLoad", HostAnswer::Refuse);
    show(QmAd::create(kVideo));
    advance(0.08);
    EXPECT_THAT(jvm.asked("adLoad"), SizeIs(1));
    advance(0.1);
    EXPECT_THAT(jvm.asked("adLoad"), ElementsAre(StartsWith("Adcolony"), StartsWith("Unity")));
    EXPECT_THAT(codes, ElementsAre(kAdLoaded));
    // The loaded video waits for someone to call `show`. In the second half the admob banner is
    // refused and the amazon one appears by itself.
    EXPECT_THAT(jvm.asked("adShow"), IsEmpty());

    jvm.answerNext("adLoad", HostAnswer::Refuse);
    startWaterfall({configOf(kHelpers[0]), configOf(kHelpers[2])});
    advance(0.5);
    EXPECT_THAT(jvm.asked("bannerShow"), ElementsAre("AmazonAdHelper ad"));
}

TEST_F(Ads, AWaterfallThatRunsOutSaysSoOnceAndHasNothingToShow) {
    jvm.answer("adLoad", HostAnswer::Refuse);
    show(QmAd::create(kVideo));
    advance(1);
    EXPECT_THAT(codes, ElementsAre(kAdAbandoned));

    watch();
    watch("not in the table");
    // Both viewings fail at once, before any time passes: the first because its ad has run out of
    // networks, the second because its id has no ads. The counts after another second show that
    // neither started a new waterfall.
    EXPECT_THAT(results, ElementsAre(false, false));
    advance(1);
    EXPECT_THAT(results, SizeIs(2));
    EXPECT_THAT(jvm.asked("adLoad"), SizeIs(3));
    EXPECT_THAT(findAll<QmAd>(), SizeIs(1));
}

// Adcolony refuses to load, Unity loads but refuses to show, and ChartBoost shows without
// answering. The viewing has to survive all of this and end only with ChartBoost's answer.
TEST_F(Ads, AViewingWaitsForItsOwnAdThroughTheWaterfall) {
    jvm.answerNext("adLoad", HostAnswer::Refuse, 5);
    jvm.answerNext("adShow", HostAnswer::Refuse);
    jvm.answer("adShow", HostAnswer::Never);
    show(QmAd::create(kVideo));
    watch();
    advance(1);
    // A repeated loaded report must not show the ad again, and the completion of another id must
    // not end this viewing.
    UIInterop::getInstance().jniAdLoadedCallback(kVideo);
    GlobalEventHub::getInstance().executeEvent(AdStatusChanged, kAdCompleted, kInterstitial);
    EXPECT_THAT(results, IsEmpty());
    EXPECT_THAT(jvm.asked("adShow"), ElementsAre(StartsWith("Unity"), StartsWith("ChartBoost")));
    EXPECT_THAT(platformCalls().eventsOf(EventType::ShowAd), SizeIs(2));

    jvm.answerWaiting("adShow", HostAnswer::Succeed);
    advance(1);
    EXPECT_THAT(results, ElementsAre(true));
    // False means that nobody was waiting any more, as the viewing has already had its answer.
    EXPECT_FALSE(UIInterop::getInstance().jniAdCancelledCallback(kVideo));
}

TEST_F(Ads, APageAdOfAnotherIdOrOneAlreadySeenGivesWayToAFreshOne) {
    show(QmAd::create(kInterstitial));
    watch();
    advance(0.5);
    // The one left is the page's own ad; the one made for the viewing has gone with its result.
    EXPECT_THAT(findAll<QmAd>(), SizeIs(1));

    show(QmAd::create(kVideo));
    // The first viewing uses up the page's ad and is cancelled. The next two therefore each need a
    // fresh ad, and each gets one that succeeds.
    for (const auto answer : {HostAnswer::Cancel, HostAnswer::Succeed, HostAnswer::Succeed}) {
        jvm.answerNext("adShow", answer);
        watch();
        advance(0.5);
    }
    EXPECT_THAT(results, ElementsAre(true, false, true, true));
    EXPECT_THAT(jvm.asked("adShow"), AllOf(SizeIs(4), Each(StartsWith("Adcolony"))));
}

// The handler is registered before the ad exists, so it hears the outcome ahead of the ad and
// takes the ad apart while the event is still being delivered. The viewer must be paid all the
// same.
TEST_F(Ads, AnAdThatItsPageDisposesOfInMidDispatchStillPays) {
    engine::Weak<QmAd> ad;
    engine::Subscription first = GlobalEventHub::getInstance().registerEventType1(AdStatusChanged, [&](int code) {
        if (code == kAdLoaded) return;
        ad->dispose();
        ad->removeFromParent();
    });
    ad = show(QmAd::create(kVideo));
    // The ad takes over the subscription, so the handler disposes of its own owner while it is
    // running.
    ad->addGlobalEventHandle(std::move(first));
    watch();
    advance(0.5);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_FALSE(ad);
}

TEST_F(Ads, ADisposedAdCompletesFalseAndItsLateAnswerReachesNothing) {
    jvm.answer("adShow", HostAnswer::Never);
    auto* old = show(QmAd::create(kVideo));
    watch();
    advance(0.5);
    old->dispose();
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_FALSE(UIInterop::getInstance().jniAdCompleteCallback(kVideo));

    // No frame passes between this viewing and the late answer below, so the new ad has not been
    // shown yet and the waiting answer can only be the old one's.
    watch();
    old->removeFromParent();
    jvm.answerWaiting("adShow", HostAnswer::Succeed);
    advance(0.5);
    EXPECT_THAT(results, SizeIs(1)) << "neither the old ad's answer nor its node's end concerns the new ad";

    // Replacing the scene ends the new ad too, which completes its viewing with false.
    engine::Director::get().showScene(engine::Scene::create());
    advance(0.5);
    EXPECT_THAT(results, ElementsAre(false, false));
}

TEST_F(Ads, AnAdDisposedOfBetweenTwoNetworksTriesNoOther) {
    jvm.answer("adLoad", HostAnswer::Refuse);
    auto* ad = show(QmAd::create(kVideo));
    // One frame lets the refusal arrive. The ad is then disposed of during the pause before the
    // next network, which must never be asked.
    stepFrame();
    ad->dispose();
    advance(1);
    EXPECT_THAT(jvm.asked("adLoad"), SizeIs(1));
}

TEST_F(Ads, OneShowingPaysOneViewerAndNotOneWhoHasLeft) {
    watch();
    watch();
    advance(0.5);
    // The second viewing displaces the first, which completes with false straight away; the single
    // showing pays the second.
    EXPECT_THAT(results, ElementsAre(false, true));

    watch()->cancel();
    advance(0.5);
    // A cancelled viewing reports nothing, not even false, and leaves no ad behind.
    EXPECT_THAT(results, SizeIs(2));
    EXPECT_THAT(findAll<QmAd>(), IsEmpty());
}

TEST_F(Ads, OnlyAnInterstitialBecomesTheHandleAndRestartsTheClock) {
    auto* banner = show(QmAd::create(kBanner));
    EXPECT_EQ(manager().getLoadedInterstitialAdHandle(), nullptr);
    advance(3.5);
    banner->show();
    // Whole seconds, rounded down from 3.5. A count near zero would mean that the banner had
    // restarted the clock.
    EXPECT_EQ(manager().getTimeSinceLastInterstitialDisplay(), 3);

    show(QmAd::create(kInterstitial));
    auto* sharing = show(QmAd::create(kInterstitial));
    // One load is the banner's and the other is shared by both interstitials, which have the same
    // id. The newer of the two is the handle.
    EXPECT_THAT(jvm.asked("adLoad"), SizeIs(2));
    EXPECT_EQ(manager().getLoadedInterstitialAdHandle(), sharing);
    sharing->show();
    advance(1.95);
    EXPECT_EQ(manager().getTimeSinceLastInterstitialDisplay(), 1);
    EXPECT_THAT(jvm.asked("adShow"), SizeIs(1));
}

}  // namespace
