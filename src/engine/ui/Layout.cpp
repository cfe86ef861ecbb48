#include "engine/ui/Layout.h"

#include "engine/draw/Canvas.h"

namespace engine::ui {

Layout::Layout(Size size, Arrangement arrangement) : arrangement_(arrangement) { Node::setContentSize(size); }

void Layout::setBackgroundColor(Color color) {
    setColor(color);
    hasBackground_ = true;
}

void Layout::addChild(Node* child, int z) {
    Node::addChild(child, z);
    if (child && arrangement_ != Arrangement::Absolute) place(*child);
}

void Layout::place(Node& child) {
    const auto* widget = dynamic_cast<const Widget*>(&child);
    const Margin margin = widget ? widget->margin() : Margin{};
    const Rect box = child.boundingBox();
    Vec2 corner{margin.left, height() - margin.top - box.size.height};
    if (arrangement_ == Arrangement::Vertical) {
        corner.y -= used_;
        used_ += margin.top + box.size.height + margin.bottom;
    } else if (arrangement_ == Arrangement::Horizontal) {
        corner.x += used_;
        used_ += margin.left + box.size.width + margin.right;
    } else {
        corner = contentSize().centre() - box.size.centre();
    }
    child.setPosition(child.position() + corner - box.origin);
}

void Layout::draw(Canvas& canvas) {
    if (hasBackground_) canvas.drawRect({{}, contentSize()}, nullptr);
}

}  // namespace engine::ui
