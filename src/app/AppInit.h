#pragma once

#include <memory>

#include "app/AppLifecycle.h"

namespace QmApp::Common {

/// Creates the services and registers them, and the factories of every screen.
class AppInit {
public:
    /// The first call does all of that.
    static AppInit& getInstance();
    AppInit() { Initialize(); }

    AppLifecycle& getApplication() const { return *application_; }

private:
    bool Initialize();

    std::unique_ptr<AppLifecycle> application_;
};

}  // namespace QmApp::Common
