/*
 * Wires the app together: it hands the Android implementations to the service registries,
 * registers the screen factories and the parsers, and then makes the application object. All of it
 * runs inside the constructor, so the first getInstance() call does the work and later calls only
 * return the same object.
 */
#include "app/AppInit.h"

#include "ads/android/AdsLoader.h"
#include "app/PlatformInterop.h"
#include "engine/core/Forever.h"
#include "foundation/android/DeviceInfo.h"
#include "foundation/config/Configuration.h"
#include "foundation/data/DataController.h"
#include "foundation/navigation/BigFactory.h"
#include "foundation/services/AppManager.h"
#include "foundation/util/Numbers.h"
#include "foundation/util/Random.h"
#include "jigsaw/pages/JigsawFactory.h"
#include "jigsaw/progress/ScoreManager.h"
#include "social/android/FacebookManager.h"
#include "storyapp/StoryAppFactory.h"
#include "storyapp/StoryAppManager.h"
#include "storyapp/StoryAppProtocolHandler.h"
#include "templates/activities/ActivityParsers.h"
#include "templates/pages/PageParsers.h"

namespace QmApp::Common {

AppInit& AppInit::getInstance() {
    static engine::Forever<AppInit> instance;
    return *instance;
}

bool AppInit::Initialize() {
    // The cast keeps the low 32 bits of the tick count. AppLifecycle::InitViewPortAndResDirs seeds
    // again at launch, so this seed serves the random numbers drawn before then.
    Utilities::seedRandom(static_cast<std::uint32_t>(Utilities::getTicks()));

    // In this order: the configuration asks the device which platform's values to read.
    auto& services = Services::AppManager::get();
    services.setDeviceInfoInstance(&DeviceInfo::getInstance());
    services.setConfigInstance(&Configuration::getInstance());
    services.setPlatformInteropInstance(&PlatformInterop::getInstance());
    services.setFacebookManagerInstance(&Social::FacebookManager::getInstance());

    Services::StoryAppManager::get().setScoreManagerInstance(&JigsawCommon::ScoreManager::getInstance());

    StoryAppCommon::StoryAppFactory::registerWithBigFactory();
    JigsawCommon::JigsawFactory::registerWithBigFactory();
    StoryAppProtocolHandler::registerWithProtocolFactory();
    BigFactory::getInstance().registerWithCustomFactory(AdsLoader::kCreatorId, AdsLoader::injectCreateDependency);

    Services::registerActivityParsers(Services::DataController::getInstance());
    Services::registerPageParsers(Services::DataController::getInstance());

    // Has to come after setPlatformInteropInstance: the AppLifecycle constructor already calls
    // AppManager::platform() to initialize the platform.
    application_ = std::make_unique<AppLifecycle>();
    return true;
}

}  // namespace QmApp::Common
