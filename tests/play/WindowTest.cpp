#include <SDL.h>

#include "engine/app/Window.h"
#include "engine/input/Listeners.h"
#include "play/Desktop.h"
#include "support/EngineTest.h"

namespace {

using engine::Vec2;

class WindowTest : public support::EngineTest, protected support::Desktop {
protected:
    /// Where each touch that the window's events make ends, in world points.
    std::vector<Vec2> endsOf(engine::Window& window, const std::vector<SDL_Event>& events) {
        std::vector<Vec2> ends;
        auto* listener = scene()->listen<engine::AllTouchesListener>();
        listener->onEnded = [&](engine::Touches touches) {
            for (const engine::Touch& touch : touches) ends.push_back(touch.location);
        };
        for (SDL_Event event : events) SDL_PushEvent(&event);
        window.handleEvents();
        listener->remove();
        return ends;
    }

    static SDL_Event mouse(Uint32 type, SDL_Point at) {
        SDL_Event event{};
        event.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = at.x, .y = at.y};
        return event;
    }
    static SDL_Event finger(Uint32 type, SDL_FPoint at) {
        SDL_Event event{};
        event.tfinger = {.type = type, .touchId = 1, .fingerId = 1, .x = at.x, .y = at.y};
        return event;
    }
};

// A mouse that a drag holds is reported past the window's edges too, and so may a finger be: either ends at the
// nearest point in, where the tray, the board and the screen's margins can tell where it was let go.
TEST_F(WindowTest, ATouchLetGoPastAnEdgeEndsAtTheNearestPointIn) {
    startDisplay();
    // It stays to the end of the process, as the game's does: closing it would unload libraries whose memory the
    // leak checker could then no longer tell apart.
    static auto* const opened = new engine::Window({.title = "Tessivo", .width = 400, .height = 300});
    engine::Window& window = *opened;
    ASSERT_EQ(window.problem(), "");

    const struct {
        SDL_Point past;
        SDL_Point nearest;
    } mouseCases[] = {{{-40, 150}, {0, 150}},
                      {{200, -30}, {200, 0}},
                      {{450, 150}, {399, 150}},
                      {{200, 330}, {200, 299}},
                      {{-40, 900}, {0, 299}}};
    for (const auto& [past, nearest] : mouseCases) {
        const std::vector<Vec2> ends =
            endsOf(window, {mouse(SDL_MOUSEBUTTONDOWN, {200, 150}), mouse(SDL_MOUSEBUTTONUP, nearest),
                            mouse(SDL_MOUSEBUTTONDOWN, {200, 150}), mouse(SDL_MOUSEBUTTONUP, past)});
        ASSERT_EQ(ends.size(), 2u);
        EXPECT_EQ(ends[1], ends[0]) << past.x << ", " << past.y;
    }

    const struct {
        SDL_FPoint past;
        SDL_FPoint nearest;
    } fingerCases[] = {{{-0.2f, 0.5f}, {0, 0.5f}}, {{0.5f, -0.1f}, {0.5f, 0}}, {{1.3f, 1.2f}, {1, 1}}};
    for (const auto& [past, nearest] : fingerCases) {
        const std::vector<Vec2> ends =
            endsOf(window, {finger(SDL_FINGERDOWN, {0.5f, 0.5f}), finger(SDL_FINGERUP, nearest),
                            finger(SDL_FINGERDOWN, {0.5f, 0.5f}), finger(SDL_FINGERUP, past)});
        ASSERT_EQ(ends.size(), 2u);
        EXPECT_EQ(ends[1], ends[0]) << past.x << ", " << past.y;
    }
}

}  // namespace
