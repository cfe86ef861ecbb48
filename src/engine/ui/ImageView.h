#pragma once

#include "engine/ui/Widget.h"

namespace engine {
class Sprite;
}

namespace engine::ui {

/// A widget that shows an image, and takes its size.
class ImageView : public Widget {
public:
    static ImageView* create(const std::string& path = {}) { return make<ImageView>(path); }
    explicit ImageView(const std::string& path = {});

    const std::string& image() const { return path_; }
    /// An empty path changes nothing.
    void setImage(const std::string& path);

private:
    Sprite* sprite_;
    std::string path_;
};

}  // namespace engine::ui
