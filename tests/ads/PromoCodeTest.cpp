/*
 * Tests the promo code panel and the subscription call against a local server that plays the
 * service. The fixture opens the panel in a message box, and the tests type a code, press the
 * button and let the network settle. They then compare the text on screen, the packs offered to
 * the owner and the requests that the server received.
 */
#include "ads/promo/PromoCode.h"
#include "controls/TextFieldNode.h"
#include "controls/dialogs/MessageBox.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/RadialProgress.h"
#include "foundation/resources/ResourceLoader.h"
#include "support/AppTest.h"
#include "support/LoopbackServer.h"

namespace {

using namespace QmApp::Common;
using namespace support;
using QmApp::Controls::MessageBox;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;
using Reply = LoopbackServer::Reply;

// An answer that passes every check: valid, active and with the id of the pack that the fixture's
// owner gives.
constexpr char kAccepted[] = R"({"isValid": true, "isActive": true, "reward": "p1", "promoCodeId": "c9"})";

class PromoCodes : public AppTest {
protected:
    void SetUp() override {
        // The server's address must be in the options before `boot`, which starts the app with
        // them.
        options.environment = {{"TESSIVO_PROMO_URL", server.url("/")}};
        boot();
        // The owner has one pack for codes, "c9".
        auto* panel = PromoCode::create(
            [this](auto reward, auto id) {
                // Each offer is recorded before it is judged, so `granted` also holds ids that the
                // owner turns down.
                granted.emplace_back(reward, id);
                return id == "c9";
            },
            [](auto) { ADD_FAILURE() << "the panel shows its failures itself"; });
        box = MessageBox::showMessageBoxWithExternalObject(panel, PromoCode::promocode_messagebox_onload_event_id,
                                                           PromoCode::promocode_messagebox_onhide_event_id,
                                                           QmApp::Controls::MessageBoxType::CloseButton);
        advance(0.6);
    }

    static void redeem() {
        tap(findText("Redeem"));
        advance(0.25);
    }

    LoopbackServer server;
    MessageBox* box = nullptr;
    std::vector<std::pair<std::string, std::string>> granted;
};

TEST_F(PromoCodes, EachAnswerHasItsTextAndOnlyAnActiveCodeIsGranted) {
    // Would accept any code. If the client followed the redirect below, the panel would show
    // success and this server would have a request.
    LoopbackServer elsewhere;
    elsewhere.otherwise({200, kAccepted});
    // A readable refusal gives the text for an invalid code, and everything that is not a proper
    // answer gives the network text. The status counts before the body, as the 500 with an
    // accepted body shows, and "true" as a string does not pass for a boolean.
    const std::pair<Reply, const char*> cases[] = {
        {{200, R"({"isValid": false, "isActive": true})"}, "consumer_request_invalid_promocode"},
        {{200, ""}, "consumer_request_network_error"},
        {{200, R"({"isValid": true, "isActive": false})"}, "consumer_request_invalid_promocode"},
        {{200, "<html>Sign in to this network</html>"}, "consumer_request_network_error"},
        {{500, kAccepted}, "consumer_request_network_error"},
        // JSON that is no answer of the service's is as good as none.
        {{200, "[]"}, "consumer_request_network_error"},
        {{200, "{}"}, "consumer_request_network_error"},
        {{200, "1"}, "consumer_request_network_error"},
        {{200, R"({"isValid": "true", "isActive": true, "promoCodeId": "c9"})"}, "consumer_request_network_error"},
        {{200, R"({"error": "busy"})"}, "consumer_request_network_error"},
        {{302, "", {{"Location", elsewhere.url("/")}}}, "consumer_request_network_error"},
        // A valid code without a pack, or with one that the owner does not give for codes, is no good either.
        {{200, R"({"isValid": true, "isActive": true, "reward": "p1"})"}, "consumer_request_invalid_promocode"},
        {{200, R"({"isValid": true, "isActive": true, "promoCodeId": "login"})"}, "consumer_request_invalid_promocode"},
        {{200, kAccepted}, "consumer_request_valid_promocode"},
    };
    // Typed once and used for every case, so the panel must keep the text after a failure. The
    // characters need escaping in a request, and the server has to get them back unchanged.
    typeText("a&b {1}");
    for (const auto& [reply, key] : cases) {
        server.on("/PromocodeV1.svc/user/promocode/apply/", reply);
        redeem();
        settleNetwork();
        EXPECT_TRUE(findText(Utilities::localized(key))) << reply.status << reply.body;
    }
    // The answer without a pack is never offered to the owner. "login" is offered with an empty
    // reward and refused, and only the last case is accepted.
    EXPECT_THAT(granted, ElementsAre(Pair("", "login"), Pair("p1", "c9")));
    // One request for each case: nothing is retried, not even after an error.
    ASSERT_THAT(server.requests(), SizeIs(std::size(cases)));
    EXPECT_THAT(elsewhere.requests(), testing::IsEmpty());
    EXPECT_THAT(server.requests().back().parameters, ElementsAre(Pair("promoCode", "a&b {1}")));
}

TEST_F(PromoCodes, AnEmptyCodeStaysAtHome) {
    redeem();
    // Checked right after the press, so that a request still on its way would be noticed as well.
    EXPECT_TRUE(engine::HttpClient::get().idle());
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(PromoCodes, ACodeIsSentOnceAndGrantedEvenAfterThePanelHasClosed) {
    // The held reply keeps the request open until `release`, so the later presses and the closing
    // all happen while it is under way.
    server.otherwise({.body = kAccepted, .held = true});
    typeText("code");
    tap(findText("Redeem"));
    // Two more presses during the request must not send the code again.
    redeem();
    redeem();
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_TRUE(find<engine::RadialProgress>());

    box->hide();
    advance(2);
    // The panel is gone before the answer arrives, so the grant has to reach the owner without it.
    EXPECT_FALSE(find<PromoCode>());
    server.release();
    settleNetwork();
    EXPECT_THAT(granted, SizeIs(1));
    EXPECT_THAT(server.requests(), SizeIs(1));
}

TEST_F(PromoCodes, ASubscriptionReportsEachOutcome) {
    // An empty body counts as a failed registration here, whereas the code panel treats it as a
    // network error. The network text is handed over as its key, not yet localized.
    const std::pair<Reply, const char*> cases[] = {
        {{200, R"({"isSuccessful": true})"}, "ok: Request sucessfully submitted!!"},
        {{200, R"({"isSuccessful": false})"}, "Registration failed!!"},
        {{200, ""}, "Registration failed!!"},
        {{503, ""}, "subscriber_request_network_error"},
    };
    for (const auto& [reply, expected] : cases) {
        server.on("/PromocodeV1.svc/user/subscription/register/", reply);
        std::string heard;
        // Both callbacks add to the same string, so a second call or a call to the wrong one would
        // break the comparison.
        PromoCodeHelper::getInstance().registerUser(
            "Ann & Bo", "a+b@example.org", [&](auto text) { heard += "ok: " + text; },
            [&](auto text) { heard += text; });
        settleNetwork();
        EXPECT_EQ(heard, expected);
    }
    // Looks at the last request only. The plus sign and the ampersand have to be escaped on the
    // way, or the server would read a space or split the parameter. The app id is added by the
    // helper.
    EXPECT_THAT(server.requests().back().parameters,
                ElementsAre(Pair("appId", "Tessivo"), Pair("email", "a+b@example.org"), Pair("user", "Ann & Bo")));
}

}  // namespace
