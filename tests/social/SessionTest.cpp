/*
 * Checks how a session moves between its states and the record kept for it in the user settings.
 * On start the record decides the state, and afterwards each state update is reported to the
 * callback first and written to storage second. The tests write or read the record as plain JSON
 * text, so its exact format is part of what they fix.
 */
#include "foundation/services/AppManager.h"
#include "foundation/storage/DataStore.h"
#include "social/data/Utils.h"
#include "social/session/Session.h"
#include "support/AppTest.h"

using namespace QmApp::Social;
using QmApp::Services::AppManager;
using State = Session::State;

namespace {

using SessionTest = support::BootedAppTest;

std::string storedRecord() { return AppManager::userSettings().getKey("userSessionState"); }

TEST_F(SessionTest, OnlyARecordWithAWholeSecondLeftIsRestored) {
    // Builds on a timestamp in whole seconds. With 1500 ms one whole second is left and the
    // session opens; with 500 ms none is left and it closes.
    const auto expiringIn = [](int millis) {
        return R"({"accessToken":"t","expiryAt":")" + std::to_string(Utils::getTimestamp() * 1000 + millis) +
               R"(","permissions":"a,,b"})";
    };
    struct Case {
        std::string record;
        State state;
        Permissions permissions;
        std::string token;
    };
    // The empty piece in "a,,b" is dropped. No record at all gives a fresh session with the
    // default permissions, while an unreadable one gives a closed session with none.
    const Case cases[] = {
        {"", State::CREATED, {"public_profile", "email", "user_friends"}, ""},
        {expiringIn(1500), State::OPENED_TOKEN_UPDATED, {"a", "b"}, "t"},
        {expiringIn(500), State::CLOSED, {"a", "b"}, ""},
        {R"({"accessToken":"t"})", State::CLOSED, {}, ""},
        {"rubbish", State::CLOSED, {}, ""},
    };
    for (const auto& [record, state, permissions, token] : cases) {
        AppManager::userSettings().setKey("userSessionState", record);
        Session::start();
        const Session& session = *Session::getActiveSession();
        EXPECT_EQ(session.getState(), state) << record;
        EXPECT_EQ(session.getPermissions(), permissions) << record;
        EXPECT_EQ(session.getAccessToken(), token) << record;
        // A restored record stays as it was, down to its double comma, while one that can't be
        // opened is erased.
        EXPECT_EQ(storedRecord(), session.isOpened() ? record : "");
    }
}

TEST_F(SessionTest, EachReportIsHeardAndThenStoredEvenByAReplacement) {
    std::vector<std::string> recordsWhenHeard;
    Session::getActiveSession()->setStatusCallback([&](Session&, auto) { recordsWhenHeard.push_back(storedRecord()); });
    // Replaces the session that was given the callback. The replacement must take the callback
    // over, and the reference below must be fetched after this line.
    Session::initActiveSession(State::CREATED, "app", {});
    Session& session = *Session::getActiveSession();

    const std::string record = R"({"accessToken":"t","expiryAt":"86401999","permissions":"a,b","provider":"facebook"})";
    // 86,401,999 ms are one day, one second and 999 ms. The date drops the 999 ms, while the
    // record keeps the full number.
    session.updateState(State::OPENED, {"a", "b"}, nullptr, "t", 86'401'999);
    EXPECT_EQ(session.getExpiryDate(), "1970-01-02T00:00:01.000Z");
    session.updateState(State::CLOSED_LOGIN_FAILED, {}, nullptr);
    // Each report sees storage as the previous update left it: nothing at the first, the opened
    // record at the second. Only then does the failed login clear it.
    EXPECT_THAT(recordsWhenHeard, testing::ElementsAre("", record));
    EXPECT_EQ(storedRecord(), "");
}

TEST_F(SessionTest, ALoginInProgressKeepsTheTokenItStartedWith) {
    Session::initActiveSession(State::OPENED_TOKEN_UPDATED, "app", {"a"}, "t", 86'401'999);
    Session& session = *Session::getActiveSession();
    // The empty token and the zero expiry don't overwrite the old ones while the login is under
    // way, but the new permissions are taken over and stored.
    session.updateState(State::OPENING, {"a", "b"}, nullptr, "", 0);
    EXPECT_EQ(session.getAccessToken(), "t");
    EXPECT_EQ(storedRecord(), R"({"accessToken":"t","expiryAt":"86401999","permissions":"a,b","provider":"facebook"})");
    // Completing the login brings a token of its own, and now both token and expiry are replaced.
    session.updateState(State::OPENED, {"a"}, nullptr, "u", 172'801'999);
    EXPECT_EQ(session.getAccessToken(), "u");
    EXPECT_EQ(session.getExpiryDate(), "1970-01-03T00:00:01.000Z");
}

}  // namespace
