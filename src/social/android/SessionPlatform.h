#pragma once

#include "social/session/SessionPlatformBase.h"

namespace QmApp::Social {

/// Logs in and out through the host's session class.
class SessionPlatform : public SessionPlatformBase {
public:
    /// The host reports its own session from inside this call.
    static void nativeSessionStart();

    void open(bool allowLoginUi, const Permissions& permissions, DefaultAudience audience,
              LoginBehavior behavior) override;
    void close() override;
};

}  // namespace QmApp::Social
