#pragma once

#include "social/graph/RequestPlatformBase.h"

namespace engine {
struct HttpResponse;
}

namespace QmApp::Social {

/// Runs graph requests over the engine's HTTP client.
class RequestPlatform : public RequestPlatformBase {
public:
    /// The Graph API's root, ending in "/"; empty when it is offline.
    static std::string baseUri();

    void execute(Request& request) override;

private:
    static void onHttpRequestCompleted(const engine::HttpResponse& response, Request& request);
};

}  // namespace QmApp::Social
