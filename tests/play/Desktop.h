#pragma once

#include <chrono>
#include <cstdlib>
#include <optional>

#include "play/Process.h"

namespace support {

using Words = std::vector<std::string>;

/// A machine to run scripts/play on as a player does. It has no display until `startDisplay`.
class Desktop {
    friend class RealGame;

protected:
    Desktop() {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "JAVA_TOOL_OPTIONS"}) unsetenv(name);
        setenv("XDG_DATA_HOME", home_.path().c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    static Words play(Words options = {}) {
        options.insert(options.begin(), sourceDirectory() + "/scripts/play");
        return options;
    }

    void startDisplay() {
        display_.emplace(Words{"Xvfb", "-displayfd", "1", "-screen", "0", "1400x800x24", "-noreset"});
        setenv("DISPLAY", (":" + display_->readLine()).c_str(), 1);
    }

    /// Waits for the game's window, and gives its id, or else the answer to an xdotool command about it. The game
    /// makes and drops windows of its own before it shows one, and a search that meets a window as it goes ends in an
    /// X error; the search then starts again, until the window shows or two minutes have passed.
    static std::string findWindow(const Process& game, const std::string& command = {}) {
        using Clock = std::chrono::steady_clock;
        const Clock::time_point end = Clock::now() + std::chrono::minutes(2);
        for (auto left = end - Clock::now(); left > Clock::duration::zero(); left = end - Clock::now()) {
            Words words{"timeout",
                        std::to_string(std::chrono::ceil<std::chrono::seconds>(left).count()),
                        "xdotool",
                        "search",
                        "--sync",
                        "--all",
                        "--onlyvisible",
                        "--pid",
                        std::to_string(game.id()),
                        "--class",
                        "."};
            if (!command.empty()) words.push_back(command);
            Process search(words);
            search.wait();
            if (!search.output().empty() || search.errors().find("X Error") == std::string::npos) {
                return search.output();
            }
        }
        return {};
    }

    TemporaryDirectory home_;

private:
    std::optional<Process> display_;
};

}  // namespace support
