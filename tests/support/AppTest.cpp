/*
 * Starts the real app in a test process and records what it asks of its platform. `startServices`
 * is the common base: it sets environment, seed, language and stored settings, runs the native
 * entry and then puts the watched instances in place. `boot` and `launchToSplash` build on it, and
 * `launch` continues from the splash scene. `inOwnProcess` forks a child for a part that must run
 * before the test's own start.
 */
#include "support/AppTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <thread>

#include "app/AppLifecycle.h"
#include "app/Entry.h"
#include "app/PlatformInterop.h"
#include "engine/app/View.h"
#include "engine/core/Forever.h"
#include "engine/jni/Jni.h"
#include "foundation/android/DeviceInfo.h"
#include "foundation/config/Configuration.h"
#include "foundation/resources/AudioManager.h"
#include "foundation/services/AppManager.h"
#include "foundation/storage/DataStore.h"
#include "foundation/util/Random.h"

namespace support {
namespace {

using namespace QmApp::Common;
using engine::Director;
using QmApp::Services::AppManager;

// A variable missing from this list would keep its value from the real environment, and the app
// under test would see it.
constexpr const char* kSettingVariables[] = {
    "TESSIVO_CLOUD_URL",   "TESSIVO_CLOUD_APP_ID",   "TESSIVO_CLOUD_REST_KEY", "TESSIVO_GRAPH_URL",
    "TESSIVO_PICTURE_URL", "TESSIVO_ANALYTICS_HOST", "TESSIVO_PROMO_URL",      "TESSIVO_PANORAMA_HOST",
};

bool hasHost() { return engine::jni::javaVm() != nullptr; }

/// The real interop, with a record of what passes through it.
class WatchedPlatform : public PlatformInterop {
public:
    // The test's own choice wins, then the host's answer, and without a host it is the medium set.
    ResolutionResource getResourceInfo() override {
        return resources.value_or(hasHost() ? PlatformInterop::getResourceInfo() : kMediumResource);
    }
    bool ShowDialog(const std::string& name) override {
        calls.dialogs.push_back(name);
        return PlatformInterop::ShowDialog(name);
    }
    bool openUrl(const std::string& url) override {
        calls.openedUrls.push_back(url);
        return PlatformInterop::openUrl(url);
    }
    bool openStoreUrl(const std::string& url) override {
        calls.openedStoreUrls.push_back(url);
        return PlatformInterop::openStoreUrl(url);
    }
    void buyInAppConsumableProduct(const std::string& productId) override {
        calls.purchases.push_back(productId);
        PlatformInterop::buyInAppConsumableProduct(productId);
    }
    void logGoogleAnalyticsEvent(EventType type, const EventAttributes& attributes) override {
        calls.events.push_back({type, attributes});
        PlatformInterop::logGoogleAnalyticsEvent(type, attributes);
    }

    std::optional<ResolutionResource> resources;
    PlatformCalls calls;
};

/// Names the language that a host would.
class HostlessDevice : public DeviceInfo {
public:
    std::string getLang() const override { return DeviceInfoBase::getLang(); }
};

WatchedPlatform& watchedPlatform() {
    static engine::Forever<WatchedPlatform> platform;
    return *platform;
}

/// The other threads' counts of switches, when every one of them sleeps.
std::optional<std::map<std::string, std::string>> switchesOfSleepingThreads() {
    std::map<std::string, std::string> switches;
    for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task")) {
        // The calling thread is running while it looks, so counting it would make the answer
        // always empty.
        if (thread.path().filename() == std::to_string(gettid())) continue;
        std::ifstream status(thread.path() / "status");
        std::string& counts = switches[thread.path().filename()];
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("State:") && line.find("S (sleeping)") == std::string::npos) return std::nullopt;
            // This matches the voluntary and the involuntary count. A thread that woke and fell
            // asleep again between two looks shows the same state but a higher count.
            if (line.find("ctxt_switches:") != std::string::npos) counts += line;
        }
    }
    return switches;
}

/// Waits until no other thread runs, nor has run for a moment: one that woke between two looks, say to close a
/// connection, may have held a lock of the allocator while it did. A thread that wakes often enough to keep that
/// moment from coming is waited for only until it sleeps.
void waitForOtherThreadsToSleep() {
    constexpr int kQuietLooks = 20;
    constexpr int kMostLooks = 5000;
    auto before = switchesOfSleepingThreads();
    // Twenty equal looks in a row are needed; a change after fifteen starts the count again. Past
    // the limit the loop ends as soon as the latest look found all the others asleep.
    for (int quiet = 0, looks = 0; quiet < kQuietLooks && !(looks > kMostLooks && before); ++looks) {
        std::this_thread::yield();
        auto now = switchesOfSleepingThreads();
        // Two empty results compare equal, so without the first condition threads that keep
        // running would pass for quiet.
        quiet = now && now == before ? quiet + 1 : 0;
        before = std::move(now);
    }
}

}  // namespace

std::vector<EventAttributes> PlatformCalls::eventsOf(EventType type) const {
    std::vector<EventAttributes> found;
    for (const Event& event : events) {
        if (event.type == type) found.push_back(event.attributes);
    }
    return found;
}

void AppTest::startServices() {
    // The exchange sets the flag with the first start, and `inOwnProcess` reads it. A start inside
    // a forked child sets just the child's copy, so the test can still start the app afterwards.
    ASSERT_FALSE(std::exchange(started_, true)) << "the app starts once in a process";
    // Everything is blanked first and the test's values follow, so those survive.
    for (const char* variable : kSettingVariables) setenv(variable, "", 1);
    for (const auto& [variable, value] : options.environment) setenv(variable.c_str(), value.c_str(), 1);
    Utilities::fixRandomSeed(options.seed);
    engine::Application::setLanguage(options.language);
    engine::View::get().setFrameSize(options.frameSize);

    AppManager& services = AppManager::get();
    // The settings are written before the native entry runs, so device info and configuration are
    // installed here by hand first.
    if (!options.userSettings.empty()) {
        services.setDeviceInfoInstance(&DeviceInfo::getInstance());
        services.setConfigInstance(&Configuration::getInstance());
        for (const auto& [key, value] : options.userSettings) AppManager::userSettings().setKey(key, value);
    }
    QmApp::nativeEntry(engine::jni::currentEnv(), nullptr);

    // These replacements come after the native entry, so that they are the instances that stay.
    watchedPlatform().resources = options.resources;
    services.setPlatformInteropInstance(&watchedPlatform());
    static engine::Forever<HostlessDevice> hostlessDevice;
    if (!hasHost()) services.setDeviceInfoInstance(&*hostlessDevice);
}

void AppTest::boot() {
    startServices();
    AppLifecycle::InitViewPortAndResDirs();
    if (auto* social = AppManager::get().getFacebookManagerInstance()) {
        social->startSession();
        social->registerEvents(scene());
    }
    QmApp::Services::AudioManager::getInstance().initMusicSettings();
}

void AppTest::launchToSplash() {
    // The app's launch opens scenes of its own, so the ones already there are closed first.
    Director::get().closeScenes();
    startServices();
    ASSERT_TRUE(engine::Application::current()->onLaunch());
    stepFrame();
}

void AppTest::launch() {
    launchToSplash();
    // The loaded flag alone is not enough: a scene may still be waiting to take over, and the test
    // would begin on the old one.
    ASSERT_TRUE(advanceUntil([] { return AppManager::get().isFirstPageLoaded() && !Director::get().nextScene(); }, 1))
        << "the home page did not open";
}

void AppTest::inOwnProcess(const std::function<void()>& part) {
    ASSERT_FALSE(started_ || hasHost()) << "a process that has started the app or its host cannot be forked";
    // A lock that another thread held at the fork would stay locked in the child.
    waitForOtherThreadsToSleep();
    // The child gets a copy of all unwritten output, which would otherwise be printed twice.
    std::fflush(nullptr);

    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // An exception must not leave this block, or the child would go on running the parent's
        // tests.
        EXPECT_NO_THROW(part());
        EXPECT_THAT(takeErrors(), testing::IsEmpty()) << "errors in the log";
        // `_exit` skips destructors and exit handlers, and with them the usual flush, so the
        // child's messages are written out by hand.
        std::fflush(nullptr);
        _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    int status = -1;
    waitpid(child, &status, 0);
    // Zero means a normal exit without failures. A child killed by a signal gives another value,
    // and if waiting fails the initial -1 remains.
    ASSERT_EQ(status, 0) << "the part in its own process failed";
}

const PlatformCalls& AppTest::platformCalls() { return watchedPlatform().calls; }

}  // namespace support
