#pragma once

#include "engine/draw/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// Shows a texture, or a part of one. Without a texture it is a plain rectangle of its colour and texture rectangle.
class Sprite : public Node {
public:
    static Sprite* create() { return make<Sprite>(); }
    /// Never null: a missing or broken file logs an error and gives an empty sprite.
    static Sprite* create(const std::string& path);
    static Sprite* create(Texture* texture);
    static Sprite* create(const Image& image) { return create(Texture::create(image)); }
    Sprite();

    Texture* texture() const { return texture_; }
    /// Shows the whole image and takes its size.
    virtual void setTexture(const std::string& path);
    void setTexture(Texture* texture);
    /// The part shown, in points from the image's top-left corner. Setting it sets the content size too.
    Rect textureRect() const { return textureRect_; }
    void setTextureRect(Rect rect);
    bool isFlippedX() const { return flippedX_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }

protected:
    void draw(Canvas& canvas) override;

private:
    Ref<Texture> texture_;
    Rect textureRect_;
    bool flippedX_ = false;
};

}  // namespace engine
