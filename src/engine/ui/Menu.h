#pragma once

#include <optional>

#include "engine/input/Listeners.h"
#include "engine/scene/Layer.h"

namespace engine::ui {

/// An entry of a `Menu`, with one look at rest and one under the finger. It has the size of the first.
class MenuItem : public Node {
public:
    using Callback = std::function<void(Node* sender)>;

    /// `selected` may be null.
    static MenuItem* create(Node* normal, Node* selected, Callback callback) {
        return make<MenuItem>(normal, selected, std::move(callback));
    }
    MenuItem(Node* normal, Node* selected, Callback callback);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    void setSelected(bool selected);
    void activate();

private:
    Node* normal_;
    Node* selected_;
    Callback callback_;
    bool enabled_ = true;
};

/// A layer of `MenuItem` children. A finger that came down on one may slide to another, and picks where it lifts.
class Menu : public Layer {
public:
    static Menu* create() { return make<Menu>(); }
    Menu();

    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);

protected:
    /// Replaces the menu's listener by a new one.
    void listenForTouches(bool swallows);

private:
    MenuItem* itemAt(Vec2 world) const;
    void select(MenuItem* item);
    void letGo();

    Weak<TouchListener> listener_;
    Weak<MenuItem> selected_;
    std::optional<int> finger_;
};

}  // namespace engine::ui
