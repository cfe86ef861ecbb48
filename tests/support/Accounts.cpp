/*
 * Stands in for the social network with a local server for its answers and a Java host that lets
 * logins succeed. A login first puts the user's profile on the server and then goes through the
 * app's own social manager.
 */
#include "support/Accounts.h"

#include "jigsaw/progress/ScoreManager.h"
#include "social/FacebookManagerBase.h"

namespace support {
namespace {

using QmApp::Social::FacebookAccessStatus;
using QmApp::Social::socialManager;

std::string profileOf(const std::string& id) {
    return R"({"id":")" + id + R"(","name":")" + id + R"( Player","installed":true})";
}

}  // namespace

// The address goes into the options, which are read when the services start; that is why this
// object has to exist before then.
Accounts::Accounts(AppOptions& options) {
    options.environment["TESSIVO_GRAPH_URL"] = graph_.url();
    jvm_.answer("login", HostAnswer::Succeed);
    setFriends({});
}

engine::Ref<QmApp::Common::Promise> Accounts::startLogin(const std::string& id, std::function<void()> onLoggedIn) {
    // The server has a single "/me" answer, so it is replaced before each login begins.
    graph_.on("/me", {.body = profileOf(id)});
    return socialManager().loginAsync([onLoggedIn](FacebookAccessStatus status) {
        ASSERT_EQ(status, FacebookAccessStatus::LoginSucceeded);
        if (onLoggedIn) onLoggedIn();
    });
}

void Accounts::logIn(const std::string& id, std::function<void()> onLoggedIn) {
    const auto login = startLogin(id, std::move(onLoggedIn));
    settle();
    ASSERT_FALSE(login->isPending());
}

void Accounts::logOut() {
    socialManager().logout();
    QmApp::JigsawCommon::ScoreManager::getInstance().disconnectScoreDataFromAccountOnLogout();
    settle();
}

void Accounts::setFriends(const std::vector<std::string>& ids) {
    std::string list;
    // No ids give an empty list, and two give their profiles with one comma between.
    for (const std::string& id : ids) list += (list.empty() ? "" : ",") + profileOf(id);
    graph_.on("/me/friends", {.body = R"({"data":[)" + list + "]}"});
}

void Accounts::settle() {
    advance(0.1);
    settleNetwork();
}

}  // namespace support
