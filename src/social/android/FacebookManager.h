#pragma once

#include "social/FacebookManagerBase.h"

namespace QmApp::Social {

/// The social manager of the Android build.
class FacebookManager : public FacebookManagerBase {
public:
    static FacebookManager& getInstance();

    /// Starts the host's session, then restores the stored one.
    bool startSession() override;
};

}  // namespace QmApp::Social
