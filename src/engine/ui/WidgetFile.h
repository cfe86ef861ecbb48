#pragma once

#include <string>

#include "engine/ui/Layout.h"

namespace engine::ui {

/// Builds the widgets of a JSON file, which describes a root layout:
///
///     {"tag": 81, "width": 200, "height": 100, "color": [255, 255, 255], "children": [
///         {"type": "button", "name": "Home", "x": 50, "y": 50, "image": "home.png", "text": "Home"},
///         {"type": "image", "x": 100, "y": 50, "image": "star.png"},
///         {"type": "text", "x": 150, "y": 50, "text": "Hello", "font": "fonts/text.ttf", "fontSize": 14}]}
///
/// A widget without a type is a layout, and any widget may have children. A missing or malformed file logs an error
/// and gives an empty layout.
Layout* readWidgetFile(const std::string& path);

}  // namespace engine::ui
