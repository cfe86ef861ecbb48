#include "engine/ui/TableView.h"

#include <algorithm>

#include "engine/ui/PressListener.h"

namespace engine::ui {

TableView::TableView(Size size, Source source) : ScrollView(size), source_(std::move(source)) {
    setBounces(true);
    setSwallowsTouches(false);
    listen<PressListener>(*this)->onRelease = [this](const Touch& touch) { reportTap(touch); };
}

void TableView::reload() {
    slots_.clear();
    content()->removeAllChildren();

    const bool across = direction() == ScrollDirection::Horizontal;
    std::vector<Slot> slots;
    float length = 0;
    for (int index = 0, count = source_.count(); index < count; ++index) {
        const Size size = source_.sizeAt(index);
        slots.push_back({.area = {across ? Vec2{length, 0} : Vec2{0, -length - size.height}, size}});
        length += across ? size.width : size.height;
    }
    setInnerSize(across ? Size{length, 0} : Size{0, length});
    // A column hangs from the top of the content, whose height is known only now.
    if (!across) {
        for (Slot& slot : slots) slot.area.origin.y += innerSize().height;
    }
    slots_ = std::move(slots);
    showCellsInView();
}

Node* TableView::cellAt(int index) const {
    return index >= 0 && index < std::ssize(slots_) ? slots_[index].cell.get() : nullptr;
}

void TableView::onContentMoved() { showCellsInView(); }

void TableView::showCellsInView() {
    const Rect view{-offset(), contentSize()};
    for (int index = 0; index < std::ssize(slots_); ++index) {
        Slot& slot = slots_[index];
        const bool inView = slot.area.intersection(view).area() > 0;
        if (inView && !slot.cell) {
            slot.cell = source_.cellAt(index);
            if (!slot.cell) continue;
            slot.cell->setPosition(slot.area.origin);
            addChild(slot.cell);
        } else if (!inView && slot.cell) {
            slot.cell->removeFromParent();
            slot.cell.reset();
        }
    }
}

void TableView::reportTap(const Touch& touch) {
    constexpr float kTapSlop = 6;
    if (!onCellTapped_ || touch.location.distanceTo(touch.start) >= kTapSlop) return;
    const Vec2 point = content()->toLocal(touch.location);
    const auto slot = std::ranges::find_if(slots_, [&](const Slot& each) { return each.area.contains(point); });
    if (slot != slots_.end()) onCellTapped_(static_cast<int>(slot - slots_.begin()));
}

}  // namespace engine::ui
