#pragma once

#include "foundation/platform/SocialPlatform.h"

namespace QmApp::Social {

/// The session of a platform that has no social login.
class SessionPlatformBase : public SessionImpl {
public:
    void open(bool, const Permissions&, DefaultAudience, LoginBehavior) override {}
    void close() override {}
    void requestReadPermissions(const Permissions&) override {}
    void requestPublishPermissions(const Permissions&) override {}
    void start() override {}
};

}  // namespace QmApp::Social
