#include "engine/net/HttpClient.h"

#include <strings.h>

#include "engine/core/Forever.h"
#include "engine/core/Log.h"
#include "engine/net/HttpWorker.h"

namespace engine {

bool isWebAddress(std::string_view url) {
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (url.size() > scheme.size() && strncasecmp(url.data(), scheme.data(), scheme.size()) == 0) {
            // libcurl would take the first folder of "http:///path" for the host.
            return std::string_view("/?#:").find(url[scheme.size()]) == std::string_view::npos;
        }
    }
    return false;
}

HttpClient& HttpClient::get() {
    static Forever<HttpClient> instance;
    return *instance;
}

HttpClient::HttpClient() : worker_(std::make_unique<HttpWorker>()) {}

HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request, Completion completion) {
    if (diversion_) return diversion_(std::move(request), std::move(completion));
    completions_[++lastId_] = std::move(completion);
    worker_->submit({lastId_, std::move(request), connectTimeout_, readTimeout_});
}

void HttpClient::deliverResponses() {
    if (idle()) return;
    for (const auto& [id, response] : worker_->takeResults()) {
        if (!response.finished) logDebug("HTTP request %s failed: %s", response.tag.c_str(), response.error.c_str());
        const auto entry = completions_.extract(id);
        if (entry.mapped()) entry.mapped()(response);
    }
}

void HttpClient::waitForResponse() {
    if (!idle()) worker_->waitForResults();
}

}  // namespace engine
