/*
 * Times the game's costly steps against a floor measured in the same run: cutting a picture,
 * opening a level, and making frames of a level and of the map. Each timed test builds two Works,
 * has ratioOf alternate them, and passes the ratio to report with its limit. The Speed fixture
 * launches the game before every test, so the Works act on live pages, and what a Work captures
 * lasts through all its rounds. The last test counts allocations instead of time.
 */
#include <benchmark/benchmark.h>
#include <png.h>

#include <cmath>
#include <cstring>

#include "Measure.h"
#include "engine/app/View.h"
#include "engine/input/Pointers.h"
#include "engine/storage/Files.h"
#include "jigsaw/cutter/Cutting.h"
#include "support/AppTest.h"
#include "support/Levels.h"
#include "support/Player.h"
#include "support/Voyage.h"

namespace {

using namespace bench;
using namespace engine;
using namespace support;
using QmApp::JigsawCommon::cutPicture;

// A zero-based index for both the land and the level: levelUri(7, 7) is the eighth level of the
// eighth land.
constexpr int kLast = 7;
constexpr int kLevelCount = kLandCount * kLevelsPerLand;
constexpr char kLastPicture[] = "StoryApps/Tessivo/jigsaw_images/mlevel7/jigsaw_mlevel7_level7_background.png";
constexpr char kLastMask[] = "StoryApps/Tessivo/jigsaw_grids/grid_9x7_b.png";
constexpr char kFirstMask[] = "StoryApps/Tessivo/jigsaw_grids/grid_3x2_a.png";
constexpr int kFramesARound = 60;

/// libpng alone, from memory into a buffer that is ready.
Work decodingTheLastLevel() {
    // Both files are read while the Work is built, so reading them is not timed. The buffer stays
    // with the closure: once it has held the larger image, later resizes need no allocation.
    const std::vector files{Files::get().read(kLastPicture).value(), Files::get().read(kLastMask).value()};
    return {[files, pixels = std::vector<png_byte>()]() mutable {
        for (const std::string& file : files) {
            png_image png{.version = PNG_IMAGE_VERSION};
            ASSERT_TRUE(png_image_begin_read_from_memory(&png, file.data(), file.size()));
            pixels.resize(PNG_IMAGE_SIZE(png));
            // A row stride of 0 asks for tightly packed rows, the layout that PNG_IMAGE_SIZE has
            // allowed for.
            ASSERT_TRUE(png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr));
        }
    }};
}

Work cutting(const char* maskPath, size_t pieces) {
    // Picture and mask are decoded in the capture, which leaves only the cut to be timed. The
    // piece count shows that the whole grid was cut.
    return {[picture = Image::load(kLastPicture).value(), mask = Image::load(maskPath).value(), pieces] {
        ASSERT_EQ(cutPicture(picture, mask, View::get().contentScale()).size(), pieces);
    }};
}

Work copyingAFrame() {
    return {[from = Image::blank(1366, 768).pixels, to = Image::blank(1366, 768).pixels]() mutable {
        // Without the clobber the compiler could drop a copy that nobody reads.
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::ClobberMemory();
    }};
}

/// All that a frame does before its triangles go to SDL.
void wholeFrame() {
    stepFrame();
    Director::get().recordFrame();
}

class Speed : public AppTest {
protected:
    void SetUp() override { launch(); }
};

TEST_F(Speed, cut) { report("cut", ratioOf(cutting(kLastMask, 63), decodingTheLastLevel(), 5), 0.1); }

TEST_F(Speed, cut_growth) { report("cut_growth", ratioOf(cutting(kLastMask, 63), cutting(kFirstMask, 6), 5), 1.5); }

TEST_F(Speed, level_open) {
    const Work opening{.timed =
                           [] {
                               openPage(levelUri(kLast, kLast));
                               Director::get().recordFrame();
                               ASSERT_TRUE(Player::game());
                           },
                       // Another level leaves the chrome in the cache, and takes the place of the remembered cut.
                       .prepare =
                           [] {
                               openPage(levelUri(kLast, kLast - 1));
                               openMap();
                           }};
    // One iteration a round, because prepare runs once a round: a second opening would find its
    // cut remembered.
    report("level_open", ratioOf(opening, decodingTheLastLevel(), 1), 3);
}

TEST_F(Speed, frame) {
    constexpr int kDropsBefore = 30;
    openPage(levelUri(kLast, kLast));
    Player player({.secondsPerDrop = 1});
    ASSERT_TRUE(player.startPlay());
    for (int drop = 0; drop < kDropsBefore; ++drop) player.playOneDrop();

    const Vec2 middle = View::get().windowSize().centre();
    const auto pieces = Player::game()->getJigsawPieces();
    // any_of stops at the first unfinished piece that carry accepts, so one piece is in hand
    // during the measurement.
    ASSERT_TRUE(std::ranges::any_of(
        pieces, [&](const auto& piece) { return !piece->isComplete() && player.carry(piece, middle); }));
    const Work dragging{[middle, turn = 0.f]() mutable {
        // A step of 0.1 radians on a circle of radius 60 moves the pointer about 6 units, so each
        // frame has a real move to handle.
        turn += 0.1f;
        Pointers::get().move(0, middle + Vec2{std::cos(turn), std::sin(turn)} * 60);
        wholeFrame();
    }};
    report("frame", ratioOf(dragging, copyingAFrame(), kFramesARound), 1);
    EXPECT_TRUE(Player::game()->isPlaying());
}

TEST_F(Speed, map_frame) {
    winUpTo(kLevelCount - 1);
    watchStories(kLandCount - 1);
    openMap();
    advance(3);
    const Work flinging{.timed = wholeFrame, .prepare = [] {
                            // Flings back towards the start once the middle level has left the
                            // screen on the left, and onwards until then, so the map does not end
                            // up stuck at one end.
                            const bool pastTheMiddle = centreOf(levelNode(kLevelCount / 2)).x < 0;
                            const int direction = pastTheMiddle ? 1 : -1;
                            const Vec2 before = centreOf(levelNode(1));
                            drag({284, 60}, {284 + 80 * direction, 60}, 0.05);
                            // A map that stood still would make the frames cheaper than those
                            // meant to be measured.
                            ASSERT_NE(centreOf(levelNode(1)), before);
                        }};
    report("map_frame", ratioOf(flinging, copyingAFrame(), kFramesARound / 2), 1);
}

TEST_F(Speed, idle_allocations) {
    const auto allocationsOfAFrame = [] {
        const long before = allocationCount();
        wholeFrame();
        return allocationCount() - before;
    };
    constexpr int kSettlingFrames = 180;
    constexpr int kMeasuredFrames = 3600;
    long most = 0;
    for (int frame = 0; frame < kSettlingFrames; ++frame) most += allocationsOfAFrame();
    ASSERT_GT(most, 0) << "the first frames allocate, so the counter cannot be working";
    most = 0;
    // The worst frame counts, not the average: one allocation in 3600 frames gives 1 and fails,
    // where an average would print as 0.000.
    for (int frame = 0; frame < kMeasuredFrames; ++frame) most = std::max(most, allocationsOfAFrame());
    report("idle_allocations", most, 0);
}

}  // namespace
