#include "engine/ui/Menu.h"

#include "engine/input/Pointers.h"
#include "engine/ui/PressListener.h"

namespace engine::ui {

MenuItem::MenuItem(Node* normal, Node* selected, Callback callback)
    : normal_(normal), selected_(selected), callback_(std::move(callback)) {
    setAnchor(kAnchorCentre);
    setCascadesOpacity(true);
    setContentSize(normal->contentSize());
    for (Node* look : {normal, selected}) {
        if (!look) continue;
        look->setAnchor({});
        addChild(look);
    }
    setSelected(false);
}

void MenuItem::setSelected(bool selected) {
    if (!selected_) return;
    normal_->setVisible(!selected);
    selected_->setVisible(selected);
}

void MenuItem::activate() {
    if (enabled_ && callback_) callback_(this);
}

Menu::Menu() {
    setCascadesOpacity(true);
    listenForTouches(true);
}

void Menu::listenForTouches(bool swallows) {
    if (listener_) listener_->remove();
    listener_ = listen<TouchListener>();
    listener_->swallows = swallows;
    listener_->onBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
    listener_->onMoved = [this](const Touch& touch) { onTouchMoved(touch); };
    listener_->onEnded = [this](const Touch& touch) { onTouchEnded(touch); };
    listener_->onCancelled = [this](const Touch&) { letGo(); };
}

bool Menu::onTouchBegan(const Touch& touch) {
    if (finger_ && finger_ != touch.id && Pointers::get().isDown(*finger_)) return false;
    letGo();
    select(itemAt(touch.location));
    if (selected_) finger_ = touch.id;
    return finger_.has_value();
}

void Menu::onTouchMoved(const Touch& touch) { select(itemAt(touch.location)); }

void Menu::onTouchEnded(const Touch&) {
    const Ref<MenuItem> picked = selected_.lock();
    letGo();
    if (picked && picked->isShown()) picked->activate();
}

void Menu::letGo() {
    finger_.reset();
    select(nullptr);
}

MenuItem* Menu::itemAt(Vec2 world) const {
    for (auto child = children().rbegin(); child != children().rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(child->get());
        if (item && item->isEnabled() && isTouched(*item, world)) return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    if (selected_) selected_->setSelected(false);
    selected_ = item;
    if (item) item->setSelected(true);
}

}  // namespace engine::ui
