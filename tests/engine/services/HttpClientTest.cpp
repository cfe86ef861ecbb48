/*
 * Tests the HTTP client against loopback servers that give canned replies and record what they
 * receive. A request returns at once, and its completion is called later on the same thread, when
 * the network is settled, a frame is stepped or responses are delivered by hand. Tests that need
 * one answer go through fetch(); those about ordering or shutdown drive a client themselves.
 * Failures come back as a response too, told apart by its finished flag, ok() and status.
 */
#include <thread>

#include "engine/net/HttpClient.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

using namespace engine;
using namespace std::chrono_literals;
using Reply = support::LoopbackServer::Reply;

namespace {

class HttpClientTest : public support::EngineTest {
protected:
    /// Also checks that the request completes once, later, and on this thread.
    HttpResponse fetch(HttpRequest request) {
        std::vector<HttpResponse> responses;
        client_.send(std::move(request), [&, sender = std::this_thread::get_id()](const HttpResponse& response) {
            EXPECT_EQ(std::this_thread::get_id(), sender);
            responses.push_back(response);
        });
        // The completion must not run inside send(), or callers would be re-entered before they
        // have finished.
        EXPECT_TRUE(responses.empty());
        support::settleNetwork();
        EXPECT_EQ(responses.size(), 1u);
        // Throws when nothing came, which ends the test instead of reading past the vector.
        return responses.at(0);
    }

    support::LoopbackServer server_;
    HttpClient& client_ = HttpClient::get();
};

TEST_F(HttpClientTest, EachMethodCarriesItsHeadersAndBody) {
    // The zero byte shows that bodies are carried by length, in both directions.
    const std::string bytes("a\0b", 3);
    server_.on("/echo", Reply{201, bytes});
    const std::tuple<HttpMethod, std::string, std::string> cases[] = {{HttpMethod::Get, "GET", ""},
                                                                      {HttpMethod::Post, "POST", bytes},
                                                                      {HttpMethod::Post, "POST", ""},
                                                                      {HttpMethod::Put, "PUT", bytes},
                                                                      {HttpMethod::Delete, "DELETE", ""}};
    for (const auto& [method, name, body] : cases) {
        // The line break inside the second header must not let it smuggle in another one, so x-b
        // has to be missing below. The target must arrive with its escape untouched.
        const auto response =
            fetch({method, server_.url("/echo?q=a%20b"), {"X-Key: k", "X-A: 1\r\nX-B: 2"}, body, name});
        EXPECT_TRUE(response.ok());
        EXPECT_EQ(std::tie(response.status, response.body, response.tag), std::make_tuple(201, bytes, name));

        auto seen = server_.requests().back();
        EXPECT_EQ(std::tie(seen.method, seen.target, seen.body), std::make_tuple(name, "/echo?q=a%20b", body));
        EXPECT_EQ(seen.headers["x-key"], "k");
        EXPECT_FALSE(seen.headers.contains("x-b"));
    }
}

TEST_F(HttpClientTest, AnErrorStatusIsAFinishedTransfer) {
    server_.on("/broken", Reply{500, "why"});
    const auto response = fetch({.url = server_.url("/broken")});
    // Finished means that an answer arrived, ok() that its status was a success. A 500 is the
    // first without the second and keeps its body.
    EXPECT_TRUE(response.finished);
    EXPECT_FALSE(response.ok());
    EXPECT_EQ(response.status, 500);
    EXPECT_EQ(response.body, "why");
}

TEST_F(HttpClientTest, ARedirectIsAFailureUnlessTheRequestFollowsIt) {
    support::LoopbackServer elsewhere;
    elsewhere.otherwise(Reply{200, "elsewhere"});
    size_t followedSoFar = 0;
    // Unfollowed, each of these codes is handed back with its own status and body for all four
    // methods, and the other server must see no request.
    for (const int status : {301, 302, 303, 307, 308}) {
        server_.on("/moved", Reply{status, "moved", {{"Location", elsewhere.url("/there")}}});
        for (const auto method : {HttpMethod::Get, HttpMethod::Post, HttpMethod::Put, HttpMethod::Delete}) {
            const auto response = fetch({method, server_.url("/moved"), {"X-Key: k"}, "record"});
            EXPECT_TRUE(response.finished);
            EXPECT_FALSE(response.ok()) << status;
            EXPECT_EQ(std::tie(response.status, response.body), std::make_tuple(status, "moved"));
        }
        // Still the count from the codes before, so none of the four requests went on. Each
        // followed one then adds exactly one.
        EXPECT_EQ(elsewhere.requests().size(), followedSoFar) << status;

        const auto followed = fetch({.url = server_.url("/moved"), .followRedirects = true});
        EXPECT_TRUE(followed.ok()) << status;
        EXPECT_EQ(followed.body, "elsewhere");
        ASSERT_EQ(elsewhere.requests().size(), ++followedSoFar);
        EXPECT_EQ(elsewhere.requests().back().target, "/there");
    }
}

TEST_F(HttpClientTest, FailedTransfersGiveNoBodyAndLogNoAddress) {
    const std::string file = "file://" + dataDirectory().write("secret", "secret");
    server_.on("/to-file", Reply{302, "", {{"Location", file}}});
    server_.on("/loop", Reply{302, "", {{"Location", "/loop"}}});
    // One byte over 16 MiB. The transfer fails as a whole instead of returning a shortened body.
    server_.on("/huge", Reply{200, std::string((16 << 20) + 1, 'x')});
    const auto& log = logLines();
    // The file exists, so reading it, directly or through a redirect, is refused for its scheme.
    // The loop fails with status 0, although the server did answer with 302.
    for (const auto& url :
         {server_.refusingUrl("/"), server_.url("/to-file"), server_.url("/loop"), server_.url("/huge"), file}) {
        const auto response = fetch({.url = url, .followRedirects = true});
        EXPECT_FALSE(response.finished) << url;
        EXPECT_EQ(response.status, 0);
        EXPECT_EQ(response.body, "");
    }
    // The log is held by reference, so it includes the lines written during the loop.
    EXPECT_THAT(log, testing::Each(testing::Not(testing::HasSubstr("127.0.0.1"))));
}

TEST_F(HttpClientTest, ASilentServerTimesOut) {
    // The server takes the request but holds back its answer, so only the read timeout can end it.
    server_.on("/silent", Reply{.held = true});
    client_.setReadTimeout(100ms);
    EXPECT_THAT(fetch({.url = server_.url("/silent")}).error, testing::HasSubstr("Timeout"));
}

TEST_F(HttpClientTest, ASlowRequestHoldsUpNeitherAnotherNorTheClientsEnd) {
    server_.on("/slow", Reply{.held = true});
    std::vector<int> statuses;
    const auto record = [&](const HttpResponse& response) { statuses.push_back(response.status); };
    {
        // The client lives in this block so that its destructor runs with the slow request still
        // open. It must return without waiting out the hour set as the timeout.
        HttpClient client;
        client.setReadTimeout(1h);
        client.send({.url = server_.url("/slow")}, record);
        // Makes sure that the slow request is under way before the second one is sent.
        ASSERT_TRUE(server_.waitForRequests(1));
        client.send({.url = server_.url("/other")}, record);
        client.waitForResponse();
        client.deliverResponses();
    }
    // The second request gets a 404 because no reply was set for its path. The slow one's
    // completion is not called, not even as the client ends.
    EXPECT_THAT(statuses, testing::ElementsAre(404));
}

TEST_F(HttpClientTest, WithoutAnAddressARequestFailsOnTheNextFrame) {
    // None of these names both a scheme and a host, so there is nothing to connect to.
    for (const char* url : {"", "/1/classes", "me?access_token=", "http://", "http:///path", "example.org/path"}) {
        int failures = 0;
        // A retry from inside the completion must wait for a frame of its own.
        client_.send({.url = url}, [&](const HttpResponse& response) {
            failures += !response.finished;
            client_.send({.url = url}, [&](const HttpResponse& again) { failures += !again.finished; });
        });
        // The check runs before each step: no failure before the first frame, one after it, and
        // two after the second. Both completions refer to url and failures, so they have to be
        // done within this round.
        for (int frame = 0; frame < 3; ++frame, support::stepFrame()) EXPECT_EQ(failures, frame) << url;
        EXPECT_TRUE(client_.idle());
    }
}

}  // namespace
