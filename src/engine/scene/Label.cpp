/*
 * Lays text out whenever something that affects its size changes, but rasterises it only when it
 * is drawn. Setters either call layOut, which also updates the content size, or just drop texture_
 * when only the look changes. draw then rebuilds the missing textures, places them within the
 * content rectangle and snaps text at rest to whole pixels.
 */
#include "engine/scene/Label.h"

#include <cmath>

#include "engine/app/View.h"
#include "engine/draw/Canvas.h"

namespace engine {
namespace {

/// The shift, in the node's space, that puts `corner` on a whole pixel; none unless a texel covers exactly one pixel.
Vec2 shiftToPixelGrid(Vec2 corner, const Transform& toPixels, float pixelsPerPoint) {
    constexpr float kSameScale = 0.002f;
    // A turned or rescaled text is resampled anyway, so snapping is skipped. Otherwise, at 2
    // pixels per point, a corner at pixel 10.3 rounds to 10, which gives a shift of -0.15 points.
    if (toPixels.b != 0 || std::abs(toPixels.a - pixelsPerPoint) > kSameScale) return {};
    const Vec2 pixel = toPixels.apply(corner);
    return toPixels.inverse().apply(Vec2{std::round(pixel.x), std::round(pixel.y)}) - corner;
}

}  // namespace

Label::Label(std::string text, Font font, Size dimensions) : text_(std::move(text)) {
    style_.font = std::move(font);
    style_.dimensions = dimensions;
    setAnchor(kAnchorCentre);
    layOut();
}

Label::~Label() = default;

void Label::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    layOut();
}

void Label::setFont(Font font) {
    style_.font = std::move(font);
    layOut();
}

void Label::setDimensions(Size dimensions) {
    style_.dimensions = dimensions;
    layOut();
}

void Label::setMaxWidth(float width) {
    style_.maxWidth = width;
    layOut();
}

void Label::setAlignment(TextAlign across, TextAlignY down) {
    style_.align = across;
    style_.alignY = down;
    // The lines and their size stay as they are, so no new layout is needed. Dropping this texture
    // is enough, as draw rebuilds the colour texture along with it.
    texture_.reset();
}

void Label::setOutline(Color color, float width) {
    style_.outlineColor = color;
    style_.outlineWidth = width;
    texture_.reset();
}

void Label::setKeptEnd(KeptEnd kept) {
    keptEnd_ = kept;
    layOut();
}

void Label::setSmallestFontSize(float size) {
    smallestFontSize_ = size;
    layOut();
}

void Label::layOut() {
    layout_ = layOutFitted(text_, style_, View::get().pixelsPerPoint(), keptEnd_, smallestFontSize_);
    const Size box = style_.dimensions;
    // Each side is chosen by itself: dimensions of 200 by 0 around a text of 150 by 24 give a
    // content size of 200 by 24.
    setContentSize({box.width > 0 ? box.width : layout_.size.width, box.height > 0 ? box.height : layout_.size.height});
    texture_.reset();
}

void Label::draw(Canvas& canvas) {
    if (layout_.size.width <= 0) return;
    const Size spare{width() - layout_.size.width, height() - layout_.size.height};
    // Since y counts upwards, the vertical share is turned round: with 10 points to spare, a share
    // of 0 puts the block 10 points up, at the top.
    const Rect block{{spare.width * shareBefore(style_.align), spare.height * (1 - shareBefore(style_.alignY))},
                     layout_.size};
    if (!canvas.shows(block)) return;

    const float pixelsPerPoint = View::get().pixelsPerPoint();
    if (!texture_ || texturePixelsPerPoint_ != pixelsPerPoint) {
        texture_ = Texture::create(rasteriseText(layout_, style_, pixelsPerPoint));
        Image colours = rasteriseColourGlyphs(layout_, style_, pixelsPerPoint);
        colourTexture_ = colours.width > 0 ? Texture::create(std::move(colours)) : nullptr;
        texturePixelsPerPoint_ = pixelsPerPoint;
    }
    const Size size = Size{texture_->pixelWidth(), texture_->pixelHeight()} / pixelsPerPoint;
    // The texture may differ in size from the laid-out block, so the two are matched by their
    // centres.
    Vec2 corner = block.centre() - size.centre();

    // Text at rest is sharpest on the pixel grid; text on the move would judder there.
    const Vec2 drawnAt = canvas.transform().apply(Vec2{});
    // Only a text drawn in the frame just before, at another place, counts as moving. A first
    // draw, or one after a gap, snaps to the grid.
    const bool moving = lastDrawnFrame_ != 0 && lastDrawnFrame_ + 1 == canvas.frame() && drawnAt != lastDrawnAt_;
    if (!moving) corner += shiftToPixelGrid(corner, canvas.transform(), pixelsPerPoint);
    lastDrawnAt_ = drawnAt;
    lastDrawnFrame_ = canvas.frame();
    canvas.drawRect({corner, size}, texture_);
    if (colourTexture_) canvas.drawRectInOwnColours({corner, size}, colourTexture_);
}

}  // namespace engine
