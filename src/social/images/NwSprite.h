#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {
struct HttpResponse;
struct Image;
}  // namespace engine

namespace QmApp::Common {

/// The data of the event that a network sprite raises, under its own event name, when it has stored a download.
struct NwSpriteEvent {
    std::string uri;
};

/// Shows an image from the web, fitted into a box. Each image is fetched once and then read from a file. A download
/// that fails leaves the box empty.
class NwSprite : public engine::Node {
public:
    static constexpr char CACHED_IMAGES_FOLDER_NAME[] = "nw_cached_images";

    static NwSprite* create(std::string uri, int width, int height);
    NwSprite(std::string uri, int width, int height);

    const std::string& uri() const { return uri_; }
    /// Names the image's file.
    std::string getShortId() const;
    std::string getLocalUri() const;
    static std::string getLocalDir();
    /// Gives the sprite a new event name, and returns it.
    const std::string& getNotificationEventName();

    /// Shows the cached image, or fetches it as soon as fewer than ten downloads run.
    void download();
    /// False when there is no cached image.
    bool loadTexture();

private:
    static void httpCallback(const engine::HttpResponse& response, NwSprite* sprite, const std::string& uri);
    void showImage(const engine::Image& image);

    std::string eventName_;
    std::string uri_;
    engine::Weak<engine::Node> picture_;
};

}  // namespace QmApp::Common
