#include "social/cache/PhotoLoader.h"

#include "engine/core/Forever.h"
#include "engine/draw/Texture.h"
#include "engine/input/Events.h"
#include "engine/net/HttpClient.h"
#include "foundation/config/ConfigurationBase.h"
#include "foundation/services/AppManager.h"
#include "foundation/util/Text.h"
#include "social/cache/Notifications.h"
#include "social/data/FileUtils.h"
#include "social/data/KeyPath.h"
#include "social/images/ImageFiles.h"

namespace Utilities = QmApp::Common::Utilities;

namespace QmApp::Social {
namespace {

const std::string kFolder = "facebook-images";
constexpr char kDefaultPicture[] = "fb-default.png";

/// Empty for an id that could lead out of the folder.
std::string photoPath(const std::string& id) {
    return isUsableId(id) ? FileUtils::getDocumentPath(kFolder + "/" + id + ".png") : "";
}

std::string photoUrl(const std::string& id, int size) {
    std::string endpoint = Services::AppManager::config().getPictureUrl();
    if (endpoint.empty()) return {};
    if (!endpoint.ends_with('/')) endpoint += '/';
    const std::string side = std::to_string(size);
    return endpoint + Utilities::urlencode(id) + "/picture?width=" + side + "&height=" + side;
}

}  // namespace

PhotoLoader& PhotoLoader::getInstance() {
    static engine::Forever<engine::Ref<PhotoLoader>> instance(engine::make<PhotoLoader>());
    return **instance;
}

PhotoLoader::PhotoLoader() { FileUtils::createDirectory(kFolder); }

engine::Texture* PhotoLoader::loadTexture(const std::string& id) const {
    auto image = ImageFiles::read(photoPath(id));
    return image ? engine::Texture::create(std::move(*image)) : engine::TextureCache::get().load(kDefaultPicture);
}

bool PhotoLoader::isPhotoExist(const std::string& id) const { return FileUtils::isFileExist(photoPath(id)); }

void PhotoLoader::download(const std::string& id, int size) {
    if (!isUsableId(id) || !downloading_.insert(id).second) return;
    const auto completion = [this](const engine::HttpResponse& response) {
        downloading_.erase(response.tag);
        if (ImageFiles::store(response, photoPath(response.tag))) {
            engine::Events::get().raise(PhotoLoaderLoadedNotification, PhotoLoaderEvent{response.tag});
        }
    };
    // A picture is public, and the endpoint answers with a redirect to where it is kept.
    engine::HttpClient::get().send({.url = photoUrl(id, size), .tag = id, .followRedirects = true},
                                   engine::whileAlive(this, completion));
}

}  // namespace QmApp::Social
