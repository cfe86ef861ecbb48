#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/analytics/EventType.h"
#include "foundation/platform/ResolutionResource.h"
#include "support/EngineTest.h"

namespace support {

/// The device that the app is started on.
struct AppOptions {
    /// The set of images. Unless chosen it is the medium one or, with a `Jvm`, the one that the host asks for.
    std::optional<QmApp::Common::ResolutionResource> resources;
    std::string language = "en";
    /// In pixels; 1024 x 768 is the 4:3 screen.
    engine::Size frameSize{1366, 768};
    /// Addresses and keys by variable, such as {"TESSIVO_CLOUD_URL", server.url()}. The other services are offline,
    /// whatever the real environment says.
    std::map<std::string, std::string> environment;
    /// Written to the user-settings store before any service reads it.
    std::map<std::string, std::string> userSettings;
    std::uint32_t seed = 1;
};

/// What the app has asked of its platform so far, oldest first.
struct PlatformCalls {
    struct Event {
        QmApp::Common::EventType type;
        QmApp::Common::EventAttributes attributes;
    };

    /// The attributes of each analytics event of that type.
    std::vector<QmApp::Common::EventAttributes> eventsOf(QmApp::Common::EventType type) const;

    std::vector<Event> events;
    std::vector<std::string> openedUrls;
    std::vector<std::string> openedStoreUrls;
    std::vector<std::string> dialogs;
    std::vector<std::string> purchases;
};

/// The real app on the built assets, a temporary data directory and a fixed random seed.
///
/// Set `options`, then call `boot()` or `launch()`, once. There is no Java host unless the test makes a `Jvm` first.
class AppTest : public EngineTest {
protected:
    /// Starts every service and stays on an empty scene.
    void boot();
    /// Starts the app as a player does, and stops at the first frame of the splash scene.
    void launchToSplash();
    /// The same, and goes on to the first frame of the home page.
    void launch();

    /// Runs `part` to its end in a process of its own on the same data directory; its failures fail the test. The
    /// process ends abruptly, without going to the background. Call this before the test itself starts the app:
    ///
    ///     inOwnProcess([&] { boot(); winLevel(); });
    ///     boot();  // after a restart
    ///
    /// `part` can read the test's variables and reach its `LoopbackServer`, but what it changes stays with it.
    void inOwnProcess(const std::function<void()>& part);

    static const PlatformCalls& platformCalls();

    AppOptions options;

private:
    void startServices();

    bool started_ = false;
};

/// For tests that need no choices: the app has booted, on an empty scene, when the test begins.
class BootedAppTest : public AppTest {
protected:
    void SetUp() override { boot(); }
};

}  // namespace support
