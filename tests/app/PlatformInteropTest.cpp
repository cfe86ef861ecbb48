/*
 * Checks both directions between the app and its Java host: device details, links, ratings and
 * purchases going out, and settings, campaigns and purchase events coming in. Most tests create a
 * Jvm, boot the app and then call AppManager::platform(), reading the effect from jvm.asked, the
 * platform events or the stored settings. Two cases cover the app without a VM: the image folder
 * then follows from the frame height, and JAVAEnv tests false.
 */
#include <thread>

#include "app/PlatformInterop.h"
#include "engine/app/View.h"
#include "engine/jni/Jni.h"
#include "foundation/android/ExtendedLocalStorage.h"
#include "foundation/android/JAVAEnv.h"
#include "foundation/platform/DeviceInfoBase.h"
#include "foundation/services/AppManager.h"
#include "foundation/services/GlobalEventHub.h"
#include "foundation/storage/DataStore.h"
#include "foundation/storage/KVStore.h"
#include "foundation/util/Identity.h"
#include "support/AppTest.h"
#include "support/Jvm.h"

namespace {

using namespace QmApp::Common;
using namespace QmApp::Services;
using namespace support;
using testing::ElementsAre;
namespace jni = engine::jni;
using Interop = AppTest;

constexpr char kTakesTwoStrings[] = "(Ljava/lang/String;Ljava/lang/String;)V";

/// The host reads the campaign from a system property.
void setCampaign(const char* uri) {
    // The property belongs to the VM and stays until the next call replaces it. Java returns the
    // former value, which is dropped here.
    jni::callString({"java/lang/System", "setProperty", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;"},
                    {"tessivo.campaign", uri});
}

TEST_F(Interop, TheHostChoosesTheImagesAndDescribesTheDevice) {
    const Jvm jvm{{.language = "fr_CA"}};
    boot();
    EXPECT_EQ(AppManager::platform().getResourceInfo().directory, "ipad");
    EXPECT_EQ(AppManager::device().getUserAgent(), "Tessivo,Linux desktop1366x768,fr,fr-CA");

    // The newer Jvm takes over while the first is still in scope, and the folder changes without
    // another boot, so it has to be asked for afresh.
    const Jvm smallScreen{{.smallScreen = true}};
    EXPECT_EQ(AppManager::platform().getResourceInfo().directory, "iphone");
}

TEST_F(Interop, WithoutAHostTheFrameChoosesTheImages) {
    for (const auto& [height, folder] : {std::pair{540, "iphone"}, {768, "ipad"}, {1080, "ipadhd"}}) {
        // Integer division gives frames of 960x540, 1365x768 and 1920x1080.
        engine::View::get().setFrameSize({height * 16 / 9, height});
        EXPECT_EQ(PlatformInteropBase{}.getResourceInfo().directory, folder);
    }
}

TEST_F(Interop, LinksRatingAndScreenViewsReachTheHost) {
    const Jvm jvm;
    launchToSplash();
    AppManager::platform().openStoreUrl("market://details");
    Utilities::showRateusDialog();
    EXPECT_THAT(jvm.asked("link"), ElementsAre("market://details"));
    EXPECT_EQ(jvm.asked("rate").size(), 1u);
    // Nothing in this test asks for a screen view; the one seen comes from launching to the
    // splash.
    EXPECT_THAT(jvm.asked("screen"), ElementsAre("appprotocol://scene/?id=splashscreen"));
}

TEST_F(Interop, APurchaseIsAnsweredWithAGlobalEvent) {
    Jvm jvm;
    boot();
    std::vector<std::pair<int, std::string>> results;
    const auto listening = Subscription{GlobalEventHub::getInstance().registerEventType2(
        ConsumablePurchaseResult, [&](int code, const std::string& product) { results.emplace_back(code, product); })};
    // The two answers are used in the order of the purchases: "first" gets code 0 and "second"
    // gets -1, both within one frame.
    jvm.answerNext("purchase", HostAnswer::Succeed);
    jvm.answerNext("purchase", HostAnswer::Cancel);
    AppManager::platform().buyInAppConsumableProduct("first");
    AppManager::platform().buyInAppConsumableProduct("second");
    stepFrame();
    EXPECT_THAT(results, ElementsAre(std::pair{0, "first"}, std::pair{-1, "second"}));
}

TEST_F(Interop, ACampaignIsReportedOnlyWhenItNamesTheDevice) {
    const Jvm jvm;
    boot();
    // The first address has no utm_device and gives no event. The second gives one, in which the
    // absent utm_medium appears as an empty text.
    for (const char* uri : {"x://y?utm_source=a", "x://y?utm_source=a&utm_campaign=c&utm_device=d"}) {
        setCampaign(uri);
        AppManager::platform().onFirstPageLoad();
    }
    EXPECT_THAT(platformCalls().eventsOf(EventType::CampaignDataReceived),
                ElementsAre(EventAttributes{
                    {"d_identifier", "d"}, {"utmSource", "a"}, {"utmMedium", ""}, {"utmCampaign", "c"}}));
}

TEST_F(Interop, TheHostWritesSettingsAndClearsTheTable) {
    const Jvm jvm;
    boot();
    // The parrot takes four bytes in UTF-8 but six in JNI's modified form, so a plain byte copy
    // would not bring the name through intact.
    jni::callVoid({"com/quillmoor/common/Common", "updateAndroidPreferences", kTakesTwoStrings}, {"name", "Zoë 🦜"});
    EXPECT_EQ(AppManager::userSettings().getKey("name"), "Zoë 🦜");

    QmApp::Storage::KVStore::getInstance().add("row", "value");
    QmApp::Storage::ExtendedLocalStorage::getInstance().clear(dataDirectory().path() + "/qmtessivo.sqlite");
    // A row that is gone reads as an empty text.
    EXPECT_EQ(QmApp::Storage::KVStore::getInstance().get("row"), "");
}

TEST_F(Interop, AnotherThreadIsAttachedForAScope) {
    // This has to come before the Jvm is made, while there is no VM to attach to.
    EXPECT_FALSE(JAVAEnv{});
    const Jvm jvm;
    std::thread{[] {
        // The temporary JAVAEnv lives until the end of this statement, so the thread is attached
        // for the call and detached again by the next line.
        EXPECT_GE(
            JAVAEnv {} -> GetVersion(), JNI_VERSION_1_6);
        EXPECT_EQ(jni::currentEnv(), nullptr);
    }}.join();
    EXPECT_TRUE(JAVAEnv{});
    // On the main thread the environment outlasts the temporary JAVAEnv, so a scope does not
    // detach a thread that was attached before it.
    EXPECT_NE(jni::currentEnv(), nullptr);
}

TEST_F(Interop, TheAccessTokenIsStoredButNeverLogged) {
    boot();
    const auto& lines = logLines();
    AppManager::platform().onFacebookConnectSuccess("t0ken");
    EXPECT_EQ(AppManager::userSettings().getKey("facebookAccessToken"), "t0ken");
    AppManager::platform().onFacebookConnectError("refused");
    EXPECT_EQ(AppManager::userSettings().getKey("facebookAccessToken"), "");
    // The check for an empty log is needed because Each also holds for a list with no lines.
    EXPECT_THAT(lines, AllOf(Not(testing::IsEmpty()), Each(Not(testing::HasSubstr("t0ken")))));
}

}  // namespace
