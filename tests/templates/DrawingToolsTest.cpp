/*
 * Tests path search on a grid, flood filling and the scratch and trace tools on tiny images made
 * in code. painted builds an image from a function of x and y, drawn builds one from rows of text,
 * and countOf measures a result by the number of pixels in one colour. The tools change the pixels
 * of the image they are given, so a test that expects no change first keeps a copy to compare
 * with.
 */
#include <cmath>

#include "support/AppTest.h"
#include "templates/drawing/PathFinder.h"
#include "templates/drawing/SpriteFillUtils.h"
#include "templates/drawing/SpriteScratchUtils.h"

using namespace engine;
using namespace QmApp::Common;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Path = PathFinder::Path;
constexpr Color kGuide{200, 200, 200};

Image painted(int width, int height, const std::function<Color(int, int)>& colorAt) {
    Image image = Image::blank(width, height);
    // The buffer takes height before width, the reverse of Image::blank. It writes through to
    // image.pixels, so the returned image carries the colours.
    PixelBuffer buffer(image.pixels, height, width, true);
    buffer.forEach([&](Coordinate at) { buffer.set(at, colorAt(at.x, at.y)); });
    return image;
}

int countOf(Color color, Image& image) {
    int count = 0;
    PixelBuffer(image.pixels, image.height, image.width, true).forEach([&](Coordinate at) {
        count += image.colorAt(at.x, at.y) == color;
    });
    return count;
}

// The tools work on the image's own pixels, so the image must outlive them.
SpriteScratchUtils toolsFor(Image& image) { return {image.pixels, image.height, image.width, true}; }

TEST(PathFinderTest, ListsPathsThatNeverTouchThemselvesInSearchOrder) {
    EXPECT_THAT(PathFinder(2, 2).getPath(1, 1, 1, 1), ElementsAre(Path{{1, 1}}));
    // The last two arguments bound the number of cells. Three cells lead from corner to corner
    // either way round; asking for 4 to 9 finds nothing, and neither does a target outside the
    // grid.
    EXPECT_THAT(PathFinder(2, 2).getPath(0, 0, 1, 1, 3, 3),
                ElementsAre(Path{{0, 0}, {1, 0}, {1, 1}}, Path{{0, 0}, {0, 1}, {1, 1}}));
    EXPECT_THAT(PathFinder(2, 2).getPath(0, 0, 1, 1, 4, 9), IsEmpty());
    EXPECT_THAT(PathFinder(2, 2).getPath(0, 0, 2, 1), IsEmpty());
    // The way (0,0), (1,0), (1,1), (2,1), (2,0) is missing because its second cell already lies
    // beside its last.
    EXPECT_THAT(PathFinder(3, 3).getPath(0, 0, 2, 0),
                ElementsAre(Path{{0, 0}, {1, 0}, {2, 0}}, Path{{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 0}},
                            Path{{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}}));
}

/// Two white rooms that reach the image's edges, with a marker in the left one.
class FillTest : public support::BootedAppTest {
protected:
    // The black column at x 10 parts two rooms of 10 by 10. The marker takes one pixel of the left
    // room, leaving 99 white ones there and 100 on the right. picture must stay declared before
    // fill, which is built on its pixels.
    Image picture = painted(21, 10, [](int x, int y) {
        return x == 10 ? kBlack : x == 4 && y == 6 ? SpriteFillUtils::kMarker : kWhite;
    });
    SpriteFillUtils fill{picture.pixels, 10, 21, {{4, 6, kRed}}};
};

TEST_F(FillTest, FillsOneRegionUpToTheEdgesAndEndsAtOnceOnItsOwnColour) {
    // The first start fills the right room, the second finds it already blue, and the last two lie
    // outside the image. So 100 pixels turn blue and the left room keeps its 99.
    for (const Coordinate start : {Coordinate{20, 0}, {20, 9}, {-1, 3}, {5, 10}}) fill.floodFill(start, kBlue);
    EXPECT_EQ(countOf(kBlue, picture), 100);
    EXPECT_EQ(countOf(kWhite, picture), 99);
}

TEST_F(FillTest, KeepsOnlyTheColourThatTheRegionsTargetWants) {
    const Image untouched = picture;
    // The right room has no target, and the left room's target wants red, not green. Both attempts
    // must leave every pixel as it was.
    EXPECT_FALSE(fill.floodFillWithCoordinates({15, 2}, kRed));
    EXPECT_FALSE(fill.floodFillWithCoordinates({2, 2}, kGreen));
    EXPECT_EQ(picture.pixels, untouched.pixels);
    EXPECT_EQ(fill.lastTargetColor(), kRed);

    EXPECT_TRUE(fill.floodFillWithCoordinates({2, 2}, kRed));
    // 99 and not 100: the marker's pixel does not become red.
    EXPECT_EQ(countOf(kRed, picture), 99);
    EXPECT_TRUE(fill.targets()[0].done);
    // The target is done by now, so even the right colour is turned down.
    EXPECT_FALSE(fill.floodFillWithCoordinates({2, 2}, kRed));
    EXPECT_TRUE(fill.startWasRefused());
}

// The first row sets the width, so the other rows must be at least as long.
Image drawn(const std::vector<std::string>& rows) {
    return painted(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()),
                   [&](int x, int y) { return rows[y][x] == '.' ? kWhite : kBlack; });
}

using FillShapeTest = support::EngineTest;

TEST_F(FillShapeTest, ReachesEveryPixelThatTouchesTheRunsOfItsRegion) {
    const std::vector<std::string> stroke(10, "#.#");
    // The open part is a column of 4 and a row of 5 that meet in the corner, 9 pixels in all.
    // Starting at either end makes the fill turn that corner.
    const std::vector<std::string> hook{"####.", "####.", "####.", "####.", "....."};
    // Each row's run of two shares just one column with the next, so a fill that checks only part
    // of a run misses pixels.
    const std::vector<std::string> steps{"##..", "#..#", "..##"};
    const struct {
        const std::vector<std::string>& shape;
        Coordinate start;
        int region;
    } cases[] = {
        {stroke, {1, 0}, 10}, {stroke, {1, 9}, 10}, {hook, {4, 0}, 9},
        {hook, {0, 4}, 9},    {steps, {3, 0}, 6},   {steps, {0, 2}, 6},
    };
    for (const auto& [shape, start, region] : cases) {
        Image picture = drawn(shape);
        SpriteFillUtils(picture.pixels, picture.height, picture.width).floodFill(start, kBlue);
        EXPECT_EQ(countOf(kBlue, picture), region) << shape[0] << " from " << start.x << "," << start.y;
        // With no white left, the fill reached all of the region.
        EXPECT_EQ(countOf(kWhite, picture), 0);
    }
}

TEST_F(FillShapeTest, AFillInTheColourAlreadyThereEndsAtOnce) {
    // The rows of a disc differ in length, so each run would send the fill back to the row it came from.
    Image picture =
        painted(15, 15, [](int x, int y) { return (x - 7) * (x - 7) + (y - 7) * (y - 7) <= 36 ? kWhite : kBlack; });
    const Image untouched = picture;
    const int disc = countOf(kWhite, picture);
    SpriteFillUtils fill(picture.pixels, picture.height, picture.width);
    fill.floodFill({7, 7}, kWhite);
    EXPECT_EQ(picture.pixels, untouched.pixels);
    fill.floodFill({7, 7}, kBlue);
    EXPECT_EQ(countOf(kBlue, picture), disc);
}

TEST(ScratchTest, GreysAndShadowsOnlyVisiblePixels) {
    // Alpha is 0 for the left pixel and 9 for the right, so only the right one is visible and the
    // count below is 1.
    Image image = painted(2, 1, [](int x, int) { return Color{200, 100, 40}.withAlpha(x * 9); });
    EXPECT_EQ(toolsFor(image).transformToGrayScale(), 1);
    EXPECT_EQ(image.colorAt(1, 0), (Color{77, 77, 77, 9}));
    toolsFor(image).transformToShadow(kBlue);
    // The left pixel still has its first colour after both calls, and the right one keeps its
    // alpha of 9 under the new colour.
    EXPECT_THAT(image.pixels, ElementsAre(200, 100, 40, 0, 0, 0, 255, 9));
}

TEST(ScratchTest, UncoversADiscInsideTheImageAlongTheSmoothedStroke) {
    // The picture beneath has an alpha of 1, yet uncovered pixels equal the opaque kRed: its
    // colour is taken over, its alpha is not.
    const Image beneath = painted(90, 40, [](int, int) { return kRed.withAlpha(1); });
    Image image = painted(90, 40, [](int, int) { return kWhite; });
    toolsFor(image).scratch(Coordinate{0, 0}, beneath.pixels);
    // Round (0, 0) the pixel at distance 24 is uncovered, while (15, 20) at distance 25 is not.
    // Most of this disc lies outside the image.
    EXPECT_EQ(image.colorAt(24, 0), kRed);
    EXPECT_EQ(image.colorAt(15, 20), kWhite);
    toolsFor(image).scratch({{60, 39}, {90, 45}, {500, 39}}, beneath.pixels);
    EXPECT_EQ(image.colorAt(89, 39), kRed);

    // The curve runs from the midpoint of the second and third points, x 5, to that of the third
    // and fourth, x 15, in steps of 2. The first point has no influence.
    EXPECT_THAT(SpriteScratchUtils::getSmoothPoints({{99, 99}, {0, 0}, {10, 0}, {20, 0}}),
                testing::ElementsAreArray<Coordinate>({{5, 0}, {7, 0}, {9, 0}, {11, 0}, {13, 0}, {15, 0}}));
}

TEST(ScratchTest, CrawlsAndTracesStopAtTheEdges) {
    Image image = painted(45, 45, [](int x, int y) { return x == 44 && y == 44 ? kBlack : kGuide; });
    SpriteScratchUtils tools = toolsFor(image);
    // A step of 4 bytes is one pixel to the right. The guide goes on much further, so the crawl
    // ends at a limit of 10.
    EXPECT_EQ(tools.crawlSegmentWidth(image.pixel(0, 0), 4), 10);
    // Only columns 42 to 44 are left. The next row also begins with the guide colour, so a crawl
    // that ran over the edge would count more.
    EXPECT_EQ(tools.crawlSegmentWidth(image.pixel(42, 0), 4), 3);
    // A negative step of one whole row goes upwards: rows 1 and 0 give 2.
    EXPECT_EQ(tools.crawlSegmentWidth(image.pixel(0, 1), -45 * 4), 2);
    Coordinate found;
    // The finger is outside the image but 3 away from the black corner pixel in each direction,
    // and finds it. From (38, 44), 6 to the left, it does not.
    EXPECT_TRUE(tools.detectTrace({47, 47}, found));
    EXPECT_EQ(found, (Coordinate{44, 44}));
    EXPECT_FALSE(tools.detectTrace({38, 44}, found));
    EXPECT_EQ(tools.generateTracePath().size(), 4u);
}

TEST(ScratchTest, ATracePathFollowsTheMiddleOfTheGuide) {
    Image image = painted(60, 40, [](int, int y) { return y >= 26 && y <= 28 ? kGuide : kWhite; });
    // The guide covers rows 26 to 28, so its middle is row 27, with one row of tolerance.
    const auto onTheGuide = testing::Field(&Vec2::y, testing::FloatNear(27, 1));
    SpriteScratchUtils tools = toolsFor(image);
    EXPECT_THAT(tools.generateTracePath(), ElementsAre(onTheGuide, onTheGuide, onTheGuide));
    EXPECT_THAT(tools.getSmoothedTracePoints({{1, 1}}),
                testing::AllOf(testing::SizeIs(testing::Gt(10u)), Each(onTheGuide)));
    EXPECT_THAT(tools.getSmoothedTracePoints({}), IsEmpty());
}

TEST(ScratchTest, WalksRoundAShapeEvenWhenItFillsTheImage) {
    Image disc = painted(80, 80, [](int x, int y) { return std::hypot(x - 40, y - 40) <= 30 ? kRed : kTransparent; });
    const auto outline = toolsFor(disc).generateBoundaryPath();
    // Checked first because front and back below need a path that is not empty.
    ASSERT_GT(outline.size(), 150u);
    // Allows distances from 28.5 to 30.1, so the path hugs the rim of the disc of radius 30.
    for (const Vec2 point : outline) EXPECT_NEAR(point.distanceTo({40, 40}), 29.3, 0.8);
    EXPECT_LT(outline.back().distanceTo(outline.front()), 3);

    Image full = painted(40, 40, [](int, int) { return kRed; });
    // No pixel here has a transparent neighbour, so the image's own edge must serve as the
    // boundary: x 39 is the last column.
    EXPECT_THAT(toolsFor(full).generateBoundaryPath(), Contains(Vec2(39, 20)));
    Image empty = Image::blank(40, 40);
    EXPECT_THAT(toolsFor(empty).generateBoundaryPath(), IsEmpty());
}

}  // namespace
