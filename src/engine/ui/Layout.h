#pragma once

#include "engine/ui/Widget.h"

namespace engine::ui {

enum class Arrangement {
    Absolute,    ///< Children stay where they are put.
    Vertical,    ///< From the top down, along the left edge.
    Horizontal,  ///< From the left, along the top edge.
    Centred,
};

/// A box, with a flat background if wanted, that places each child as it is added. Size both before that.
class Layout : public Widget {
public:
    static Layout* create(Size size = {}, Arrangement arrangement = Arrangement::Absolute) {
        return make<Layout>(size, arrangement);
    }
    explicit Layout(Size size = {}, Arrangement arrangement = Arrangement::Absolute);

    void setBackgroundColor(Color color);

    using Node::addChild;
    void addChild(Node* child, int z) override;

protected:
    void draw(Canvas& canvas) override;

private:
    void place(Node& child);

    Arrangement arrangement_;
    float used_ = 0;
    bool hasBackground_ = false;
};

}  // namespace engine::ui
