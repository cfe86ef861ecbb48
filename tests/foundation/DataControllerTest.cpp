/*
 * Checks which source answers a request to a DataController: a record in memory, a stored text, a
 * shipped asset or a download. The tests change the number in the asset through ship, so the
 * number that comes back tells which source was used. start boots the app, points the file layer
 * at the temporary assets and builds a new controller. Work inside inOwnProcess plays an earlier
 * run, whose stored text the next start finds.
 */
#include "engine/net/HttpClient.h"
#include "engine/storage/Files.h"
#include "foundation/config/Configuration.h"
#include "foundation/data/DataController.h"
#include "foundation/services/AppManager.h"
#include "support/AppTest.h"
#include "support/LoopbackServer.h"

namespace {

using namespace QmApp::Services;
using testing::Pointee;

/// A record is an object with a number "n".
std::shared_ptr<int> parseNumber(const CSJsonDictionary& json) {
    // Null means that the text holds no record, which is how the tests tell a usable answer from
    // rubbish.
    if (!json.isObject() || !json.hasMember("n")) return nullptr;
    return std::make_shared<int>(json.getItemIntValue("n"));
}

/// The assets are one file, "data.json", and the stamp of their build.
class DataRequests : public support::AppTest {
protected:
    DataRequests() { ship(1, "first build"); }

    void ship(int number, const std::string& stamp) {
        assets.write("data.json", "{\"n\": " + std::to_string(number) + "}");
        assets.write("stamp.txt", stamp);
    }
    // The asset root is set before the controller is built, so its first request already reads the
    // temporary files. emplace destroys an earlier controller, so a reference from an earlier call
    // must not be used afterwards.
    DataController& start() {
        boot();
        engine::Files::get().setAssetRoot(assets.path());
        return controller.emplace();
    }

    support::TemporaryDirectory assets;
    std::optional<DataController> controller;
    const Query query{.uri = "data.json"};
};

TEST_F(DataRequests, TheSecondRecordIsKeptUnlessCachingIsOff) {
    DataController& data = start();
    const auto first = data.Request(query, parseNumber);
    ship(2, "first build");
    // The asset says 2 by now under an unchanged stamp, so the 1 comes from the stored text. The
    // new pointer shows that it was parsed again, and the third request returns this same pointer.
    const auto second = data.Request(query, parseNumber);
    EXPECT_THAT(second, Pointee(1));
    EXPECT_NE(second, first);
    EXPECT_EQ(data.Request(query, parseNumber), second);

    // With the plain configuration installed, the same query passes by both the kept record and
    // the stored text and reads the 2.
    QmApp::Common::ConfigurationApp uncached;
    AppManager::get().setConfigInstance(&uncached);
    EXPECT_THAT(data.Request(query, parseNumber), Pointee(2));
}

TEST_F(DataRequests, AStoredTextLastsUntilTheAssetsAreRebuilt) {
    inOwnProcess([&] { EXPECT_THAT(start().Request(query, parseNumber), Pointee(1)); });
    ship(2, "first build");
    inOwnProcess([&] { EXPECT_THAT(start().Request(query, parseNumber), Pointee(1)); });
    ship(2, "second build");
    EXPECT_THAT(start().Request(query, parseNumber), Pointee(2));
    // The second request of the same run must not bring the old 1 back either.
    EXPECT_THAT(controller->Request(query, parseNumber), Pointee(2));
}

TEST_F(DataRequests, TheTypeSelectsAParserAndFailuresGiveNull) {
    DataController& data = start();
    // This parser takes its record from the arguments of the query, so the result is "maze"
    // although the file holds only a number.
    data.registerParser(QueryType::AvailableQuizTypes, [](const CSJsonDictionary&, const Query& asked) {
        return std::make_shared<std::string>(asked.args.at("kind"));
    });
    const Query typed{.uri = "data.json", .type = QueryType::AvailableQuizTypes, .args = {{"kind", "maze"}}};
    EXPECT_THAT(data.Request<std::string>(typed), Pointee(std::string{"maze"}));
    EXPECT_FALSE(data.Request({.uri = "data.json", .type = QueryType{2003}}));

    // A record of one parser is kept by now, and another parser still gets its own.
    data.Request(typed);
    EXPECT_THAT(data.Request(query, parseNumber), Pointee(1));

    // A missing file gives null, but the failure is not remembered: once the file exists, the same
    // query succeeds.
    EXPECT_EQ(data.Request({.uri = "late.json"}, parseNumber), nullptr);
    assets.write("late.json", R"({"n": 3})");
    EXPECT_THAT(data.Request({.uri = "late.json"}, parseNumber), Pointee(3));
}

TEST_F(DataRequests, OnlyASuccessfulDownloadOfARecordReplacesTheStoredText) {
    support::LoopbackServer server;
    server.on("/good", {.body = R"({"n": 5})"});
    server.on("/bad", {.status = 500, .body = R"({"n": 6})"});
    // Answers that the parser makes no record of, though they are 2xx and not empty.
    const std::string rubbish[] = {"<html>", "[]", R"({"m": 7})"};
    for (std::size_t index = 0; index < std::size(rubbish); ++index) {
        server.on("/rubbish" + std::to_string(index), {.body = rubbish[index]});
    }
    inOwnProcess([&] {
        DataController& data = start();
        std::vector<std::string> bodies;
        // The order matters. The good download comes second, yet the later calls of this run still
        // return 1, because a download does not change the record that is already in use.
        for (const std::string& url : {std::string{}, server.url("/good"), server.url("/bad"), server.refusingUrl()}) {
            EXPECT_THAT(
                data.RequestHttp({.uri = "data.json", .requestUri = url}, parseNumber,
                                 [&](const engine::HttpResponse& response) { bodies.push_back(response.body); }),
                Pointee(1));
            // Each request has to end before the next one starts, and before bodies is compared.
            support::finishHttpRequests();
        }
        // The callback runs for the good answer only, not for the empty address, the status 500 or
        // the refused connection.
        EXPECT_THAT(bodies, testing::ElementsAre(R"({"n": 5})"));
    });
    // Each in a run of its own, which finds the good download still stored when it starts.
    for (std::size_t index = 0; index < std::size(rubbish); ++index) {
        inOwnProcess([&] {
            DataController& data = start();
            const Query downloaded{.uri = "data.json", .requestUri = server.url("/rubbish" + std::to_string(index))};
            std::vector<std::string> bodies;
            // The callback does get the rubbish, but the stored 5 stays, as the next pass and the
            // last check of the test show.
            EXPECT_THAT(
                data.RequestHttp(downloaded, parseNumber,
                                 [&](const engine::HttpResponse& response) { bodies.push_back(response.body); }),
                Pointee(5));
            support::finishHttpRequests();
            EXPECT_THAT(bodies, testing::ElementsAre(rubbish[index]));
        });
    }
    // A new stamp drops a text that came from the assets, but not a downloaded one: the result is
    // 5 and not 2.
    ship(2, "second build");
    EXPECT_THAT(start().Request(query, parseNumber), Pointee(5));
}

}  // namespace
