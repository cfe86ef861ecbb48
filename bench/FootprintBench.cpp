// Start-up time and memory, against a bare VM that shows an empty window. These need a display.

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "Measure.h"
#include "engine/app/Window.h"
#include "engine/audio/Audio.h"
#include "engine/draw/Renderer.h"
#include "foundation/scenes/SplashScene.h"
#include "play/Process.h"
#include "support/AppTest.h"
#include "support/Jvm.h"
#include "support/Levels.h"
#include "support/Player.h"
#include "support/Voyage.h"

namespace {

using namespace bench;
using namespace support;
using engine::Director;
using QmApp::Scenes::SplashScene;
using Words = std::vector<std::string>;

/// The VM as scripts/play starts it, with its errors among its output.
Words onVm(const Words& arguments) {
    Words command{"sh", "-c", "exec ${TESSIVO_VM:?} \"$@\" 2>&1", "sh"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}

Words bareWindow() {
    return onVm({"-jar", buildDirectory() + "/bench/bare_host.jar", buildDirectory() + "/bench/libbare_window.so"});
}

/// From the launch until the program has printed `line` that many times.
double secondsUntil(const Words& command, const std::string& line, int times) {
    constexpr int kMostLines = 10000;
    const auto start = std::chrono::steady_clock::now();
    Process program(command);
    for (int lines = 0; times > 0 && lines < kMostLines; ++lines) times -= program.readLine() == line;
    EXPECT_EQ(times, 0) << "no line \"" << line << '"';
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double kilobytesIn(const std::string& status, const std::string& field) {
    return std::stod(status.substr(status.find(field) + field.size()));
}

double ownKilobytes(const std::string& field) {
    std::stringstream status;
    status << std::ifstream("/proc/self/status").rdbuf();
    return kilobytesIn(status.str(), field);
}

TEST(Footprint, start) {
    // The bare window's launch now and then comes out a fifth quicker than most, which a median of few rounds follows.
    constexpr int kRounds = 11;
    const TemporaryDirectory data;
    const Words game = onVm({"-jar", buildDirectory() + "/tessivo.jar", "--verbose", "--data-dir", data.path()});
    std::vector<double> ratios;
    for (int round = 0; round < kRounds; ++round) {
        // The splash is the first scene, and the home page the second. The splash's stay is the game's rule rather
        // than its work, and would weigh the more as the bare window gets quicker, so it is not counted.
        const double seconds = secondsUntil(game, "A new scene is on the screen", 2) - SplashScene::kSeconds;
        ratios.push_back(seconds / secondsUntil(bareWindow(), "shown", 1));
    }
    report("start", medianOf(ratios), 1.5);
}

/// The game with all that it has in play: the VM, a window and a sound device. Its clock is stepped by hand and only
/// some frames are drawn, or a pass would take an hour.
class Memory : public AppTest {
protected:
    void playEveryLevel() {
        for (int level = 1; level <= kLandCount * kLevelsPerLand; ++level) {
            openPage(levelUri((level - 1) / kLevelsPerLand, (level - 1) % kLevelsPerLand));
            ASSERT_TRUE(Player{}.startPlay());
            draw();
            ASSERT_TRUE(Player{}.playLevel()) << level;
            ASSERT_TRUE(advanceUntil([] { return findImage("scoreboard_play_button.png"); }));
            advance(1);
            draw();
            tapButton("scoreboard_play_button.png");
            ASSERT_TRUE(advanceUntil([] { return mapPage(); }));
            advance(5);
            draw();
        }
    }

    void draw() { renderer_->present(Director::get().recordFrame()); }

    Jvm host_;
    engine::Window window_{{.title = "Tessivo"}};
    std::unique_ptr<engine::Renderer> renderer_ = window_.makeRenderer();
};

TEST_F(Memory, memory) {
    Process bare(bareWindow());
    ASSERT_EQ(bare.wait(), 0) << bare.output();

    engine::Audio::get().useDevice();
    launch();
    draw();
    ASSERT_NO_FATAL_FAILURE(playEveryLevel());
    report("memory", ownKilobytes("VmHWM:") / kilobytesIn(bare.output(), "VmHWM:"), 2.5);

    const double afterOnePass = ownKilobytes("VmRSS:");
    ASSERT_NO_FATAL_FAILURE(playEveryLevel());
    report("memory_growth", ownKilobytes("VmRSS:") / afterOnePass, 1.02);
    engine::Audio::get().closeDevice();
}

}  // namespace
