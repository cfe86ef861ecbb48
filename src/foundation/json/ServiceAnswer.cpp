/*
 * Parses the body only once the response is ok, and gives nothing when either check fails.
 */
#include "foundation/json/ServiceAnswer.h"

#include "engine/net/HttpClient.h"

namespace QmApp::Services {

std::optional<CSJsonDictionary> readServiceAnswer(const engine::HttpResponse& response) {
    CSJsonDictionary answer;
    if (!response.ok() || !answer.initWithAnswer(response.body)) return std::nullopt;
    return answer;
}

}  // namespace QmApp::Services
