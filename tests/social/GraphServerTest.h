#pragma once

#include <algorithm>

#include "engine/core/Clock.h"
#include "social/session/Session.h"
#include "support/AppTest.h"
#include "support/LoopbackServer.h"

namespace support {

/// The app with a scripted Graph API and picture server, where "me" is user 7, Ada.
class GraphServerTest : public AppTest {
protected:
    using Reply = LoopbackServer::Reply;
    using State = QmApp::Social::Session::State;

    GraphServerTest() {
        options.environment = {{"TESSIVO_GRAPH_URL", server_.url()}, {"TESSIVO_PICTURE_URL", server_.url("/pictures")}};
        server_.on("/me", Reply{200, R"({"id": "7", "name": "Ada 🧩"})"});
    }

    /// Reports a state as the host would.
    static void report(State state, const std::string& token = "token") {
        const std::int64_t inAnHour = engine::Clock::get().wallMillis() + 3'600'000;
        QmApp::Social::Session::getActiveSession()->updateState(state, {"email"}, nullptr, token, inAnHour);
    }

    void bootLoggedIn(const std::string& token = "token") {
        boot();
        report(State::OPENED, token);
        settleNetwork();
    }

    size_t requestsFor(const std::string& path) const {
        return std::ranges::count(server_.requests(), path, &LoopbackServer::Request::path);
    }

    LoopbackServer server_;
};

}  // namespace support
