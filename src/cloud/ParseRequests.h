#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/HttpClient.h"
#include "foundation/json/CSJsonDictionary.h"

/// The wire format of the score backend: addresses, headers, constraints and answers.
namespace QmApp::Cloud {

using Completion = engine::HttpClient::Completion;
using TextMap = std::map<std::string, std::string>;

std::string GameScoreApi();
std::string UserApi();

/// The parameters go out in key order and as they are, so a value must be encoded already.
void requestGet(const std::string& url, const TextMap& parameters, Completion completion);
void requestUpdate(const std::string& url, engine::HttpMethod method, const std::string& body, Completion completion);
void requestDelete(const std::string& url, Completion completion);

std::string getJsonStringFromMap(const TextMap& map);
/// The encoded "where" parameter for one player's record.
std::string getWhereConstraintValue(const std::string& userId, const std::string& dataKey);
/// The encoded "where" parameter for the records whose field has one of the values.
std::string getInConstraintValue(const std::string& field, const std::vector<std::string>& values);

/// The backend's own answer: a 2xx status and a JSON object that is no error object, its text read as the backend
/// reads text.
std::optional<Services::CSJsonDictionary> readBackendAnswer(const engine::HttpResponse& response);
/// A real answer to a query: the backend's own answer with a "results" array.
std::optional<Services::CSJsonDictionary> readQueryAnswer(const engine::HttpResponse& response);
/// Whether the text can be an id or a time that the backend gave: printable ASCII, and not empty.
bool isBackendToken(std::string_view text);
/// "" when there is none.
std::string getFirstResultFromServerQueryResults(const std::string& body);
/// Each key with its top-level string member, or ""; an empty map for an empty text.
TextMap getShallowJsonProperties(const std::string& json, const std::vector<std::string>& keys);

}  // namespace QmApp::Cloud
