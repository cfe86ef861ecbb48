/*
 * Calls the Java host classes through JNI inside a test VM and checks their answers. Each test
 * sets up a support::Jvm with the device or platform it wants, sends calls by class path, method
 * name and signature, and then reads what the host returned or what it asked the platform for.
 * Purchase results come back as global events, which arrive when stepFrame runs. The last test
 * ends a VM in another process and looks for files left in the temporary directory.
 */
#include <pwd.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/jni/Jni.h"
#include "engine/storage/KeyValueTable.h"
#include "foundation/services/GlobalEventHub.h"
#include "support/AppTest.h"
#include "support/EngineTest.h"
#include "support/Jvm.h"

namespace jni = engine::jni;
using support::HostAnswer;
using testing::ElementsAre;

namespace {

using HostTest = support::EngineTest;

constexpr const char* kCommon = "com/quillmoor/common/Common";

std::string hostText(const char* classPath, const char* method) {
    return jni::callString({classPath, method, "()Ljava/lang/String;"});
}

TEST_F(HostTest, ItDescribesTheWindowAndTheLanguage) {
    for (const bool small : {false, true}) {
        // A new Jvm per pass changes what the host reports. From pt_BR, getLang keeps the part
        // before the underscore and getMkt joins both parts with a hyphen.
        const support::Jvm jvm({.smallScreen = small, .language = "pt_BR"});
        EXPECT_EQ(hostText(kCommon, "getSizeName"), small ? "small" : "large");
        EXPECT_EQ(hostText("com/quillmoor/android/common/DeviceInfo", "getLang"), "pt");
        EXPECT_EQ(hostText("com/quillmoor/android/common/DeviceInfo", "getMkt"), "pt-BR");
    }
    // No Jvm object is in scope here, so the VM has to go on answering after the last one has
    // ended.
    const std::string guid = hostText("com/quillmoor/android/common/Utilities", "guid");
    EXPECT_THAT(guid, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_NE(guid, hostText("com/quillmoor/android/common/Utilities", "guid"));
}

TEST_F(HostTest, OnlyWebStoreAndSocialLinksOpen) {
    const support::Jvm jvm;
    // Links must arrive unchanged, with shell characters and a space in the first and an
    // upper-case scheme in the second.
    const std::vector<std::string> good = {"https://example.org/?a=$(b);c d", "HTTP://example.org", "market://details",
                                           "fb://page/1"};
    const std::vector<std::string> bad = {"",
                                          "file:///etc/passwd",
                                          "/bin/sh",
                                          "--manual",
                                          "javascript:x//https://",
                                          " https://example.org",
                                          "https://example.org/\nnext",
                                          "appprotocol://scene"};
    for (const auto& links : {bad, good}) {
        for (const auto& link : links) jni::callVoid({kCommon, "openUrl", "(Ljava/lang/String;)V"}, {link});
    }
    EXPECT_EQ(jvm.asked("link"), good);
}

TEST_F(HostTest, APurchaseIsAnsweredOnALaterFrameAsThePlatformDecides) {
    std::vector<std::string> results;
    // The handler writes to results, which is declared first and therefore outlives the
    // subscription.
    const engine::Subscription listener{QmApp::Common::GlobalEventHub::getInstance().registerEventType2(
        QmApp::Common::ConsumablePurchaseResult, [&](int code, const std::string& product) {
            results.push_back(product + (code == 0 ? " bought" : " failed"));
        })};
    const auto buy = [](const char* product) {
        jni::callVoid({kCommon, "buyInAppConsumableProduct", "(Ljava/lang/String;)V"}, {product});
    };
    for (const bool sandbox : {false, true}) {
        const support::Jvm jvm({.sandbox = sandbox});
        // The gem lies outside the basic plane, where JNI's modified UTF-8 differs from UTF-8, so
        // the name also tests the conversion both ways.
        buy("pack💎");
        EXPECT_THAT(results, testing::IsEmpty());
        support::stepFrame();
        // Taking the results out leaves the list empty for the check at the start of the next
        // pass.
        EXPECT_THAT(std::exchange(results, {}), ElementsAre(sandbox ? "pack💎 bought" : "pack💎 failed"));
    }

    support::Jvm jvm;
    // Answers set for the next purchases are used up in order and the general answer covers the
    // rest, so the third purchase is cancelled. The 2 holds the second answer back: two frames
    // bring nothing for it and the third brings "late bought".
    jvm.answerNext("purchase", HostAnswer::Never);
    jvm.answerNext("purchase", HostAnswer::Succeed, 2);
    jvm.answer("purchase", HostAnswer::Cancel);
    for (const char* product : {"never", "late", "cancelled"}) buy(product);
    support::stepFrame();
    support::stepFrame();
    EXPECT_THAT(results, ElementsAre("cancelled failed"));
    support::stepFrame();
    EXPECT_THAT(results, ElementsAre("cancelled failed", "late bought"));
    EXPECT_TRUE(jvm.answerWaiting("purchase", HostAnswer::Refuse));
    support::stepFrame();
    EXPECT_EQ(results.back(), "never failed");
}

TEST_F(HostTest, ClearingLocalStorageEmptiesOnlyTheNamedTable) {
    const support::Jvm jvm;
    const auto clear = [](const char* file, const char* table) {
        jni::callVoid(
            {"com/quillmoor/android/common/QMLocalStorage", "clear", "(Ljava/lang/String;Ljava/lang/String;)V"},
            {file, table});
    };
    engine::KeyValueTable table;
    ASSERT_TRUE(table.open(dataDirectory().path() + "/store.sqlite") && table.set("key", "value"));
    clear("store.sqlite", "other");
    // The wrong table and the file spelled with ./ each give one error and leave the row in place.
    clear("./store.sqlite", "data");
    EXPECT_EQ(takeErrors().size(), 2u);
    EXPECT_EQ(table.get("key"), "value");
    clear("store.sqlite", "data");
    EXPECT_EQ(table.get("key"), std::nullopt);
}

using ForkedHostTest = support::AppTest;

TEST_F(ForkedHostTest, APartThatEndsAbruptlyLeavesNothingOfItsVmInTmp) {
    inOwnProcess([&] {
        const support::Jvm jvm;
        EXPECT_EQ(hostText(kCommon, "getSizeName"), "large");
        // A variable set in the other process would not be seen here, so the id travels through a
        // file.
        dataDirectory().write("pid", std::to_string(getpid()));
    });
    std::string pid;
    std::ifstream(dataDirectory().path() + "/pid") >> pid;
    // With an empty id the second path below would name the user's whole statistics directory.
    ASSERT_FALSE(pid.empty());
    // Its attach socket and its statistics; what is found is taken away again.
    const passwd* user = getpwuid(geteuid());
    ASSERT_TRUE(user);
    for (const std::string& left :
         {"/tmp/.java_pid" + pid, "/tmp/hsperfdata_" + std::string(user->pw_name) + "/" + pid}) {
        // The remove call returns true when it deleted something, so one call both checks and
        // tidies up.
        EXPECT_FALSE(std::filesystem::remove(left)) << left;
    }
}

}  // namespace
