#pragma once

#include <set>
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Texture;
}

namespace QmApp::Social {

/// Keeps profile pictures as files, by user id.
class PhotoLoader : public engine::Object {
public:
    static PhotoLoader& getInstance();
    PhotoLoader();

    /// The default picture when the user's own is missing or damaged.
    engine::Texture* loadTexture(const std::string& id) const;
    bool isPhotoExist(const std::string& id) const;
    /// Raises `PhotoLoaderLoadedNotification` once the picture is there. The size is in pixels.
    void download(const std::string& id, int size);

private:
    std::set<std::string> downloading_;
};

}  // namespace QmApp::Social
