/*
 * Drives logins from the social manager through a simulated Java host and a local Graph server,
 * and checks what comes out at the far end. A login passes from the host's answer to a profile
 * request on "/me", and only then reports its end, once to the caller's callback and once as a
 * global event. The fixture collects both streams in separate vectors, so a test can tell a
 * silenced callback from a login that never ended. Persistence is tested by running a first game
 * in a process of its own and booting a second one afterwards.
 */
#include "engine/net/HttpClient.h"
#include "foundation/services/GlobalEventHub.h"
#include "foundation/util/Identity.h"
#include "social/FacebookManagerBase.h"
#include "social/GraphServerTest.h"
#include "social/images/NwSprite.h"
#include "support/Jvm.h"

using namespace QmApp::Common;
using namespace QmApp::Social;
using support::HostAnswer;
using support::Jvm;
using testing::ElementsAre;
using testing::IsEmpty;
using Status = FacebookAccessStatus;

namespace {

/// Logins through the real host.
class LoginTest : public support::GraphServerTest {
protected:
    // Hands back the promise of the login, or null when another login is still pending. In that
    // case the callback has already run with LoginAlreadyPending.
    engine::Ref<Promise> startLogin() {
        return socialManager().loginAsync([this](Status status) { statuses_.push_back(status); });
    }

    // Moves the clock before settling the network, so that requests set off by a host answer are
    // under way by the time the network is waited for.
    static void letAnswersArrive() {
        support::advance(0.1);
        support::settleNetwork();
    }

    std::vector<Status> statuses_;
    std::vector<int> announced_;
    // Declared after the vectors because members are destroyed in reverse order: the subscription
    // goes before the vector its handler writes to.
    Subscription listener_{GlobalEventHub::getInstance().registerEventType1(
        FacebookLoginResult, [this](int code) { announced_.push_back(code); })};
};

TEST_F(LoginTest, TheSandboxAccountLogsInSurvivesARestartAndLogsOut) {
    // Drops the server address set for the other tests, so that the sandbox's own address is used.
    options.environment.clear();
    // A separate process shares no singletons with the code below, so whatever the second boot
    // knows must have come from storage.
    inOwnProcess([&] {
        const Jvm jvm({.sandbox = true});
        boot();
        startLogin();
        EXPECT_THAT(statuses_, IsEmpty());
        letAnswersArrive();
        EXPECT_THAT(jvm.asked("login"), ElementsAre("user_friends email public_profile"));
        EXPECT_THAT(statuses_, ElementsAre(Status::LoginSucceeded));
        EXPECT_THAT(announced_, ElementsAre(0));
        EXPECT_EQ(platformCalls().eventsOf(EventType::FacebookLoginInit).size(), 1u);
        EXPECT_EQ(platformCalls().eventsOf(EventType::FacebookLoginComplete).size(), 1u);
        // Fetched for its side effect: the next start is expected to know three friends before it
        // has asked for them.
        socialManager().fetchFriends([](auto, auto&) {});
        letAnswersArrive();
    });

    const Jvm jvm({.sandbox = true});
    boot();
    FacebookManagerBase& social = socialManager();
    EXPECT_EQ(social.getUserName(), "Sandy Box");
    ASSERT_EQ(social.getFriends().size(), 3u);
    EXPECT_EQ(social.getFriends()[1]->getName(), "Léo Dune");

    // The restored token is still good, and the pictures are served too.
    social.login();
    // The callback belongs to this fetch alone. login() takes none, so FriendsReady is the single
    // status expected below.
    social.fetchFriends([&](Status status, auto&) { statuses_.push_back(status); });
    const auto* picture = show(NwSprite::create(Utilities::getFacebookImageUri(social.getUserId(), 50, 50), 20, 20));
    letAnswersArrive();
    EXPECT_THAT(jvm.asked("login"), IsEmpty());
    EXPECT_THAT(statuses_, ElementsAre(Status::FriendsReady));
    EXPECT_EQ(picture->children().size(), 1u);

    social.logout();
    letAnswersArrive();
    EXPECT_FALSE(social.isLoggedIn());
    EXPECT_THAT(social.getFriends(), IsEmpty());
    // Starting again rereads the stored record. CREATED is the state for an empty record, so this
    // shows that logging out cleared storage as well as memory.
    Session::start();
    EXPECT_EQ(Session::getActiveSession()->getState(), State::CREATED);
}

TEST_F(LoginTest, AGameEndedOnTheLoginScreenFindsItsSessionAtTheNextStart) {
    options.environment.clear();
    inOwnProcess([&] {
        Jvm jvm({.sandbox = true});
        boot();
        startLogin();
        letAnswersArrive();
        ASSERT_TRUE(socialManager().isLoggedIn());
        // Replaces the sandbox's answer only after the first login has succeeded, so the second
        // request stays open and the process ends in OPENING.
        jvm.answer("login", HostAnswer::Never);
        Session::getActiveSession()->open(true, {"public_profile"}, DefaultAudience::Everyone,
                                          LoginBehavior::SystemAccount);
        letAnswersArrive();
        EXPECT_EQ(jvm.asked("login").size(), 2u);
        EXPECT_EQ(Session::getActiveSession()->getState(), State::OPENING);
    });

    const Jvm jvm({.sandbox = true});
    boot();
    // The token of the first login was kept while the second was opening, so the new start
    // restores it as if the second had never begun.
    EXPECT_EQ(Session::getActiveSession()->getState(), State::OPENED_TOKEN_UPDATED);
    EXPECT_FALSE(Session::getActiveSession()->getAccessToken().empty());
    EXPECT_EQ(socialManager().getUserName(), "Sandy Box");
}

TEST_F(LoginTest, EveryFailureCompletesExactlyOnceAndTheNextLoginWorks) {
    Jvm jvm;
    boot();
    // Would answer with a valid profile. If the redirect case were followed, the login would
    // succeed and this server would have a request on record.
    support::LoopbackServer elsewhere;
    elsewhere.otherwise(Reply{200, R"({"id": "7"})"});
    struct Case {
        const char* name;
        // Without a value the host's answer is left as it was. That case has to come first,
        // because an answer once set holds for all the later turns.
        std::optional<HostAnswer> host;
        Reply profile;
    };
    // Each row breaks one thing only. The refused profile, for instance, has a valid body, so the
    // status 400 alone must make it fail.
    const Case cases[] = {
        {"a desktop without a login", std::nullopt, {}},
        {"cancelled", HostAnswer::Cancel, {}},
        {"refused profile", HostAnswer::Succeed, {400, R"({"id": "7"})"}},
        {"not JSON", HostAnswer::Succeed, {200, "<html>"}},
        {"no id", HostAnswer::Succeed, {200, R"({"name": "Ada"})"}},
        {"a path as id", HostAnswer::Succeed, {200, R"({"id": "../7"})"}},
        {"a redirect", HostAnswer::Succeed, {303, "", {{"Location", elsewhere.url("/me")}}}},
        {"time-out", HostAnswer::Succeed, {200, R"({"id": "7"})", {}, true}},
    };
    auto& http = engine::HttpClient::get();
    const auto usualTimeout = http.readTimeout();
    for (const auto& [name, host, profile] : cases) {
        SCOPED_TRACE(name);
        if (host) jvm.answer("login", *host);
        server_.on("/me", profile);
        // Only the held reply gets the short limit of 100 ms, which makes its time-out quick. The
        // other rows run with the usual one.
        http.setReadTimeout(profile.held ? std::chrono::milliseconds(100) : usualTimeout);
        startLogin();
        letAnswersArrive();
        // Exchanging empties the vectors for the next turn, and matching exactly one element
        // proves that a failure is neither lost nor reported twice.
        EXPECT_THAT(std::exchange(statuses_, {}), ElementsAre(Status::LoginFailed));
        EXPECT_THAT(std::exchange(announced_, {}), ElementsAre(-1));
        EXPECT_FALSE(socialManager().isLoggedIn());
    }
    EXPECT_EQ(platformCalls().eventsOf(EventType::FacebookLoginFailed).size(), std::size(cases));
    EXPECT_THAT(elsewhere.requests(), IsEmpty());

    // The last row left the short limit in the shared client, so it is put back before the login
    // that must succeed. The host still answers with Succeed from that row.
    http.setReadTimeout(usualTimeout);
    server_.on("/me", Reply{200, R"({"id": "7"})"});
    startLogin();
    letAnswersArrive();
    EXPECT_THAT(statuses_, ElementsAre(Status::LoginSucceeded));
}

TEST_F(LoginTest, APendingLoginRefusesASecondAndOutlastsItsSceneAndItsCaller) {
    // The set address holds over the sandbox's own.
    Jvm jvm({.sandbox = true});
    // Leaves the request waiting in the host until answerWaiting releases it further down.
    jvm.answer("login", HostAnswer::Never);
    boot();
    const auto promise = startLogin();
    letAnswersArrive();
    // The refusal is immediate: null is returned and the status is there without any time passing.
    // The first login stays untouched.
    EXPECT_EQ(startLogin().get(), nullptr);
    EXPECT_THAT(std::exchange(statuses_, {}), ElementsAre(Status::LoginAlreadyPending));

    // Cancelling detaches the caller, not the login. After the host's late answer the callback
    // stays silent, yet the event is announced and the user is logged in.
    promise->cancel();
    engine::Director::get().showScene(engine::Scene::create());
    letAnswersArrive();
    jvm.answerWaiting("login", HostAnswer::Succeed);
    letAnswersArrive();
    EXPECT_THAT(statuses_, IsEmpty());
    EXPECT_THAT(announced_, ElementsAre(0));
    EXPECT_EQ(socialManager().getUserName(), "Ada 🧩");

    socialManager().deauthorize();
    letAnswersArrive();
    letAnswersArrive();
    // Two rounds have passed by now, so a request repeated in the second would show up as a count
    // of 2.
    EXPECT_EQ(requestsFor("/me/permissions"), 1u);
    EXPECT_FALSE(socialManager().isLoggedIn());
}

}  // namespace
