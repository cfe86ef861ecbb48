#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/services/Promise.h"
#include "support/AppTest.h"
#include "support/Jvm.h"
#include "support/LoopbackServer.h"

namespace support {

/// A social network on which anybody can log in, through the real host. Make it before the app starts.
class Accounts {
public:
    explicit Accounts(AppOptions& options);

    /// Starts a login as the user with that id, whose name is the id with " Player" after it.
    engine::Ref<QmApp::Common::Promise> startLogin(const std::string& id, std::function<void()> onLoggedIn = {});
    /// A whole login, and all the traffic that follows from it.
    void logIn(const std::string& id, std::function<void()> onLoggedIn = {});
    /// As the settings do it.
    void logOut();
    void setFriends(const std::vector<std::string>& ids);
    /// Lets the host answer, and every request end.
    static void settle();

    LoopbackServer& graph() { return graph_; }

private:
    // The server comes first: it sets a signal handler, which the VM would complain of.
    LoopbackServer graph_;
    Jvm jvm_;
};

}  // namespace support
