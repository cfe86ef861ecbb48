#pragma once

#include <string>

namespace support {

/// Asks a window to close, as its close button does. A bare display has no window manager to draw one.
void pressCloseButton(const std::string& windowId);

}  // namespace support
