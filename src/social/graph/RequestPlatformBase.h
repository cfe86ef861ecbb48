#pragma once

#include "social/CallbackTable.h"
#include "social/graph/Request.h"

namespace QmApp::Social {

/// The executor of a platform that cannot reach the Graph API.
class RequestPlatformBase : public RequestImpl, protected CallbackTable<RequestPlatformBase, Request::Callback> {
public:
    void execute(Request&) override {}
    static void onRequestComplete(std::int64_t /*requestCode*/, int /*error*/, const std::string& /*message*/,
                                  const std::string& /*result*/) {}
};

}  // namespace QmApp::Social
