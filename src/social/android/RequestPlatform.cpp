/*
 * Turns a graph request into an HTTP request, sends it and reports the outcome to the request's
 * `complete`. `execute` builds the URL and body through `toHttp`, and the client's answer arrives
 * later in `onHttpRequestCompleted`, which calls `complete` once on either path.
 */
#include "social/android/RequestPlatform.h"

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "foundation/config/ConfigurationBase.h"
#include "foundation/json/ServiceAnswer.h"
#include "foundation/services/AppManager.h"
#include "foundation/util/Text.h"
#include "social/data/JsonUtils.h"
#include "social/data/StringUtils.h"
#include "social/session/Session.h"

using engine::logDebug;
using QmApp::Common::Utilities::urlencode;

namespace QmApp::Social {
namespace {

/// A list or a map travels as JSON.
std::string encodeParameters(const engine::ValueMap& params) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : params) {
        const std::string text = value.isContainer() ? JsonUtils::toJsonString(value) : value.asString();
        pairs.push_back(urlencode(name) + "=" + urlencode(text));
    }
    return StringUtils::join(pairs, "&");
}

engine::HttpRequest toHttp(const Request& request) {
    engine::HttpRequest http{.headers = {"Accept: application/json"}, .tag = "Graph"};
    const std::string root = RequestPlatform::baseUri();
    if (root.empty()) return http;

    const Session* session = Session::getActiveSession();
    // The query begins here even without a session, when the token is empty. That is why
    // parameters can later be added with "&": path "me" with limit=5 ends in
    // "me?access_token=...&limit=5".
    http.url = root + request.getGraphPath() + "?access_token=" + (session ? urlencode(session->getAccessToken()) : "");
    const std::string parameters = encodeParameters(request.getParams());
    if (request.getMethod() == Request::Method::POST) {
        http.method = engine::HttpMethod::Post;
        // A POST carries its parameters in the body; other methods put them in the URL.
        http.body = parameters;
    } else {
        if (request.getMethod() == Request::Method::DELETE) http.method = engine::HttpMethod::Delete;
        if (!parameters.empty()) http.url += "&" + parameters;
    }
    return http;
}

}  // namespace

std::string RequestPlatform::baseUri() {
    const std::string root = Services::AppManager::config().getGraphUrl();
    // Adds the slash only where it is missing, because `toHttp` appends the path directly. An
    // empty root stays empty so that `toHttp` can recognise it.
    return root.empty() || root.ends_with('/') ? root : root + '/';
}

void RequestPlatform::execute(Request& request) {
    logDebug("androidlog RequestPlatform::request callback [%s]", "in");
    // The captured reference keeps the request alive until the response arrives, even if the
    // caller lets go of it.
    engine::HttpClient::get().send(toHttp(request), [held = engine::Ref(&request)](const auto& response) {
        onHttpRequestCompleted(response, *held);
    });
    logDebug("androidlog RequestPlatform::request callback [%s]", "out");
}

void RequestPlatform::onHttpRequestCompleted(const engine::HttpResponse& response, Request& request) {
    logDebug("androidlog RequestPlatform::onHttpRequestCompleted callback [%s]", "in");
    if (!response.finished) {
        logDebug("androidlog RequestPlatform::onHttpRequestCompleted callback [%s]", "out");
        return request.complete(kFailed, {});
    }
    logDebug("androidlog RequestPlatform::onHttpRequestCompleted success [%s]", "in");
    // A refusal still hands over its error object, for the caller to read.
    bool isJson = false;
    engine::Value answer = JsonUtils::parse(response.body, &isJson);
    // Success needs both an accepted response and a body that parsed as JSON. The parsed value is
    // moved out in either case.
    request.complete(Services::isServiceAnswer(response) && isJson ? kNoError : kFailed, std::move(answer));
}

}  // namespace QmApp::Social
