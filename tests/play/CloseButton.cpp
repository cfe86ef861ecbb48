/*
 * Sends the window a WM_DELETE_WINDOW client message over a short-lived display connection of its
 * own.
 */
#include "play/CloseButton.h"

#include <X11/Xlib.h>

#include <memory>
#include <stdexcept>

namespace support {

void pressCloseButton(const std::string& windowId) {
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display) throw std::runtime_error("cannot open the display");
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = std::stoul(windowId);
    event.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    // This only queues the event; XCloseDisplay, run by the unique_ptr on return, flushes it to
    // the server.
    XSendEvent(display.get(), event.xclient.window, False, NoEventMask, &event);
}

}  // namespace support
