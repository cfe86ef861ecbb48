/*
 * Logs events through Instrumentation, lets them go to a loopback server, and decodes the recorded
 * request bodies to see what was sent. An event stays queued until a success answer acknowledges
 * it, and going to the background stores what is left in the cache for the next launch. A test
 * therefore sets the server's answer first, logs events, and finishes the requests before it looks
 * at the result. Waiting times pass by advancing engine::Clock.
 */
#include <set>

#include "engine/core/Clock.h"
#include "engine/net/HttpClient.h"
#include "foundation/analytics/Instrumentation.h"
#include "foundation/services/AppManager.h"
#include "foundation/storage/DataStore.h"
#include "foundation/util/Identity.h"
#include "foundation/util/Numbers.h"
#include "foundation/util/Text.h"
#include "support/AppTest.h"
#include "support/LoopbackServer.h"

namespace {

using namespace QmApp::Common;
using QmApp::Services::AppManager;
using support::finishHttpRequests;
using testing::ElementsAre;
using Names = std::vector<std::string>;

constexpr char kPath[] = "/InstrumentationV1.svc/instV3/post";

class Analytics : public support::AppTest {
protected:
    Analytics() {
        options.environment["TESSIVO_ANALYTICS_HOST"] = Utilities::strReplace(server.url(), "http://", "");
        answerWith(200);
    }

    static Instrumentation& analytics() { return Instrumentation::getInstance(); }
    static void click(const std::string& name) { analytics().logEventWithName(EventType::Click, name); }
    // Reads the stored events from the cache, not the queue in memory, so it shows only what has
    // been written there.
    static std::vector<InstEvent> backlog() {
        return Instrumentation::deserializeInstMessage(AppManager::getCache().getKey("InstrumentationDataStore"))
            .events;
    }
    static Names namesOf(const std::vector<InstEvent>& events) {
        Names names;
        for (const InstEvent& event : events) names.push_back(event.eventName);
        return names;
    }

    void answerWith(int status) { server.on(kPath, {.status = status}); }
    // Needs at least one request so far. If the last event caused no upload, this returns the
    // events of the one before.
    std::vector<InstEvent> lastUpload() {
        finishHttpRequests();
        return Instrumentation::deserializeInstMessage(server.requests().back().body).events;
    }

    support::LoopbackServer server;
};

TEST_F(Analytics, AnEventTravelsInTheAgreedBody) {
    boot();
    // "context" and "eventName" fill fields of their own, and the remaining attributes go into a
    // list sorted by key, though "b" is passed before "a" here.
    analytics().logEvent(EventType::PageIn, {{"context", "page"}, {"eventName", "name"}, {"b", "2"}, {"a", "1"}});
    const InstEvent event = lastUpload().at(0);
    const auto request = server.requests().at(0);
    EXPECT_EQ(request.method + " " + request.target,
              "POST /InstrumentationV1.svc/instV3/post?prod=true&app=Tessivo&appversion=4.0.0.0");
    // Read after the upload and yet expected to equal both timestamps, which holds only while the
    // clock stands still between the two.
    const std::string now = Utilities::i64tos(Utilities::getTicks());
    // The ids are new in each run, so they are taken from the decoded event. Everything else,
    // spacing included, is compared literally.
    EXPECT_EQ(request.body,
              Utilities::format(R"({
    "timestamp": {0},
    "events": [
        {
            "appName": "Tessivo",
            "timestamp": {1},
            "sessionId": "{2}",
            "impressionId": "{3}",
            "eventId": "{4}",
            "userId": "{5}",
            "context": "page",
            "eventType": "pagein",
            "eventName": "name",
            "d_name": "",
            "d_osname": "Android",
            "d_arch": "",
            "d_screen": "1366x768",
            "lang": "en",
            "mkt": "",
            "ev_attributes": [
                {
                    "key": "a",
                    "value": "1"
                },
                {
                    "key": "b",
                    "value": "2"
                }
            ]
        }
    ]
})",
                                now, now, event.sessionId, event.impressionId, event.eventId, Utilities::getUserId()));

    // A number that is no known type, with no attributes: the name falls back to "none" and the
    // list is left out altogether instead of being sent empty.
    analytics().logEvent(EventType{77});
    EXPECT_EQ(lastUpload().at(0).eventName, "none");
    EXPECT_THAT(server.requests().back().body, Not(testing::HasSubstr("ev_attributes")));
}

TEST_F(Analytics, SessionsAndImpressionsRollOver) {
    struct Step {
        // Counted from the step before, not from the start.
        double secondsLater;
        EventType type;
        EventAttributes attributes;
        bool newSession, newImpression;
        std::string context;
    };
    // A pause of 119 seconds keeps the session and one of 121 ends it. PageIn starts an impression
    // and sets its context, which the first Suspend cannot change: it stays "map" although "app"
    // is passed. Resume starts a new session after only a second, and without a context it gets
    // "NA".
    const Step steps[] = {
        {0, EventType::Click, {}, true, true, ""},
        {1, EventType::PageIn, {{"context", "map"}}, false, true, "map"},
        {119, EventType::Suspend, {{"context", "app"}}, false, false, "map"},
        {121, EventType::Suspend, {{"context", "app"}}, true, true, "app"},
        {1, EventType::Resume, {}, true, true, "NA"},
    };
    boot();
    // Its ids are empty, so the first step counts as a new session and a new impression.
    InstEvent previous;
    for (const Step& step : steps) {
        engine::Clock::get().advance(step.secondsLater);
        analytics().logEvent(step.type, step.attributes);
        const InstEvent event = lastUpload().at(0);
        EXPECT_EQ(std::tuple(event.sessionId != previous.sessionId, event.impressionId != previous.impressionId,
                             event.context),
                  std::tuple(step.newSession, step.newImpression, step.context));
        previous = event;
    }
}

TEST_F(Analytics, BatchesHoldTwentyAndARetryWaitsFiveSeconds) {
    boot();
    // The first click is uploaded at once and alone. The other 44 pile up while that request is
    // under way.
    for (int index = 0; index < 45; ++index) click(Utilities::itos(index));
    EXPECT_THAT(namesOf(lastUpload()), ElementsAre("0"));

    click("45");
    click("46");
    // Just past the five seconds, so that the third upload goes out. The first one carried event
    // 0, the second 1 to 20 and this one 21 to 40, while 41 to 46 still wait.
    engine::Clock::get().advance(5.01);
    const Names batch = namesOf(lastUpload());
    EXPECT_EQ(server.requests().size(), 3u);
    ASSERT_EQ(batch.size(), 20u);
    EXPECT_EQ(batch.front() + "-" + batch.back(), "21-40");
}

TEST_F(Analytics, EventsThatWereRefusedGoOutAgain) {
    boot();
    answerWith(503);
    click("a");
    finishHttpRequests();
    answerWith(204);
    click("b");
    EXPECT_THAT(namesOf(lastUpload()), ElementsAre("a", "b"));
    // Shows that 204 counts as an acknowledgement like 200: "a" and "b" have left the queue.
    click("c");
    EXPECT_THAT(namesOf(lastUpload()), ElementsAre("c"));

    // A redirect is no acknowledgement, and the events go nowhere else.
    support::LoopbackServer elsewhere;
    // A 307 asks the client to repeat the POST at the new address. That server would answer 200,
    // so a client that followed would take "d" for delivered.
    server.on(kPath, {.status = 307, .headers = {{"Location", elsewhere.url(kPath)}}});
    elsewhere.otherwise({.status = 200});
    click("d");
    finishHttpRequests();
    answerWith(204);
    click("e");
    EXPECT_THAT(namesOf(lastUpload()), ElementsAre("d", "e"));
    EXPECT_THAT(elsewhere.requests(), testing::IsEmpty());
}

TEST_F(Analytics, TheBacklogOfEveryBackgroundingPrecedesTheNextLaunch) {
    answerWith(500);
    inOwnProcess([&] {
        boot();
        for (const char* name : {"a", "b"}) {
            analytics().logEvent(EventType::Click, {{"eventName", name}, {"level", "3"}});
            // Each round adds its click and a "suspend" to the backlog, and the second must append
            // to what the first stored, not replace it.
            engine::Director::get().enterBackground();
            engine::Director::get().enterForeground();
        }
        finishHttpRequests();
    });
    answerWith(200);
    launchToSplash();
    finishHttpRequests();
    // Request 0 is the refused upload of "a" from the first run, so request 1 is the first one of
    // the new launch.
    const auto events = Instrumentation::deserializeInstMessage(server.requests().at(1).body).events;
    EXPECT_THAT(namesOf(events), ElementsAre("a", "suspend", "b", "suspend", "launch"));
    EXPECT_EQ(events.at(2).attributes, (EventAttributes{{"level", "3"}}));
    EXPECT_TRUE(backlog().empty());
}

TEST_F(Analytics, AnEventThatTheServerAcknowledgedIsNeverSentAgain) {
    inOwnProcess([&] {
        boot();
        click("a");
        // The upload of "a" is still under way when the game goes to the background.
        engine::Director::get().enterBackground();
        finishHttpRequests();
        // Once the answer is in, "a" must be gone from the stored backlog as well, or the next
        // launch would send it a second time.
        EXPECT_THAT(namesOf(backlog()), ElementsAre("suspend"));
    });
    launchToSplash();
    finishHttpRequests();
    Names sent;
    std::set<std::string> ids;
    // The server has recorded the requests of both runs, so an event id that is repeated across
    // the launch is found too.
    for (const auto& request : server.requests()) {
        for (const InstEvent& event : Instrumentation::deserializeInstMessage(request.body).events) {
            sent.push_back(event.eventName);
            EXPECT_TRUE(ids.insert(event.eventId).second) << event.eventName << " went out twice";
        }
    }
    EXPECT_THAT(sent, ElementsAre("a", "suspend", "launch"));
    EXPECT_TRUE(backlog().empty());
}

TEST_F(Analytics, AFullBacklogKeepsItsOldestEvents) {
    boot();
    // Leaves room for one more event, as the store holds 5000. "fits" takes that place and "waits"
    // has to stay in the queue.
    AppManager::getCache().setKey("InstrumentationDataStore",
                                  Instrumentation::serializeInstMessage({0, std::vector<InstEvent>(4999)}));
    click("fits");
    click("waits");
    analytics().storeDataToDisk();
    const auto stored = backlog();
    EXPECT_EQ(stored.size(), 5000u);
    EXPECT_EQ(stored.back().eventName, "fits");

    // The answer to the upload of "fits" must not take another event off the queue.
    finishHttpRequests();
    click("next");
    EXPECT_THAT(namesOf(lastUpload()), ElementsAre("waits", "next"));
}

TEST_F(Analytics, WithoutAHostNothingIsSentOrStored) {
    // Takes back the host that the fixture has set, which must happen before boot().
    options.environment.clear();
    boot();
    click("a");
    EXPECT_TRUE(engine::HttpClient::get().idle());
    analytics().storeDataToDisk();
    EXPECT_TRUE(backlog().empty());
    // The platform is still told of the click, with or without a host.
    EXPECT_EQ(platformCalls().eventsOf(EventType::Click).size(), 1u);
}

}  // namespace
