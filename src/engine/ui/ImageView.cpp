#include "engine/ui/ImageView.h"

#include "engine/scene/Sprite.h"

namespace engine::ui {

ImageView::ImageView(const std::string& path) : sprite_(Sprite::create()) {
    setAnchor(kAnchorCentre);
    sprite_->setAnchor({});
    addChild(sprite_, -1);
    setImage(path);
}

void ImageView::setImage(const std::string& path) {
    if (path.empty() || path == path_) return;
    path_ = path;
    sprite_->setTexture(path);
    setContentSize(sprite_->contentSize());
}

}  // namespace engine::ui
