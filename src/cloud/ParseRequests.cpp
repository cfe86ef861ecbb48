/*
 * Builds the backend's addresses, headers and encoded constraints, sends the requests, and
 * separates usable answers from failures. The three request functions all end in send(), which
 * adds the same headers and hands the completion on to the HTTP client. A query carries an encoded
 * constraint as one of its parameters, and its response is then judged by readQueryAnswer(), which
 * adds one test to those of readBackendAnswer(). Nothing here keeps state between calls.
 */
#include "cloud/ParseRequests.h"

#include <algorithm>

#include "foundation/config/ConfigurationBase.h"
#include "foundation/json/CSJsonDictionary.h"
#include "foundation/json/JsonWriter.h"
#include "foundation/json/ServiceAnswer.h"
#include "foundation/services/AppManager.h"
#include "foundation/util/Text.h"
#include "foundation/util/Url.h"

namespace QmApp::Cloud {
namespace {

using Common::Utilities::urlencode;
using Services::AppManager;
using Services::CSJsonDictionary;
using Services::JsonWriter;

constexpr char kResults[] = "results";

// The ids are read from the configuration anew for each request. GET and DELETE pass an empty
// body.
void send(engine::HttpMethod method, const std::string& url, const std::string& body, Completion completion) {
    const auto& config = AppManager::config();
    const std::vector<std::string> headers{
        "X-Parse-Application-Id: " + config.getCloudAppId(),
        "X-Parse-REST-API-Key: " + config.getCloudRestKey(),
        "X-Parse-Revocable-Session: 1",
        "Content-Type: application/json",
    };
    engine::HttpClient::get().send({method, url, headers, body}, std::move(completion));
}

}  // namespace

std::string GameScoreApi() { return AppManager::config().getCloudUrl() + "/1/classes/GameScore"; }

std::string UserApi() { return AppManager::config().getCloudUrl() + "/1/users"; }

void requestGet(const std::string& url, const TextMap& parameters, Completion completion) {
    Common::Url query{url};
    for (const auto& [name, value] : parameters) query.addParam(name, value);
    send(engine::HttpMethod::Get, query.getUri(), {}, std::move(completion));
}

void requestUpdate(const std::string& url, engine::HttpMethod method, const std::string& body, Completion completion) {
    send(method, url, body, std::move(completion));
}

void requestDelete(const std::string& url, Completion completion) {
    send(engine::HttpMethod::Delete, url, {}, std::move(completion));
}

std::string getJsonStringFromMap(const TextMap& map) { return CSJsonDictionary::serilizeMapToJsonString(map); }

// For user "u1" and key "score" the text before encoding is {"dataKey":"score","userId":"u1"}. It
// must be encoded here, because requestGet() adds its parameters as they are.
std::string getWhereConstraintValue(const std::string& userId, const std::string& dataKey) {
    return urlencode(getJsonStringFromMap({{"dataKey", dataKey}, {"userId", userId}}));
}

// For the field "userId" and the values "a" and "b" the text before encoding is
// {"userId":{"$in":["a","b"]}}.
std::string getInConstraintValue(const std::string& field, const std::vector<std::string>& values) {
    return urlencode(JsonWriter::writeCompact(
        [&](JsonWriter& json) { json.addObject(field, [&] { json.addStrings("$in", values); }); }));
}

std::optional<CSJsonDictionary> readBackendAnswer(const engine::HttpResponse& response) {
    auto answer = Services::readServiceAnswer(response);
    if (!answer || !answer->isObject() || answer->hasMember("error")) return std::nullopt;
    return answer;
}

std::optional<CSJsonDictionary> readQueryAnswer(const engine::HttpResponse& response) {
    auto answer = readBackendAnswer(response);
    if (!answer || !answer->hasArray(kResults)) return std::nullopt;
    return answer;
}

bool isBackendToken(std::string_view text) {
    // A byte above 127 is negative where char is signed and greater than '~' where it is not, so
    // it fails either way. A space passes; control characters do not.
    return !text.empty() && std::ranges::all_of(text, [](char byte) { return byte >= ' ' && byte <= '~'; });
}

std::string getFirstResultFromServerQueryResults(const std::string& body) {
    return CSJsonDictionary::getFirstResultJsonFromArrayJson(body, kResults);
}

TextMap getShallowJsonProperties(const std::string& json, const std::vector<std::string>& keys) {
    // No text gives no entries, while any other text gives an entry for every key, so a caller can
    // tell a missing record from a missing member.
    if (json.empty()) return {};
    CSJsonDictionary object;
    object.initWithDescription(json);
    TextMap properties;
    for (const std::string& key : keys) properties[key] = object.getItemStringValue(key);
    return properties;
}

}  // namespace QmApp::Cloud
