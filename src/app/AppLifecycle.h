#pragma once

#include "engine/app/Application.h"
#include "foundation/platform/ResolutionResource.h"

/// The application object: what the game does at launch, on going to the background and on coming back.
class AppLifecycle : public engine::Application {
public:
    AppLifecycle();
    ~AppLifecycle() override;

    bool onLaunch() override { return InitializeApp(); }
    void onBackground() override;
    void onForeground() override;

    /// Chooses the images and sounds for this screen, and sets the scale and the frame rate.
    static bool InitViewPortAndResDirs();

private:
    static bool InitializeApp();
    static bool NavigateToLandingPage();
    static QmApp::Common::ResolutionResource getResourceInfoForPlatform();
    static void registerAppLaunchEvent();

    /// The stores open on first use and a missing setting reads as its default, so there is nothing to prepare.
    static bool InitKVStoreDefaults() { return true; }
    static void LocalDBInit() {}
};
