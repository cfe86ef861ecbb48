#include "foundation/scenes/SplashScene.h"

#include "engine/core/Forever.h"
#include "engine/draw/Texture.h"
#include "engine/scene/Sprite.h"
#include "foundation/config/ConfigurationBase.h"
#include "foundation/navigation/Navigator.h"
#include "foundation/resources/AssetStore.h"
#include "foundation/services/AppManager.h"
#include "foundation/util/Colors.h"

namespace QmApp::Scenes {
namespace {

using namespace Common;

struct HomePageWarmUp {
    std::function<void()> readAhead;
    std::function<void()> prepare;
};

HomePageWarmUp& homePageWarmUp() {
    static engine::Forever<HomePageWarmUp> warmUp;
    return *warmUp;
}

}  // namespace

SplashScene::SplashScene(const std::string& /*uri*/) {
    const ConfigurationBase& config = Services::AppManager::config();
    auto* ground = engine::ColorLayer::create(Utilities::parseHexColor(config.getSplashColor()));
    // Its pixels are decoded while the scene starts, and waited for by the first frame only.
    auto* picture = engine::Sprite::create(engine::TextureCache::get().loadInBackground(
        config.appName() == "Tessivo" ? AssetStore::Image_Splash_Screen_Core : AssetStore::Image_Splash_Screen));
    picture->setPosition(ground->contentSize().centre());
    ground->addChild(picture);
    addChild(ground);
    runAfter(kSeconds, [this] { disposeSplashScene(); });
    // The reading goes on while the first frame, which shows the splash, is drawn; the rest waits for the frame after.
    if (homePageWarmUp().readAhead) homePageWarmUp().readAhead();
    runAfter(0, [] {
        if (homePageWarmUp().prepare) homePageWarmUp().prepare();
    });
}

void SplashScene::setHomePageWarmUp(std::function<void()> readAhead, std::function<void()> prepare) {
    homePageWarmUp() = {std::move(readAhead), std::move(prepare)};
}

void SplashScene::disposeSplashScene() { Services::Navigator::navigateToHome(); }

}  // namespace QmApp::Scenes
