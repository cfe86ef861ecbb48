#pragma once

#include <concepts>
#include <utility>

#include "engine/ui/TouchEventType.h"

namespace QmApp::Controls {

/// What a control calls on a click: a function of (sender, `TouchEventType::Ended`), or one of no arguments.
class ClickCallback {
public:
    ClickCallback() = default;
    ClickCallback(std::nullptr_t) {}
    ClickCallback(std::function<void()> callback) {
        if (callback) callback_ = [callback = std::move(callback)](auto, auto) { callback(); };
    }
    template <class Callback>
    requires std::convertible_to<Callback, engine::ui::TouchCallback> ClickCallback(Callback callback)
        : callback_(std::move(callback)) {}
    template <std::invocable Callback>
    requires(!std::convertible_to<Callback, engine::ui::TouchCallback>) ClickCallback(Callback callback)
        : ClickCallback(std::function<void()>(std::move(callback))) {}

    /// Does nothing when empty. It calls a copy, so that the callback may replace itself.
    void operator()(engine::Node* sender) const {
        if (const auto callback = callback_) callback(sender, engine::ui::TouchEventType::Ended);
    }

private:
    engine::ui::TouchCallback callback_;
};

}  // namespace QmApp::Controls
