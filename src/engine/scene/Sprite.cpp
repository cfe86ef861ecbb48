/*
 * Keeps texture, shown part and content size in step through the setters, and works out the
 * texture coordinates when drawing.
 */
#include "engine/scene/Sprite.h"

#include "engine/draw/Canvas.h"

namespace engine {

Sprite* Sprite::create(const std::string& path) { return create(TextureCache::get().load(path)); }

Sprite* Sprite::create(Texture* texture) {
    Sprite* sprite = create();
    sprite->setTexture(texture);
    return sprite;
}

Sprite::Sprite() { setAnchor(kAnchorCentre); }

void Sprite::setTexture(const std::string& path) { setTexture(TextureCache::get().load(path)); }

void Sprite::setTexture(Texture* texture) {
    texture_ = texture;
    // With null the size is zero, so nothing is drawn until `setTextureRect` gives one.
    setTextureRect({{}, texture ? texture->size() : Size{}});
}

void Sprite::setTextureRect(Rect rect) {
    textureRect_ = rect;
    setContentSize(rect.size);
}

void Sprite::draw(Canvas& canvas) {
    if (textureRect_.area() <= 0) return;
    Rect uv{0, 0, 1, 1};
    if (texture_) {
        const Size whole = texture_->size();
        // Points become shares: 16 to 48 of a 64-point width is 0.25 to 0.75.
        uv = Transform{1 / whole.width, 0, 0, 1 / whole.height, 0, 0}.apply(textureRect_);
    }
    // Flipped, that part starts at 0.75 with width -0.5.
    if (flippedX_) uv = {uv.maxX(), uv.minY(), -uv.size.width, uv.size.height};
    canvas.drawRect({{}, textureRect_.size}, texture_, uv);
}

}  // namespace engine
