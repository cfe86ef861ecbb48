#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/app/Director.h"

namespace engine {

/// The real window: sizes the view, and turns what the desktop reports into touches, keys and application callbacks.
class Window {
public:
    explicit Window(const WindowOptions& options);
    ~Window();

    /// See `Director::prepareDisplay`.
    static void prepareDisplay(const std::string& title);
    static void connectDisplay();

    /// Why there is no window; empty when there is one.
    const std::string& problem() const { return problem_; }
    std::unique_ptr<Renderer> makeRenderer() const;

    void handleEvents();

private:
    std::string open(const WindowOptions& options);
    Size pixelSize() const;
    void followSize();
    /// From a place in the window, as fractions of its size, to world points.
    Vec2 toWorld(Vec2 fraction) const;
    Vec2 mouseToWorld(int x, int y) const;
    void handle(const SDL_Event& event);
    void handle(const SDL_WindowEvent& event);
    void handle(const SDL_TouchFingerEvent& event);

    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
    std::shared_ptr<SDL_Renderer> renderer_;
    std::string problem_;
};

}  // namespace engine
