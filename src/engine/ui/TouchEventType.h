#pragma once

#include <functional>

namespace engine {
class Node;
}

namespace engine::ui {

/// What has happened to a press on a widget. `Ended` is a click; a release elsewhere is `Cancelled`.
enum class TouchEventType { Began, Moved, Ended, Cancelled };

using TouchCallback = std::function<void(Node* sender, TouchEventType type)>;

}  // namespace engine::ui
