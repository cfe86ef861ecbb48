/*
 * Talks to the running score backend over plain HTTP, so that tests can prepare and inspect its
 * records without the game's client. The constructor reads the connection settings that the build
 * directory holds and deletes the records it finds. Everything else goes through `request`, which
 * throws on any failure, and uses `ScoreManager` to turn records into text and back.
 */
#include "support/Backend.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <stdexcept>

#include "foundation/json/CSJsonDictionary.h"
#include "jigsaw/progress/ScoreManager.h"
#include "support/Paths.h"

namespace support {

using QmApp::JigsawCommon::ScoreManager;
using QmApp::Services::CSJsonDictionary;

Backend::Backend() {
    std::ifstream settings(buildDirectory() + "/backend.env");
    // Each entry is two words, of which the first is dropped. The second is split at its first
    // equals sign, so "A=b=c" sets A to "b=c".
    for (std::string keyword, setting; settings >> keyword >> setting;) {
        const auto equals = setting.find('=');
        environment_[setting.substr(0, equals)] = setting.substr(equals + 1);
    }
    // A file that cannot be opened ends up here too, since the loop above then reads nothing.
    if (environment_.empty()) throw std::runtime_error("no backend is running: run this test through CTest");
    for (const Record& record : records()) request("DELETE", "/" + record.objectId);
}

std::string Backend::request(const std::string& method, const std::string& pathEnd, const std::string& body) const {
    httplib::Request request;
    request.method = method;
    request.path = "/1/classes/GameScore" + pathEnd;
    request.headers = {{"X-Parse-Application-Id", environment_.at("TESSIVO_CLOUD_APP_ID")},
                       {"X-Parse-REST-API-Key", environment_.at("TESSIVO_CLOUD_REST_KEY")},
                       {"Content-Type", "application/json"}};
    request.body = body;
    httplib::Client client(environment_.at("TESSIVO_CLOUD_URL"));
    client.set_read_timeout(std::chrono::minutes(1));
    const auto response = client.send(request);
    if (!response) throw std::runtime_error("the backend does not answer");
    // Integer division keeps the hundreds: 201 gives 2 and passes, 404 gives 4 and throws.
    if (response->status / 100 != 2) throw std::runtime_error("the backend refused: " + response->body);
    return response->body;
}

void Backend::add(const Record& record) const { addText(ScoreManager::serializeState(record)); }

void Backend::addText(const std::string& json) const { request("POST", "", json); }

std::vector<Backend::Record> Backend::records() const {
    CSJsonDictionary listing;
    // The listing brings just the ids, up to 1000. Each record is then fetched by itself, because
    // `deserializeState` takes the text of a single one; three records cost four requests.
    listing.initWithDescription(request("GET", "?limit=1000&keys=objectId"));
    std::vector<Record> records;
    for (const auto& item : listing.getSubItems("results")) {
        records.push_back(ScoreManager::deserializeState(request("GET", "/" + item.getItemStringValue("objectId"))));
    }
    return records;
}

std::optional<Backend::Record> Backend::recordOf(const std::string& userId) const {
    std::vector<Record> found = records();
    std::erase_if(found, [&](const Record& record) { return record.userId != userId; });
    // The check does not stop the function: with duplicates the test fails, but the first record
    // is still returned. No record gives an empty result.
    EXPECT_LE(found.size(), 1u) << userId;
    return found.empty() ? std::nullopt : std::optional{found.front()};
}

Backend::Record accountRecord(const std::string& id, const std::string& name, int levelsWon, int scoreEach) {
    constexpr int kStarsEach = 2;
    constexpr int kLevels = ScoreManager::MaxSubLevels;
    // Reading an empty object fills in the defaults for all that is not set below.
    Backend::Record record = ScoreManager::deserializeState("{}");
    record.userId = record.lastLoginId = id;
    record.userName = name;
    record.accountType = QmApp::Schema::AccountType::kFacebook;
    record.dataKey = ScoreManager::stateDbKey;
    record.diamondPackState[ScoreManager::DiamondExchangeLoginPack] = 1;
    record.totalScore = levelsWon * scoreEach;
    record.totalStars = levelsWon * kStarsEach;
    // These point at the level after the last one won. With exactly `kLevels` wins the quotient is
    // 1 and the remainder 0, the first level of the second master level.
    record.currMasterLevel = levelsWon / kLevels;
    record.currSubLevel = levelsWon % kLevels;
    for (int level = 0; level < levelsWon; ++level) {
        const std::string mLevelId = ScoreManager::getIdFromMasterLevelIdx(level / kLevels);
        const std::string levelId = ScoreManager::getIdFromSubLevelIdx(level % kLevels);
        // The entry comes into being with its first level, and later levels of the same group set
        // the same id again.
        record.mLevelsScore[mLevelId].mLevelId = mLevelId;
        record.mLevelsScore[mLevelId].levelsScore[levelId] = {
            .levelId = levelId, .mLevelId = mLevelId, .totalScore = scoreEach, .stars = kStarsEach, .isComplete = true};
    }
    return record;
}

}  // namespace support
