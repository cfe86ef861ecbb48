#include "social/images/NwSprite.h"

#include <algorithm>
#include <set>

#include "engine/core/Forever.h"
#include "engine/input/Events.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Sprite.h"
#include "foundation/util/Identity.h"
#include "foundation/util/Text.h"
#include "social/data/FileUtils.h"
#include "social/images/ImageFiles.h"

namespace QmApp::Common {
namespace {

constexpr size_t kMostDownloads = 10;
constexpr float kRetrySeconds = 2;

/// One entry for each running download; two sprites may fetch the same address.
engine::Forever<std::multiset<std::string>> _dowloadingsUri;

std::string shortIdOf(const std::string& uri) { return std::to_string(Utilities::murmurHash(uri)); }

std::string localPathOf(const std::string& uri) {
    return Social::FileUtils::getDocumentPath(
        Utilities::format("{0}/{1}.png", NwSprite::CACHED_IMAGES_FOLDER_NAME, shortIdOf(uri)));
}

}  // namespace

NwSprite* NwSprite::create(std::string uri, int width, int height) {
    return engine::make<NwSprite>(std::move(uri), width, height);
}

NwSprite::NwSprite(std::string uri, int width, int height) : eventName_(Utilities::guid()), uri_(std::move(uri)) {
    setContentSize({static_cast<float>(width), static_cast<float>(height)});
    setAnchor({0.5f, 0.5f});
    Social::FileUtils::createDirectory(CACHED_IMAGES_FOLDER_NAME);
    download();
}

std::string NwSprite::getShortId() const { return shortIdOf(uri_); }

std::string NwSprite::getLocalUri() const { return localPathOf(uri_); }

std::string NwSprite::getLocalDir() { return Social::FileUtils::getDocumentPath(CACHED_IMAGES_FOLDER_NAME); }

const std::string& NwSprite::getNotificationEventName() { return eventName_ = Utilities::guid(); }

void NwSprite::download() {
    if (loadTexture()) return;
    if (_dowloadingsUri->size() >= kMostDownloads) {
        return scheduleOnce(getShortId(), kRetrySeconds, [this] { download(); });
    }
    _dowloadingsUri->insert(uri_);
    engine::HttpClient::get().send({.url = uri_, .tag = "Image", .followRedirects = true},
                                   [sprite = engine::Weak(this), uri = uri_](const engine::HttpResponse& response) {
                                       httpCallback(response, sprite.lock(), uri);
                                   });
}

bool NwSprite::loadTexture() {
    const auto image = Social::ImageFiles::read(getLocalUri());
    if (image) showImage(*image);
    return image.has_value();
}

// The sprite is null when it has gone meanwhile; the slot is freed and the image kept all the same.
void NwSprite::httpCallback(const engine::HttpResponse& response, NwSprite* sprite, const std::string& uri) {
    _dowloadingsUri->erase(_dowloadingsUri->find(uri));
    const auto image = Social::ImageFiles::store(response, localPathOf(uri));
    if (!image || !sprite) return;
    engine::Events::get().raise(std::string(sprite->eventName_), NwSpriteEvent{uri});
    sprite->showImage(*image);
}

void NwSprite::showImage(const engine::Image& image) {
    if (picture_) picture_->removeFromParent();
    picture_ = engine::Sprite::create(image);
    picture_->setPosition({width() / 2, height() / 2});
    picture_->setScale(std::min(width() / picture_->width(), height() / picture_->height()));
    addChild(picture_);
}

}  // namespace QmApp::Common
