/*
 * Reacts to launch, background and foreground by driving the director, the audio, the analytics
 * and the settings through their shared instances. Launch sets up paths and scale before it opens
 * the splash screen, since that screen is laid out with them. The object holds no data of its own,
 * but AppManager must know the platform interop before one is constructed.
 */
#include "app/AppLifecycle.h"

#include "engine/app/Director.h"
#include "engine/app/View.h"
#include "engine/storage/Files.h"
#include "foundation/analytics/Instrumentation.h"
#include "foundation/navigation/Navigator.h"
#include "foundation/platform/PlatformInteropBase.h"
#include "foundation/resources/AudioManager.h"
#include "foundation/services/AppManager.h"
#include "foundation/storage/DataStore.h"
#include "foundation/util/AppProfiler.h"
#include "foundation/util/Geometry.h"
#include "foundation/util/Numbers.h"
#include "foundation/util/Random.h"

namespace {

using namespace QmApp::Common;
using namespace QmApp::Services;

constexpr char kAppContext[] = "appprotocol://";
// The 1.0 makes this a floating-point division; 1 / 60 would give 0.
constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kMillisPerSecond = 1000;

}  // namespace

AppLifecycle::AppLifecycle() {
    AppProfiler::getInstance().markS("AppInit");
    AppManager::platform().InitializePlatformSpecifics();
}

// Pairs with InitializePlatformSpecifics in the constructor, so the platform interop must still be
// registered when the object goes.
AppLifecycle::~AppLifecycle() { AppManager::platform().CleanupPlatformSpecifics(); }

void AppLifecycle::onBackground() {
    engine::Director::get().stopAnimation();
    AudioManager::getInstance().pauseAllAudio();
    // Logged before storeDataToDisk, so that the suspend event is part of what is written.
    Instrumentation::getInstance().logEventWithContext(EventType::Suspend, kAppContext);
    Instrumentation::getInstance().storeDataToDisk();
    // This may be the last chance for progress that a full disk kept from being saved.
    AppManager::userSettings().saveUnsaved();
}

void AppLifecycle::onForeground() {
    engine::Director::get().startAnimation();
    AudioManager::getInstance().initMusicSettings();
}

bool AppLifecycle::InitializeApp() {
    // Runs before the launch event is logged, so the stored events are back by the time a new one
    // joins them.
    Instrumentation::getInstance().restoreDataFromDisk();
    registerAppLaunchEvent();
    InitViewPortAndResDirs();
    InitKVStoreDefaults();
    // The social manager is optional here: without one, launch goes on and no session starts.
    if (auto* social = AppManager::get().getFacebookManagerInstance()) social->startSession();
    NavigateToLandingPage();
    AudioManager::getInstance().initMusicSettings();
    return true;
}

bool AppLifecycle::InitViewPortAndResDirs() {
    const ResolutionResource resources = getResourceInfoForPlatform();
    engine::Files::get().setSearchPaths({"fonts", "audioxlf", "json", "language", "ads",
                                         AppManager::platform().getAudioResourceDir(),
                                         std::string{resources.directory}});
    engine::View::get().setDesignSize(Utilities::kDesignSize);
    engine::View::get().setContentScale(Utilities::getScaleF(Utilities::kDesignSize, resources.size));
    engine::Director::get().setAnimationInterval(kFrameSeconds);
    // Dividing by 1000 drops the fine part of the tick count: ticks 12345 give the seed 12, and so
    // do ticks 12999. This replaces the seed that AppInit set.
    Utilities::seedRandom(static_cast<std::uint32_t>(Utilities::getTicks() / kMillisPerSecond));
    return true;
}

bool AppLifecycle::NavigateToLandingPage() {
    Navigator::navigateToSplashScreen();
    return true;
}

ResolutionResource AppLifecycle::getResourceInfoForPlatform() { return AppManager::platform().getResourceInfo(); }

void AppLifecycle::registerAppLaunchEvent() {
    Instrumentation::getInstance().logEventWithContext(EventType::Launch, kAppContext);
}
