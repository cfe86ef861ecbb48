#include "engine/app/Window.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/app/View.h"
#include "engine/core/Log.h"
#include "engine/draw/SdlRenderer.h"
#include "engine/input/Events.h"
#include "engine/input/Pointers.h"

namespace engine {
namespace {

constexpr int kMouseId = -1;
constexpr int kSmallestWidth = 320;
constexpr int kSmallestHeight = 180;

bool isSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

std::optional<Key> keyFor(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Back;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        default:
            return std::nullopt;
    }
}

bool hasDisplay() { return isSet("SDL_VIDEODRIVER") || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY"); }

/// Whether the hints and the environment for SDL's video are set. They are set once, as the environment may be read on
/// other threads later.
bool displayPrepared = false;
/// Whether SDL's video was started ahead of the first window, which then takes it over.
bool displayConnected = false;

}  // namespace

Window::Window(const WindowOptions& options) { problem_ = open(options); }

Window::~Window() {
    renderer_.reset();
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::prepareDisplay(const std::string& title) {
    if (displayPrepared || !hasDisplay()) return;
    displayPrepared = true;
    // Left to choose, SDL would settle for an invisible window when there is no desktop.
    if (!isSet("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // Otherwise the desktop would file the window under "java".
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", title.c_str(), SDL_FALSE);
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

void Window::connectDisplay() {
    if (displayPrepared && !displayConnected) displayConnected = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

std::string Window::open(const WindowOptions& options) {
    if (!hasDisplay()) return "there is no display to open a window on";
    prepareDisplay(options.title);
    // Started once for each window, whose end quits it.
    if (!std::exchange(displayConnected, false) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return std::string("cannot open the display: ") + SDL_GetError();
    }

    // Hidden at first, since making a renderer may replace the window.
    window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                   options.height,
                                   SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    SDL_Renderer* renderer = window_ ? SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) return std::string("cannot open a window: ") + SDL_GetError();
    renderer_.reset(renderer, SDL_DestroyRenderer);
    SDL_SetWindowMinimumSize(window_.get(), std::min(options.width, kSmallestWidth),
                             std::min(options.height, kSmallestHeight));
    SDL_ShowWindow(window_.get());

    View::get().setFrameSize(View::surfaceFor(pixelSize()));
    followSize();
    return {};
}

std::unique_ptr<Renderer> Window::makeRenderer() const { return std::make_unique<SdlRenderer>(renderer_); }

Size Window::pixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return {std::max(width, 1), std::max(height, 1)};
}

void Window::followSize() {
    const Size window = pixelSize();
    const Size frame = View::get().frameSize();
    View::get().setZoom(std::min(window.width / frame.width, window.height / frame.height));
}

Vec2 Window::toWorld(Vec2 fraction) const {
    const Size window = pixelSize();
    const Vec2 bars = window.centre() - View::get().zoomedFrameSize().centre();
    return View::get().toPixels().inverse().apply(Vec2{fraction.x * window.width, fraction.y * window.height} - bars);
}

Vec2 Window::mouseToWorld(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    // While a drag holds the mouse, it is reported outside the window too: there it counts as at the nearest point in.
    x = std::clamp(x, 0, std::max(width, 1) - 1);
    y = std::clamp(y, 0, std::max(height, 1) - 1);
    return toWorld({(x + 0.5f) / std::max(width, 1), (y + 0.5f) / std::max(height, 1)});
}

void Window::handleEvents() {
    const bool wantsText = Director::get().wantsTextInput();
    if (wantsText != (SDL_IsTextInputActive() == SDL_TRUE)) {
        wantsText ? SDL_StartTextInput() : SDL_StopTextInput();
        logDebug("The keyboard is %s", wantsText ? "open" : "closed");
    }

    SDL_Event event;
    while (!Director::get().hasEnded() && SDL_PollEvent(&event)) handle(event);
}

void Window::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            Director::get().enterBackground();
            Director::get().end();
            break;
        case SDL_WINDOWEVENT:
            handle(event.window);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            // Held until the release, so that a drag that leaves the window still ends where the mouse is let go.
            SDL_CaptureMouse(SDL_TRUE);
            Pointers::get().press(kMouseId, mouseToWorld(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            Pointers::get().move(kMouseId, mouseToWorld(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            SDL_CaptureMouse(SDL_FALSE);
            Pointers::get().release(kMouseId, mouseToWorld(event.button.x, event.button.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            handle(event.tfinger);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const auto key = keyFor(event.key.keysym.sym); key && (!event.key.repeat || key == Key::Backspace)) {
                Events::get().dispatchKey(*key, event.type == SDL_KEYDOWN);
            }
            break;
        case SDL_TEXTINPUT:
            Events::get().dispatchText(event.text.text);
            break;
    }
}

void Window::handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            followSize();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            SDL_CaptureMouse(SDL_FALSE);
            Pointers::get().cancelAll();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            Director::get().enterBackground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            Director::get().enterForeground();
            break;
    }
}

void Window::handle(const SDL_TouchFingerEvent& event) {
    // A finger on a touchpad moves the mouse; it is not on the picture.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;

    const int id = static_cast<int>(event.fingerId & INT_MAX);
    const Vec2 location = toWorld({std::clamp(event.x, 0.0f, 1.0f), std::clamp(event.y, 0.0f, 1.0f)});
    if (event.type == SDL_FINGERDOWN) Pointers::get().press(id, location);
    if (event.type == SDL_FINGERMOTION) Pointers::get().move(id, location);
    if (event.type == SDL_FINGERUP) Pointers::get().release(id, location);
}

}  // namespace engine
