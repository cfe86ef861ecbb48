#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"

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

/// Whether this is a real answer to a query: a 2xx status and a "results" array.
bool isQueryAnswer(const engine::HttpResponse& response);
/// "" when there is none.
std::string getFirstResultFromServerQueryResults(const std::string& body);
/// Each key with its top-level string member, or ""; an empty map for an empty text.
TextMap getShallowJsonProperties(const std::string& json, const std::vector<std::string>& keys);

}  // namespace QmApp::Cloud
