/*
 * Gives layers their starting size and placing, and draws a colour layer as one untextured
 * rectangle.
 */
#include "engine/scene/Layer.h"

#include "engine/app/View.h"
#include "engine/draw/Canvas.h"

namespace engine {

Layer::Layer() {
    setContentSize(View::get().windowSize());
    setAnchor(kAnchorCentre);
    setPlacedByAnchor(false);
}

ColorLayer* ColorLayer::create(Color color, Size size) {
    ColorLayer* layer = create(color);
    layer->setContentSize(size);
    return layer;
}

ColorLayer::ColorLayer(Color color) {
    setColor(color);
    // Node's setColor makes the colour opaque, so its alpha has to be passed on separately.
    setOpacity(color.a);
}

void ColorLayer::draw(Canvas& canvas) { canvas.drawRect({{}, contentSize()}, nullptr); }

}  // namespace engine
