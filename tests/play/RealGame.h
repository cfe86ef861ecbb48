#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <functional>
#include <thread>

#include "engine/app/View.h"
#include "play/CloseButton.h"
#include "play/Desktop.h"

namespace support {

using namespace std::chrono_literals;

inline constexpr auto kPatience = 90s;
/// How long to wait for an answer before trying again, when the game may not have been ready for the first try.
inline constexpr auto kRetryAfter = 1s;

/// The running game, known only by its window and its verbose log.
class RealGame {
public:
    explicit RealGame(const Words& options = {"--verbose"})
        : process_(Desktop::play(options)), window_(std::to_string(std::stoul(Desktop::findWindow(process_)))) {}

    std::size_t timesLogged(const std::string& text) const {
        const std::string all = log();
        std::size_t count = 0;
        for (auto at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) ++count;
        return count;
    }

    bool waitFor(const std::string& text, std::size_t times = 1, std::chrono::seconds limit = kPatience) const {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (timesLogged(text) < times) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(20ms);
        }
        return true;
    }

    /// Repeats a gesture until the text has been logged that many times.
    bool repeatUntil(const std::function<void()>& gesture, const std::string& text, std::size_t times = 1) const {
        for (auto waited = 0s; timesLogged(text) < times && waited < kPatience; waited += kRetryAfter) {
            gesture();
            waitFor(text, times, kRetryAfter);
        }
        return timesLogged(text) >= times;
    }

    void click(engine::Vec2 point) const { dragAlong({point, point}); }

    /// Drags from each point to the next, letting go at each. The game takes these in order, however late.
    void dragAlong(const std::vector<engine::Vec2>& points) const {
        Words command{"xdotool"};
        for (std::size_t index = 1; index < points.size(); ++index) {
            for (const auto& [point, button] :
                 {std::pair{points[index - 1], "mousedown"}, {points[index], "mouseup"}}) {
                const engine::Vec2 pixel = engine::View::get().toPixels().apply(point);
                command.insert(command.end(), {"mousemove", "--window", window_, std::to_string(std::lround(pixel.x)),
                                               std::to_string(std::lround(pixel.y)), button, "1"});
            }
        }
        Process mouse(command);
        EXPECT_EQ(mouse.wait(), 0) << mouse.errors();
    }

    /// Presses at the first point, moves through the others a moment apart, and lets go at the last. A point may lie
    /// outside the window.
    void dragThrough(const std::vector<engine::Vec2>& points) const {
        Words command{"xdotool"};
        for (std::size_t index = 0; index < points.size(); ++index) {
            const engine::Vec2 pixel = engine::View::get().toPixels().apply(points[index]);
            command.insert(command.end(), {"mousemove", "--window", window_, std::to_string(std::lround(pixel.x)),
                                           std::to_string(std::lround(pixel.y))});
            if (index == 0) command.insert(command.end(), {"mousedown", "1"});
            command.insert(command.end(), {"sleep", "0.2"});
        }
        command.insert(command.end(), {"mouseup", "1"});
        Process mouse(command);
        EXPECT_EQ(mouse.wait(), 0) << mouse.errors();
    }

    void type(const std::string& text) const {
        Process keyboard({"xdotool", "windowfocus", "--sync", window_, "type", text});
        EXPECT_EQ(keyboard.wait(), 0) << keyboard.errors();
    }

    int close() {
        pressCloseButton(window_);
        return process_.wait();
    }

    /// Hides the window, as a phone does to a game that goes to the background.
    void hide() const {
        Process unmap({"xdotool", "windowunmap", window_});
        EXPECT_EQ(unmap.wait(), 0) << unmap.errors();
    }

    /// Ends the game without a word to it, as a phone ends one in the background.
    int kill() {
        process_.signal(SIGKILL);
        return process_.wait();
    }

    std::string log() const { return process_.errors(); }

private:
    Process process_;
    std::string window_;
};

}  // namespace support
