/*
 * Runs the cloud store against a local HTTP server and checks both the status it reports and the
 * requests it sends. A push or remove first queries for the user's record, then writes to a path
 * made from what the query returned, so tests set the query's reply with server.on(kClass) and the
 * write's reply with server.otherwise. The fixture's helpers start one operation, wait for it to
 * finish and return its single status. Because sent() yields just the requests since its last
 * call, calls to it also mark where a new count begins.
 */
#include "cloud/ParseCloudStore.h"
#include "foundation/json/CSJsonDictionary.h"
#include "support/AppTest.h"
#include "support/LoopbackServer.h"

namespace {

using namespace support;
using QmApp::Cloud::ParseCloudStore;
using testing::ElementsAre;
using Status = ParseCloudStore::Status;

constexpr char kClass[] = "/1/classes/GameScore";
// The quote in kUser is escaped twice, first for JSON as a backslash and quote and then for the
// address as %5C%22. The ampersand becomes %26, since a bare one would split the query.
constexpr char kRecordQuery[] =
    "GET /1/classes/GameScore?where=%7B%22dataKey%22%3A%22key%22%2C%22userId%22%3A%22a%26%5C%22%22%7D";
constexpr char kUser[] = "a&\"";
// The id holds a slash and a space so that a write shows whether it was encoded: it has to arrive
// as ..%2Fx%20y, a single path segment.
constexpr char kStoredRecord[] = R"({"results":[{"userId":"a&\"","objectId":"../x y","updatedAt":"then"}]})";
constexpr char kNoRecord[] = R"({"results":[]})";
constexpr char kLeaders[] = R"({"results":[{"userId":"1","userName":"Ann","totalScore":9}]})";

// Points the store at a local server and turns its callbacks into return values, so that a test
// reads as a sequence of plain calls.
class ParseCloudStoreTest : public AppTest {
protected:
    void SetUp() override {
        // The server is a member and already has its address here. The settings must be filled in
        // before boot, which starts the app with them.
        options.environment = {
            {"TESSIVO_CLOUD_URL", server.url()}, {"TESSIVO_CLOUD_APP_ID", "app"}, {"TESSIVO_CLOUD_REST_KEY", "rest"}};
        boot();
    }

    // The conflict callback answers keepServers when a record already exists. It captures that
    // parameter by reference, which holds because outcome() finishes the requests before this
    // method returns.
    Status push(bool keepServers = false, const std::string& user = kUser) {
        store.pushDataToCloudAsync(
            "key", user, R"({"mine":1})", [&](auto&, auto&, bool& serverWins) { serverWins = keepServers; },
            [this](Status status, const std::string&, const std::string& time) {
                statuses_.push_back(status);
                updatedAt = time;
            });
        return outcome();
    }
    Status pull() {
        store.pullDataFromCloudAsync("key", kUser, noteStatus());
        return outcome();
    }
    Status remove(const std::string& user = kUser) {
        store.removeDataFromCloudAsync("key", user, [this](Status status) { statuses_.push_back(status); });
        return outcome();
    }
    Status leaders(const std::optional<ParseCloudStore::Names>& userIds = {}) {
        // Without a list of ids the other overload runs, which asks for the general leaderboard.
        userIds ? store.pullLeadersDataAsync(*userIds, keys, noteStatus())
                : store.pullLeadersDataAsync(keys, noteStatus());
        return outcome();
    }

    /// Method and target of each request since the last call.
    std::vector<std::string> sent() {
        const auto requests = server.requests();
        std::vector<std::string> lines;
        // The server's list keeps growing, so seen_ remembers how far earlier calls have read.
        for (; seen_ < requests.size(); ++seen_) lines.push_back(requests[seen_].method + " " + requests[seen_].target);
        return lines;
    }

    LoopbackServer server;
    const ParseCloudStore& store = ParseCloudStore::getInstance();
    const ParseCloudStore::Names keys{"userId", "totalScore"};
    std::string updatedAt;
    std::string received;

private:
    ParseCloudStore::DataCallback noteStatus() {
        return [this](Status status, const std::string& data) {
            statuses_.push_back(status);
            received = data;
        };
    }
    Status outcome() {
        // The callbacks run while the requests are finished, so nothing may be read from statuses_
        // before this.
        finishHttpRequests();
        EXPECT_EQ(statuses_.size(), 1u);
        // Taking the list out readies it for the next operation. If no callback came, at(0) throws
        // instead of reading past the end.
        return std::exchange(statuses_, {}).at(0);
    }

    // A list, not a single value, so that a callback made twice is noticed.
    std::vector<Status> statuses_;
    std::size_t seen_ = 0;
};

TEST_F(ParseCloudStoreTest, APushCreatesReplacesOrYields) {
    // The exact path kClass is the query. A create goes to the same path with a slash at the end
    // and a replacement adds the id, so both get the other reply.
    server.on(kClass, {.body = kNoRecord});
    server.otherwise({.status = 201, .body = R"({"objectId":"new","createdAt":"now"})"});
    EXPECT_EQ(push(), Status::PushSucceeded);
    // The reply to a create carries createdAt but no updatedAt, so the time handed over is empty.
    EXPECT_EQ(updatedAt, "");
    EXPECT_THAT(sent(), ElementsAre(kRecordQuery, "POST /1/classes/GameScore/"));
    const auto write = server.requests().back();
    EXPECT_EQ(write.body, R"({"mine":1})");
    EXPECT_THAT(write.headers,
                testing::IsSupersetOf(std::map<std::string, std::string>{{"x-parse-application-id", "app"},
                                                                         {"x-parse-rest-api-key", "rest"},
                                                                         {"x-parse-revocable-session", "1"},
                                                                         {"content-type", "application/json"}}));

    server.on(kClass, {.body = kStoredRecord});
    server.otherwise({.body = R"({"updatedAt":"now"})"});
    EXPECT_EQ(push(), Status::PushSucceeded);
    EXPECT_THAT(sent(), ElementsAre(kRecordQuery, "PUT /1/classes/GameScore/..%2Fx%20y"));
    EXPECT_EQ(updatedAt, "now");

    // When the server's data wins, the query is the sole request and the time is the stored
    // record's own.
    EXPECT_EQ(push(true), Status::ServerDataWins);
    EXPECT_THAT(sent(), ElementsAre(kRecordQuery));
    EXPECT_EQ(updatedAt, "then");
}

TEST_F(ParseCloudStoreTest, PullAndRemoveTellAMissingRecordFromAStoredOne) {
    server.otherwise({.body = kNoRecord});
    EXPECT_EQ(pull(), Status::PullNoDataOnServer);
    EXPECT_EQ(remove(), Status::RemoveObjectNotFound);
    // The delete is still answered with the empty result list set above, which is enough to
    // acknowledge it.
    server.on(kClass, {.body = kStoredRecord});
    EXPECT_EQ(pull(), Status::PullDataAvailable);
    EXPECT_EQ(remove(), Status::RemoveSucceeded);
    // Reading the list here also moves the mark, so the last check sees just the two calls with an
    // empty user.
    EXPECT_EQ(sent().back(), "DELETE /1/classes/GameScore/..%2Fx%20y");

    EXPECT_EQ(push(false, ""), Status::PushUserIdEmpty);
    EXPECT_EQ(remove(""), Status::RemoveUserIdEmpty);
    // An empty user id is turned down before any request goes out.
    EXPECT_THAT(sent(), testing::IsEmpty());
}

TEST_F(ParseCloudStoreTest, OnlyTheBackendsOwnAnswerAcknowledgesAWrite) {
    using namespace std::string_literals;
    // A sign-in page, an empty answer or JSON without what the backend always answers may come from anywhere, and
    // after none of them may the guest's record be deleted.
    const struct {
        // One body holds a zero byte followed by more text. Its s suffix keeps the part after the
        // zero, which a plain literal turned into a string would lose.
        LoopbackServer::Reply reply;
        // A delete needs just a JSON object that is not an error, while a push also needs a usable
        // id or time. So {"createdAt":"now"} confirms a delete, but neither a create, which lacks
        // objectId, nor a replacement, which lacks updatedAt.
        bool acknowledgesADelete;
    } cases[] = {
        {{.body = "<html>Sign in to the hotel network</html>"}, false},
        {{.status = 204}, false},
        {{.body = ""}, false},
        {{.body = "[]"}, false},
        {{.body = "{\"objectId\":\"new\",\"updatedAt\":\"now\"}\0<html>"s}, false},
        {{.body = R"({"createdAt":"now"})"}, true},
        {{.body = R"({"objectId":"","updatedAt":""})"}, true},
        {{.body = R"({"objectId":"\u0000","updatedAt":"\u0000"})"}, true},
        {{.body = R"({"objectId":"\udc00","updatedAt":"\n"})"}, true},
        {{.body = R"({"code":101,"error":"Object not found."})"}, false},
    };
    for (const auto& [reply, acknowledgesADelete] : cases) {
        server.otherwise(reply);
        // With no record the push creates, and with the stored one it replaces, so each reply is
        // tried on both kinds of write and then on the delete.
        server.on(kClass, {.body = kNoRecord});
        EXPECT_EQ(push(), Status::UpdateFailed) << reply.body;
        server.on(kClass, {.body = kStoredRecord});
        EXPECT_EQ(push(), Status::UpdateFailed) << reply.body;
        EXPECT_EQ(remove(), acknowledgesADelete ? Status::RemoveSucceeded : Status::RequestFailed) << reply.body;
    }
}

TEST_F(ParseCloudStoreTest, ARecordsTextIsTakenAsTheBackendKeepsItAndABrokenIdOrTimeIsNoRecord) {
    server.otherwise({.body = R"({"objectId":"x","updatedAt":"now"})"});
    // The name mixes four kinds of bad text: an escaped zero, a lone surrogate, a lead byte
    // without its continuation and a byte that UTF-8 never uses.
    server.on(kClass, {.body = "{\"results\":[{\"userId\":\"a&\\\"\",\"objectId\":\"x\",\"updatedAt\":\"then\","
                               "\"userName\":\"Ann\\u0000Reef \\udc00 \xC3(\xFF\"}]}"});
    EXPECT_EQ(pull(), Status::PullDataAvailable);
    QmApp::Services::CSJsonDictionary record;
    ASSERT_TRUE(record.initWithDescription(received));
    // Each bad piece becomes one replacement character, EF BF BD in UTF-8. The bracket after the
    // broken lead byte is kept.
    EXPECT_EQ(record.getItemStringValue("userName"), "Ann\xEF\xBF\xBDReef \xEF\xBF\xBD \xEF\xBF\xBD(\xEF\xBF\xBD");

    // In an id or a time the same kinds of text are not repaired: the whole record is refused, as
    // it is for an empty or numeric id.
    for (const char* broken : {R"("objectId":"\u0000")", R"("objectId":"")", R"("updatedAt":"\udc00")",
                               R"("updatedAt":"a\nb")", R"("objectId":7)"}) {
        server.on(kClass, {.body = R"({"results":[{"userId":"a&\"",)" + std::string(broken) + "}]}"});
        // Discards the requests of the previous pass, so that the check below covers this one.
        sent();
        EXPECT_EQ(pull(), Status::PullFailed) << broken;
        EXPECT_EQ(push(), Status::UpdateFailed) << broken;
        EXPECT_EQ(remove(), Status::RequestFailed) << broken;
        // Just queries go out, since a record that cannot be trusted by its id must not lead to a
        // write.
        EXPECT_THAT(sent(), testing::Each(testing::StartsWith("GET "))) << broken;
    }
}

TEST_F(ParseCloudStoreTest, ADotIdNamesNoRecord) {
    server.otherwise({.body = R"({"objectId":"x","updatedAt":"now"})"});
    // Percent-encoding leaves dots as they are, and a path ending in . or .. resolves to the
    // collection or its parent instead of a record. Both operations therefore stop after their
    // query.
    for (const char* id : {".", ".."}) {
        server.on(kClass, {.body = R"({"results":[{"userId":"a&\"","objectId":")" + std::string{id} + R"("}]})"});
        EXPECT_EQ(push(), Status::UpdateFailed) << id;
        EXPECT_EQ(remove(), Status::RequestFailed) << id;
        EXPECT_THAT(sent(), ElementsAre(kRecordQuery, kRecordQuery)) << id;
    }
}

TEST_F(ParseCloudStoreTest, ARefusedWriteIsAFailure) {
    server.on(kClass, {.body = kStoredRecord});
    // The query still succeeds, so the failure comes from the write itself.
    server.otherwise({.status = 400, .body = R"({"code":111,"error":"schema mismatch"})"});
    EXPECT_EQ(push(), Status::UpdateFailed);
    EXPECT_EQ(remove(), Status::RequestFailed);
}

TEST_F(ParseCloudStoreTest, EachLeaderboardHasItsQueryAndItsCache) {
    const std::string query = "GET /1/classes/GameScore?keys=userId,totalScore&limit=50&order=-totalScore&where=";
    // Before the first fetch the cache gives an empty text.
    EXPECT_EQ(store.pullLeadersDataCached(keys), "");
    server.on(kClass, {.body = kLeaders});
    EXPECT_EQ(leaders(), Status::LeadersFetched);
    server.on(kClass, {.body = kNoRecord});
    // The second fetch returns no rows and still counts as a success.
    EXPECT_EQ(leaders({{"1", "2", "3"}}), Status::LeadersFetched);

    // Without ids the filter is on the account type; with ids it lists them under $in. The fields,
    // the limit and the falling order are the same for both.
    EXPECT_THAT(sent(),
                ElementsAre(query + "%7B%22accountType%22%3A%22facebook%22%7D",
                            query + "%7B%22userId%22%3A%7B%22%24in%22%3A%5B%221%22%2C%222%22%2C%223%22%5D%7D%7D"));
    EXPECT_EQ(store.pullLeadersDataCached(keys), kLeaders);
    // The ids are part of what tells the caches apart, so the empty second result has not replaced
    // the first.
    EXPECT_EQ(store.pullLeadersDataCached({"1", "2", "3"}, keys), kNoRecord);
}

TEST_F(ParseCloudStoreTest, ALeaderboardKeepsTheRowsWithANameAndAScoreInWholeText) {
    // Of ten rows three stay. A row needs a text as its name and a number as its score: "Bo" has
    // no score, and the "6" of "Cy" is text. An empty name and the fraction 5.5 are accepted, and
    // the count beside the rows is dropped.
    server.on(kClass, {.body = R"({"results":[{"userName":"Ann","totalScore":9}, {}, null, 7, {"userName":"Bo"},
        {"totalScore":8}, {"userName":"","totalScore":7}, {"userName":7,"totalScore":7},
        {"userName":"Cy","totalScore":"6"},
        {"userName":"D\u0000\udc00","totalScore":5.5,"userId":"4"}], "count":9})"});
    EXPECT_EQ(leaders(), Status::LeadersFetched);
    // A guest has no name, and stands with an empty one.
    const std::string kept =
        R"({"results":[{"userName":"Ann","totalScore":9},{"userName":"","totalScore":7},{"userName":"D)"
        "\xEF\xBF\xBD\xEF\xBF\xBD"
        R"(","totalScore":5.5,"userId":"4"}]})";
    EXPECT_EQ(received, kept);
    EXPECT_EQ(store.pullLeadersDataCached(keys), kept);
}

TEST_F(ParseCloudStoreTest, OnlyARealAnswerCountsOrIsCached) {
    // A good answer fills the cache first, so that the end of the test can show it was not
    // overwritten.
    server.on(kClass, {.body = kLeaders});
    leaders();
    // The 500 has a body that would pass with a good status, and the last reply has valid rows
    // beside an error code. Rows that are all unusable fail as well, unlike an empty list.
    const LoopbackServer::Reply replies[] = {
        {.status = 403, .body = R"({"error":"unauthorized"})"},
        {.status = 500, .body = kNoRecord},
        {.body = ""},
        {.body = R"({"results":{}})"},
        {.body = R"({"results":[{}]})"},
        {.body = R"({"results":[null]})"},
        {.body = R"({"results":[],"code":1,"error":"busy"})"},
    };
    for (const auto& reply : replies) {
        server.on(kClass, reply);
        // A braced list is evaluated from left to right, so the statuses line up with the calls.
        EXPECT_THAT((std::vector{pull(), push(), remove(), leaders()}),
                    ElementsAre(Status::PullFailed, Status::UpdateFailed, Status::RequestFailed, Status::RequestFailed))
            << reply.status << " " << reply.body;
    }
    // A push whose query failed must not go on to create a record, as it cannot know that none
    // exists.
    EXPECT_THAT(sent(), testing::Each(testing::StartsWith("GET ")));
    EXPECT_EQ(store.pullLeadersDataCached(keys), kLeaders);
}

TEST_F(ParseCloudStoreTest, ARedirectIsAFailureAndTheRequestGoesNowhereElse) {
    // Elsewhere answers every request as the backend would, and must hear none of them.
    LoopbackServer elsewhere;
    elsewhere.otherwise({.body = R"({"results":[],"objectId":"new","updatedAt":"now"})"});
    server.on(kClass, {.body = kLeaders});
    leaders();
    // Clients commonly turn some of these into a GET and repeat the method for others, so both
    // kinds are covered.
    for (const int status : {301, 302, 303, 307, 308}) {
        const LoopbackServer::Reply moved{.status = status, .headers = {{"Location", elsewhere.url(kClass)}}};
        // First the query is redirected, which stops all four operations.
        server.on(kClass, moved);
        EXPECT_THAT((std::vector{pull(), push(), remove(), leaders()}),
                    ElementsAre(Status::PullFailed, Status::UpdateFailed, Status::RequestFailed, Status::RequestFailed))
            << status;
        // Now the query answers and the write is redirected, first a replacement and a delete,
        // then a create.
        server.otherwise(moved);
        server.on(kClass, {.body = kStoredRecord});
        EXPECT_EQ(push(), Status::UpdateFailed) << status;
        EXPECT_EQ(remove(), Status::RequestFailed) << status;
        server.on(kClass, {.body = kNoRecord});
        EXPECT_EQ(push(), Status::UpdateFailed) << status;
        // Shows that the create was really sent here, so its failure comes from the redirect.
        EXPECT_THAT(sent(), testing::Contains("POST /1/classes/GameScore/")) << status;
    }
    EXPECT_THAT(elsewhere.requests(), testing::IsEmpty());
    EXPECT_EQ(store.pullLeadersDataCached(keys), kLeaders);
}

TEST_F(ParseCloudStoreTest, ALinkPostsTheLoginAndLogsNoSecret) {
    const auto& log = logLines();
    server.otherwise({.status = 201, .body = R"({"objectId":"u1"})"});
    store.linkFacebookLogin("7", "secret", "2030");
    finishHttpRequests();
    EXPECT_THAT(sent(), ElementsAre("POST /1/users"));
    // The token does belong in the request body. What follows the login data is left open.
    EXPECT_THAT(server.requests().back().body,
                testing::StartsWith(
                    R"({"authData":{"facebook":{"id":"7","access_token":"secret","expiration_date":"2030"}},)"));
    EXPECT_THAT(log, testing::Each(testing::Not(testing::HasSubstr("secret"))));
}

}  // namespace
