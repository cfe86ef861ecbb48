/*
 * Runs the map page's music and its video ad, and lists the images that the map draws. The ad is
 * created once the page has loaded, is watched through the global event hub, and is dropped at the
 * first status for it that is not "loaded". The weak videoAd_ field links these steps, and every
 * step copes with its being empty.
 */
#include "jigsaw/pages/JigsawMapLayer.h"

#include "ads/QmAd.h"
#include "foundation/config/ConfigurationBase.h"
#include "foundation/resources/AudioManager.h"
#include "foundation/services/AppManager.h"
#include "foundation/services/GlobalEventHub.h"
#include "foundation/util/AppProfiler.h"
#include "foundation/util/Random.h"
#include "storyapp/metadata/LevelHelper.h"
#include "storyapp/metadata/MapDecorator.h"

namespace QmApp::StoryAppCommon {

JigsawMapLayer::JigsawMapLayer(std::string uri) : StoryMapBaseLayer(kBackgroundTileCount), uri_(std::move(uri)) {}

void JigsawMapLayer::onEnter() {
    StoryMapBaseLayer::onEnter();
    Services::AudioManager::getInstance().playBackgroundMusicFromId("map_page_music");
}

void JigsawMapLayer::onPageLoaded() {
    StoryMapBaseLayer::onPageLoaded();
    loadVideoAdForDiamondExchange();
}

void JigsawMapLayer::loadVideoAdForDiamondExchange() {
    // The layer holds the ad as a child, while videoAd_ only points to it. The event registration
    // is handed to the ad, not kept in the layer.
    videoAd_ = Common::QmAd::create(Services::AppManager::config().getVideoAdGamepageId());
    addChild(videoAd_);
    videoAd_->addGlobalEventHandle(Common::GlobalEventHub::getInstance().registerEventType2(
        Common::AdStatusChanged, [this](int status, const std::string& adId) { onVideoAdEvent(status, adId); }));
}

void JigsawMapLayer::onVideoAdEvent(int status, const std::string& adId) {
    // The event names the ad that it concerns, so the ID is compared before anything is unloaded.
    // No other ad is loaded in its place.
    if (videoAd_ && adId == videoAd_->getAdId() && status != Common::kAdLoaded) unloadVideoAdForDiamondExchange();
}

void JigsawMapLayer::unloadVideoAdForDiamondExchange() {
    // The field is cleared before the ad is disposed of, so a status event raised meanwhile finds
    // no ad and cannot unload it twice.
    if (const auto ad = std::exchange(videoAd_, nullptr).lock()) {
        ad->dispose();
        ad->removeFromParent();
    }
}

void JigsawMapLayer::showStory(const std::string& storyId) {
    // The handler expects a touch, so the call passes itself off as one that has just ended.
    navigateToStoryCallback(this, TouchEventType::Ended, storyId);
}

std::vector<std::string> JigsawMapLayer::getMapPageImagesToCache() {
    const Common::ProfiledScope profiled{"JigsawHomePageLayer::cacheMapPageImages"};
    std::vector<std::string> images;
    for (int tile = 0; tile < kBackgroundTileCount; ++tile) images.push_back(backgroundTilePath(tile));
    for (const MapDecorativeMeta& decoration : MapDecorator::getInstance().getMapDecoratives().decorativeList) {
        images.push_back(decoration.imgUri);
    }
    // The active picture of a level is not listed, only the other two.
    for (const LevelInfo& level : LevelHelper::getInstance().getlevelInfo().levels) {
        images.push_back(level.inactiveSpriteUri);
        images.push_back(level.completedSpriteUri);
    }
    Common::Utilities::shuffle(images);
    return images;
}

}  // namespace QmApp::StoryAppCommon
