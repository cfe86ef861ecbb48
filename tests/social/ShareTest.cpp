/*
 * Sends shares and dialogs to a simulated Java host and checks both the request it receives and
 * the way its answer comes back. A share ends twice over: as a bool for the caller's callback and
 * as an error code in a global event. Dialogs opened directly report to the callback they were
 * given. Answers arrive in a later frame, so the tests step the clock before they look at results.
 */
#include "foundation/services/GlobalEventHub.h"
#include "social/FacebookManagerBase.h"
#include "social/android/DialogPlatform.h"
#include "social/android/Helper.h"
#include "social/dialogs/DialogBuilders.h"
#include "support/AppTest.h"
#include "support/Jvm.h"

using namespace QmApp::Common;
using namespace QmApp::Social;
using engine::ValueMap;
using engine::ValueVector;
using support::HostAnswer;
using support::Jvm;
using support::stepFrame;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Shares and dialogs through the real host.
class ShareTest : public support::AppTest {
protected:
    // Returns null if a share is already pending; the callback is then told false.
    engine::Ref<Promise> startShare() {
        return socialManager().shareAsync("app", "https://example.org/🧩",
                                          [this](bool shared) { results_.push_back(shared); });
    }

    std::vector<bool> results_;
    std::vector<int> announced_;
    // Placed after the vectors so that it is destroyed before the one its handler fills.
    Subscription listener_{GlobalEventHub::getInstance().registerEventType1(
        FacebookShareResult, [this](int code) { announced_.push_back(code); })};
};

TEST_F(ShareTest, BothKindsOfShareEndAsTheHostSays) {
    Jvm jvm;
    boot();
    // The flag says whether the host offers its own share dialog. With it the request is a plain
    // link; without it a feed request that also names the app as "to".
    const std::pair<bool, std::string> kinds[] = {
        {true, "link {link=https://example.org/🧩}"},
        {false, "feed {description=, link=https://example.org/🧩, to=app}"}};
    // Pairs each answer with its error code: 1 when the host has none, 0 for success and 2 for a
    // cancelled share.
    const std::pair<std::optional<HostAnswer>, int> answers[] = {
        {std::nullopt, 1}, {HostAnswer::Succeed, 0}, {HostAnswer::Cancel, 2}};
    for (const auto& [hasDialog, request] : kinds) {
        jvm.offer("shareDialog", hasDialog);
        for (const auto& [answer, error] : answers) {
            // Two shares start in each turn, so two single-use answers are queued. Without an
            // answer the loop doesn't run at all.
            for (int i = 0; answer && i < 2; ++i) jvm.answerNext("share", *answer);
            startShare();
            socialManager().shareLink("app", "https://example.org/🧩");
            EXPECT_THAT(announced_, IsEmpty());
            stepFrame();
            EXPECT_THAT(std::exchange(results_, {}), ElementsAre(error == 0));
            // Both shares are announced, but only the one from startShare has a callback, hence
            // two codes and one result.
            EXPECT_THAT(std::exchange(announced_, {}), ElementsAre(error, error));
            EXPECT_EQ(jvm.asked("share").back(), request);
        }
    }
}

TEST_F(ShareTest, APendingShareRefusesASecondAndACancelledOneIsStillAnnounced) {
    const Jvm jvm({.sandbox = true});
    boot();
    const auto promise = startShare();
    EXPECT_EQ(startShare().get(), nullptr);
    promise->cancel();
    stepFrame();
    // The single false comes from the refused second share. The first was cancelled and stays
    // silent, though its success still reaches the event as 0.
    EXPECT_THAT(results_, ElementsAre(false));
    EXPECT_THAT(announced_, ElementsAre(0));
}

TEST_F(ShareTest, DialogsCarryTheirParametersAndCompleteOnceByTheirOwnCodes) {
    Jvm jvm({.sandbox = true});
    boot();
    std::vector<std::string> ends;
    const auto record = [&](GraphObject* result, int) {
        ends.push_back(result->getString("didCancel") + " " + result->getString("completionGesture") + " " +
                       result->getString("postId"));
    };
    auto* params = ShareDialogParams::create();
    params->setFriends({"1", "2"});
    // A slash in the key makes a nested map, which the host receives as nested={number=5}.
    params->set("nested/number", 5);
    // Holds back the answer to the first dialog, so that the second one ends before it. The order
    // of the entries in ends shows that each answer found its own callback.
    jvm.answerNext("share", HostAnswer::Cancel, 1);
    Dialog::present(*params, record);
    auto* action = OpenGraphActionShareDialogParams::create();
    // Below "action" the values reach the host as JSON text, not as a map like the nested number
    // above.
    action->set("action/tags", ValueVector{"a"});
    Dialog::present(*action, record);
    support::advance(0.1);
    // Reports code 2 as complete once more. Its dialog has already ended, so no third entry may
    // appear.
    DialogPlatform::onDialogComplete(2, false, "again", "", 0);

    EXPECT_THAT(jvm.asked("share"),
                ElementsAre("link {friends=[1, 2], nested={number=5}}", R"(action {action={"tags":["a"]}})"));
    EXPECT_THAT(ends, ElementsAre("false post 1001_2", "true cancel "));

    JNIEnv* env = engine::jni::currentEnv();
    // Covers a number, a nested list and a map in one array. deepToString also prints the contents
    // of inner arrays, so a wrongly converted element would show in the text.
    const auto array = Helper::get()->valueVector2jObjectArray(env, {1, ValueVector{"a"}, ValueMap{{"b", true}}});
    EXPECT_EQ(engine::jni::callString({"java/util/Arrays", "deepToString", "([Ljava/lang/Object;)Ljava/lang/String;"},
                                      {jobject{array.get()}}),
              "[1, [a], {b=true}]");
}

TEST_F(ShareTest, AnInvitationNamesItsRecipientsAndItsDialogLivesUntilThen) {
    Jvm jvm({.sandbox = true});
    jvm.answer("share", HostAnswer::Succeed, 2);
    boot();
    std::vector<std::string> invited;
    // The test keeps only a weak reference, so after show() something else must keep the dialog
    // alive until the host has answered.
    const engine::Weak<WebDialog> dialog = RequestDialogBuilder()
                                               .setTo(std::vector<std::string>{"8", "9"})
                                               .setType(2)
                                               .setCallback([&](int, auto&, auto& recipients) { invited = recipients; })
                                               .build();
    dialog->show();
    stepFrame();
    // One frame later the answer is still to come and the dialog must exist. Once the callback has
    // run it must be gone, which the last check covers.
    EXPECT_NE(dialog.get(), nullptr);
    support::advance(0.1);
    // The type becomes "_t" in the JSON data, and the recipients are joined with a comma.
    EXPECT_THAT(jvm.asked("share"), ElementsAre(R"(apprequests {data={"_t":2}, to=8,9})"));
    EXPECT_THAT(invited, ElementsAre("8", "9"));
    EXPECT_EQ(dialog.get(), nullptr);
}

TEST_F(ShareTest, BeforeTheHostHasReportedItsSessionDialogsFailAndStatesAreIgnored) {
    // The host comes after the session's start, so it never hears of it.
    boot();
    const Jvm jvm({.sandbox = true});
    // Ends in no state change: the session is still CREATED at the end of the test, although the
    // sandbox host would let a login succeed.
    socialManager().login();
    startShare();
    Dialog::presentShareLink("link", "", "", "", "", [&](auto*, int error) { results_.push_back(error == 0); });
    // Even a failure known from the start isn't reported from within the call, but only once time
    // moves on.
    EXPECT_THAT(results_, IsEmpty());
    support::advance(0.1);
    EXPECT_THAT(results_, ElementsAre(false, false));
    EXPECT_EQ(Session::getActiveSession()->getState(), Session::State::CREATED);
}

}  // namespace
