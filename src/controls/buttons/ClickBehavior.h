#pragma once

#include <memory>

#include "engine/ui/Widget.h"

namespace QmApp::Schema {
struct IUITemplateData;
}

namespace QmApp::Controls {

/// Makes a widget shrink a little under the finger and, on a click, run the click target of its record.
class ClickBehavior : public engine::Object {
public:
    using Callback = std::function<void(engine::Node* sender)>;

    /// Gives the widget the record and a behaviour, which it keeps, and lets it be touched.
    static ClickBehavior* attachTo(engine::ui::Widget* widget, std::shared_ptr<Schema::IUITemplateData> record);
    /// The same with a new record of that name and click target.
    static ClickBehavior* attachTo(engine::ui::Widget* widget, const std::string& name, const std::string& clickTarget);
    /// Takes over the widget's touch callback, which keeps the behaviour alive.
    explicit ClickBehavior(engine::ui::Widget* widget);

    /// Called on a click in place of the record's click target.
    void onClick(Callback callback) { callback_ = std::move(callback); }
    void setImmediate(bool immediate) { immediate_ = immediate; }
    bool isImmediate() const { return immediate_; }

    void genericBottonsTouchHandler(engine::Node* sender, engine::ui::TouchEventType type);
    void handleTouchEnded(engine::Node* sender);

    /// The record that a node carries, or null.
    static std::shared_ptr<Schema::IUITemplateData> recordOf(const engine::Node* node);
    /// Logs the click and runs the click target of the node's record, if it has one.
    static void runClickTarget(engine::Node* node);

private:
    Callback callback_;
    bool immediate_ = false;
};

}  // namespace QmApp::Controls
