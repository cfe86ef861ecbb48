/*
 * Runs the social caches against a scripted server and checks three sides: the requests that
 * arrived, the documents saved on disk and what the managers then return. A test scripts its
 * replies, logs in where it needs a user, starts the fetches and lets the network settle before it
 * looks. Login itself sends GET /me, which counts wherever all requests are listed or counted.
 */
#include "engine/draw/Texture.h"
#include "engine/input/Events.h"
#include "engine/scene/Sprite.h"
#include "social/FacebookManagerBase.h"
#include "social/GraphServerTest.h"
#include "social/cache/AppRequests.h"
#include "social/cache/Facebook.h"
#include "social/cache/Notifications.h"
#include "social/cache/PhotoLoader.h"
#include "social/data/FileUtils.h"
#include "social/data/JsonUtils.h"

using namespace QmApp::Social;
using support::settleNetwork;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SocialCacheTest : public support::GraphServerTest {
protected:
    static Facebook& cache() { return Facebook::getInstance(); }
    // Opens the document afresh from its path, so the comparison sees what was saved and not what
    // the cache holds in memory.
    static std::string savedFile(const char* name) {
        return JsonUtils::toJsonString(Data(FileUtils::getDocumentPath(name)).getValue());
    }
};

TEST_F(SocialCacheTest, ParametersAndTheTokenTravelEncoded) {
    bootLoggedIn("t&=k");
    const engine::ValueMap params{{"a b", "é&"}, {"n", 5}};
    for (const auto method : {Request::Method::GET, Request::Method::POST, Request::Method::DELETE}) {
        Request::create("path", params, method)->execute();
        settleNetwork();
    }
    std::vector<std::string> seen;
    for (const auto& request : server_.requests())
        seen.push_back(request.method + " " + request.target + " " + request.body);
    // The token stays in the query for all three methods, while the parameters move to the body
    // for POST only. An empty body leaves the trailing space in an expected line.
    EXPECT_THAT(seen,
                ElementsAre("GET /me?access_token=t%26%3Dk ", "GET /path?access_token=t%26%3Dk&a%20b=%C3%A9%26&n=5 ",
                            "POST /path?access_token=t%26%3Dk a%20b=%C3%A9%26&n=5",
                            "DELETE /path?access_token=t%26%3Dk&a%20b=%C3%A9%26&n=5 "));
}

TEST_F(SocialCacheTest, ARefusedRequestHandsOverTheErrorAndIsThenLetGo) {
    boot();
    server_.on("/path", Reply{400, R"({"error": {"code": 190}})"});
    std::vector<std::pair<int, int>> results;
    // Only a weak reference is kept, so the test does not prolong the request's life and can see
    // it gone a frame after its answer. The callback gets error 1 together with the parsed body,
    // from which it reads the code 190.
    const engine::Weak<Request> request =
        Request::create("path", {}, Request::Method::GET,
                        [&](int error, auto* result) { results.emplace_back(error, result->getInt("error/code")); });
    request->execute();
    settleNetwork();
    support::stepFrame();
    EXPECT_THAT(results, ElementsAre(std::pair(1, 190)));
    EXPECT_EQ(request.get(), nullptr);
}

TEST_F(SocialCacheTest, FriendsShareOneFetchKeepTheirScoresAndNeverBecomePaths) {
    bootLoggedIn();
    server_.on("/Tessivo/scores", Reply{200, R"({"data": [{"score": 40, "user": {"id": "8"}}, {"score": 1},
                                                          {"score": 2, "user": {"id": "7/name"}}]})"});
    server_.on("/me/friends", Reply{200, R"({"data": [{"id": "8", "name": "Bo"}, {"id": 9}, {"id": "7/name"},
                                                      {"id": ".."}, {"id": "."}, {"id": "a\\b"}, {"name": "Nobody"},
                                                      3]})"});
    // Scores are fetched before the friend list, so the list has to keep a score that is already
    // known: friend 8 ends with 40, and friend 9, who has none, with 0. Entries without a user or
    // with an id unfit for a path are dropped.
    cache().fetchScores({});
    settleNetwork();
    std::vector<FacebookAccessStatus> statuses;
    // The second call is made while the first is still waiting. Both callbacks must run, yet only
    // one request may reach the server.
    for (int i = 0; i < 2; ++i) socialManager().fetchFriends([&](auto status, auto&) { statuses.push_back(status); });
    settleNetwork();

    EXPECT_THAT(statuses, ElementsAre(FacebookAccessStatus::FriendsReady, FacebookAccessStatus::FriendsReady));
    EXPECT_EQ(requestsFor("/me/friends"), 1u);
    EXPECT_EQ(server_.requests().back().parameters["fields"], "id,name,installed,first_name,last_name");
    EXPECT_EQ(savedFile("facebook.plist"),
              R"({"__profiles__":{"7":{"id":"7","installed":true,"name":"Ada 🧩"},)"
              R"("8":{"id":"8","name":"Bo","score":"40"},"9":{"id":9,"score":"0"}},"__user_id__":"7"})");

    // An answer of another shape is no list of friends, not an empty one.
    for (const Reply& failure :
         {Reply{500, "{}"}, Reply{200, "<html>"}, Reply{200, "[]"}, Reply{200, "{}"}, Reply{200, "1"},
          Reply{200, R"({"error": {"code": 2}})"}, Reply{200, R"({"data": {}})"}, Reply{204, ""}}) {
        server_.on("/me/friends", failure);
        socialManager().fetchFriends([&](auto status, auto&) { statuses = {status}; });
        settleNetwork();
        // exchange empties the list after each reply, so a callback that never came would show as
        // an empty list instead of passing on the previous status. The two friends fetched earlier
        // must outlive every failure.
        EXPECT_THAT(std::exchange(statuses, {}), ElementsAre(FacebookAccessStatus::RequestFailed)) << failure.body;
        EXPECT_EQ(socialManager().getFriends().size(), 2u);
    }
}

TEST_F(SocialCacheTest, AnswersThatOutlastTheSessionStoreNothing) {
    bootLoggedIn();
    server_.on("/me/friends", Reply{200, R"({"data": [{"id": "8"}]})"});
    std::vector<int> errors;
    cache().fetchUserDetails([&](int error, auto*) { errors.push_back(error); });
    cache().fetchFriends([&](int error, auto&) { errors.push_back(error); });
    // Starts as false, so the check also fails if the notification never comes. When it does come,
    // the user must already be gone, since listeners may read the cache at once.
    bool purgedWhenAnnounced = false;
    const auto listener = engine::Events::get().on(FacebookLoginStatusChangedNotification,
                                                   [&](auto&) { purgedWhenAnnounced = !cache().getUser(); });
    // The session closes while both fetches are under way. Their callbacks still run, with error
    // 1, but the late answers must not refill the purged document.
    report(State::CLOSED);
    settleNetwork();

    EXPECT_TRUE(purgedWhenAnnounced);
    EXPECT_THAT(errors, ElementsAre(1, 1));
    EXPECT_EQ(savedFile("facebook.plist"), "{}");
}

TEST_F(SocialCacheTest, TheNextUserDoesNotInheritAnExpiredSessionsProfile) {
    inOwnProcess([&] { bootLoggedIn(); });
    // report gives a token one hour, so two hours later the first session has expired when the app
    // boots again. User 7's stored profile must then not show through for user 8.
    engine::Clock::get().advance(2 * 3600);
    server_.on("/me", Reply{200, R"({"id": "8"})"});
    bootLoggedIn();
    EXPECT_EQ(socialManager().getUserId(), "8");
    EXPECT_THAT(socialManager().getFriends(), IsEmpty());
}

TEST_F(SocialCacheTest, BrokenTextInAProfileIsKeptAsTheBackendKeepsItAndABrokenIdIsNone) {
    bootLoggedIn();
    // These three bytes are U+FFFD, the replacement character, in UTF-8.
    const std::string replaced = "\xEF\xBF\xBD";
    const struct {
        std::string sent;
        std::string kept;
    } names[] = {
        {R"(Ann\u0000Reef)", "Ann" + replaced + "Reef"},
        {R"(\udc00 \ud83e\udde9)", replaced + " 🧩"},
        {"Ann\xC3(\xFF\xE2\x82", "Ann" + replaced + "(" + replaced + replaced},
    };
    std::vector<int> errors;
    const auto fetch = [&](const std::string& profile) {
        server_.on("/me", Reply{200, profile});
        cache().fetchUserDetails([&](int error, auto*) { errors.push_back(error); });
        settleNetwork();
    };
    // A lone surrogate is replaced while a proper pair becomes its character. In the last name, C3
    // lacks its second byte and gives one mark, the bracket survives, FF gives one mark, and the
    // cut-off pair E2 82 gives a single one.
    for (const auto& [sent, kept] : names) {
        fetch(R"({"id": "7", "name": ")" + sent + R"("})");
        EXPECT_EQ(socialManager().getUserName(), kept) << sent;
    }
    // An id is not repaired like a name: the whole profile is refused with error 1 and user 7
    // stays. That makes three zeros and four ones in errors.
    for (const char* id : {R"(8\u0000)", R"(\udc00)", "8\xFF", R"(8\n)"}) {
        fetch(R"({"id": ")" + std::string(id) + R"(", "name": "Bo"})");
        EXPECT_EQ(socialManager().getUserId(), "7") << id;
    }
    EXPECT_THAT(errors, ElementsAre(0, 0, 0, 1, 1, 1, 1));
    EXPECT_EQ(savedFile("facebook.plist").find("\\u0000"), std::string::npos);
}

TEST_F(SocialCacheTest, OnlyABetterScoreIsPostedAndItStaysDirtyUntilThen) {
    bootLoggedIn();
    server_.on("/me/score", Reply{200, R"({"data": [{"score": 50}]})"});
    struct Case {
        long score;
        int postStatus;
        size_t postsSoFar;
        long dirty;
    };
    // The server's best is 50. A score of 50 is no better, so nothing is posted; 60 is posted, but
    // the 500 leaves it dirty; 70 goes through and clears the mark. The replaced 60 is not sent
    // again, as the last body shows.
    for (const auto& [score, postStatus, postsSoFar, dirty] :
         {Case{50, 200, 0, 0}, {60, 500, 1, 60}, {70, 200, 2, 0}}) {
        server_.on("/me/scores", Reply{postStatus, "true"});
        cache().postScore(score);
        settleNetwork();
        EXPECT_EQ(requestsFor("/me/scores"), postsSoFar);
        EXPECT_EQ(cache().getDirtyScore(), dirty);
    }
    EXPECT_EQ(server_.requests().back().body, "score=70");
}

TEST_F(SocialCacheTest, AppRequestsMoveFromTheNetworkIntoTheInbox) {
    bootLoggedIn();
    server_.on("/me/apprequests",
               Reply{200, R"({"data": [{"id": "1", "data": "{\"_t\": 2}"}, {"id": "2?x", "data": "{"},
                                                          {"id": "me/permissions"}]})"});
    AppRequests& inbox = AppRequests::getInstance();
    inbox.fetchAppRequests({});
    settleNetwork();

    // The data member arrives as JSON inside a string and is stored parsed. Where that text is
    // broken, only the data is dropped and the request is kept.
    EXPECT_EQ(savedFile("apprequests.plist"),
              R"({"__requests__":{"1":{"data":{"_t":2},"id":"1"},"2?x":{"id":"2?x"}}})");
    std::vector<std::string> deleted;
    for (const auto& request : server_.requests()) {
        if (request.method == "DELETE") deleted.push_back(request.path);
    }
    // A fetched request is deleted on the server by using its id as the path. The id
    // me/permissions would address something else entirely, so it is neither stored nor deleted,
    // while the question mark in 2?x must travel as part of the path.
    EXPECT_THAT(deleted, testing::UnorderedElementsAre("/1", "/2?x"));
    // A request without readable data has no type, which is not the same as type 0.
    EXPECT_THAT(inbox.getRequests(0), IsEmpty());
    ASSERT_EQ(inbox.getRequests(2).size(), 1u);
    inbox.clearRequest(*inbox.getRequests(2).front());
    EXPECT_EQ(inbox.getRequest("1"), nullptr);
    EXPECT_NE(inbox.getRequest("2?x"), nullptr);
}

TEST_F(SocialCacheTest, PicturesAreStoredByIdAndAllOthersGetTheDefault) {
    bootLoggedIn();
    server_.otherwise(Reply{200, engine::Image::blank(64, 64).encodePng()});
    server_.on("/pictures/8/picture", Reply{200, "<html>"});
    PhotoLoader& photos = PhotoLoader::getInstance();
    for (const char* id : {"7", "7", "8", "../escape", "", ".", ".."}) photos.download(id, 64);
    settleNetwork();

    // The three are the login, one for picture 7, although it was asked for twice, and one for
    // picture 8. The other ids never reach the network.
    EXPECT_EQ(server_.requests().size(), 3u);
    EXPECT_EQ(photos.loadTexture("7")->pixelWidth(), 64);
    ASSERT_NE(socialManager().profileSprite(), nullptr);
    EXPECT_FLOAT_EQ(socialManager().profileSprite()->boundingBox().size.width, 128);
    EXPECT_FALSE(photos.isPhotoExist("8"));
    dataDirectory().write("facebook-images/9.png", "damaged");
    // This is a sound picture at the very name that the id "." would lead to, so getting the
    // default shows that the id was refused, not that the file was missing.
    dataDirectory().write("facebook-images/..png", engine::Image::blank(64, 64).encodePng());
    for (const char* id : {"8", "9", "../facebook-images/7", "."})
        EXPECT_EQ(photos.loadTexture(id)->path(), "fb-default.png");
}

}  // namespace
