/*
 * Cuts made-up pictures along made-up masks and checks the pieces pixel by pixel, then does the
 * same count for the game's own levels. In a mask, alpha 0 is the inside of a piece, low alpha its
 * soft edge, and high alpha the line between pieces. The picture's colours give a pixel's place,
 * so a piece that is shifted or mixed up shows at once. Most tests call cutPicture on images in
 * memory; the later ones go through ImagePieceExtractor and files, which adds error reports and a
 * memory of earlier cuts.
 */
#include "engine/app/View.h"
#include "foundation/util/Text.h"
#include "jigsaw/board/level/LevelData.h"
#include "jigsaw/board/rules/PieceRules.h"
#include "jigsaw/cutter/Cutting.h"
#include "jigsaw/cutter/ImagePieceExtractor.h"
#include "support/AppTest.h"

namespace {

using namespace QmApp;
using namespace JigsawCommon;
using engine::Color;
using engine::Image;
using engine::Vec2;
using testing::SizeIs;

/// Red is the column and green the row, so a pixel tells where it came from.
Image picture(int width, int height, int channels = 3) {
    // Filling with 255 leaves blue full, and alpha too when there are four channels. Red and green
    // are single bytes, so a place is unique only while both sides are at most 256.
    Image image{width, height, channels, std::vector<std::uint8_t>(width * height * channels, 255)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.pixel(x, y)[0] = static_cast<std::uint8_t>(x);
            image.pixel(x, y)[1] = static_cast<std::uint8_t>(y);
        }
    }
    return image;
}

// Calls alphaAt exactly once for each pixel, along the rows from the top. The random masks below
// rely on that order, as each call moves their generator on.
Image mask(int width, int height, const std::function<int(int x, int y)>& alphaAt) {
    Image image = Image::blank(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.pixel(x, y)[3] = static_cast<std::uint8_t>(alphaAt(x, y));
    }
    return image;
}

Image crossMask() {
    // The column at 40 and the row at 30 leave four regions: 40 or 87 pixels wide, 30 or 33 high.
    return mask(128, 64, [](int x, int y) { return x == 40 || y == 30 ? 255 : 0; });
}

using Cutter = support::BootedAppTest;

TEST_F(Cutter, GivesOnePiecePerRegionRowByRow) {
    for (const int channels : {3, 4}) {
        const ImagePieces pieces = cutPicture(picture(128, 64, channels), crossMask(), 2);
        ASSERT_THAT(pieces, SizeIs(4));
        // Positions are centres measured from the bottom of the picture and divided by the scale
        // of 2. The first region is 40 by 30, so its centre is 20 across and 15 down, or 49 up,
        // which gives 10 and 24.5. Odd sizes are halved to whole pixels: the last has 41 + 43 = 84
        // across, hence 42.
        const Vec2 positions[] = {{10, 24.5}, {42, 24.5}, {10, 8.5}, {42, 8.5}};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(pieces[i]->position, positions[i]) << i;

        const ImagePieceMeta& last = *pieces.back();
        EXPECT_EQ((Vec2{last.image.width, last.image.height}), (Vec2{87, 33}));
        EXPECT_EQ(last.image.colorAt(0, 0), (Color{41, 31, 255}));
        EXPECT_EQ(last.image.colorAt(86, 32), (Color{127, 63, 255}));
        EXPECT_EQ(last.filledPercentage, 100);
        // The anchor is in the piece's own pixels, not divided by the scale, and also counts from
        // the bottom: 33 less 16 is 17.
        EXPECT_EQ(last.anchor, (Vec2{43, 17}));
    }
}

TEST_F(Cutter, CutsToEveryEdgeOfMasksOfAnyWidth) {
    // A soft edge on either side of each line, at every place within the eight pixels that some of the cutter's steps
    // take at once, and on both sides of the ends of the 64 that others take.
    for (const int width : {64, 65, 66, 67, 68, 69, 70, 71, 125, 126, 127, 128, 129, 130, 190, 191, 192, 193}) {
        // Moves the line with the width, from column 32 to column 96, so it falls at many offsets
        // within a block of pixels.
        const int column = width / 2;
        const auto alphaAt = [&](int x, int y) {
            if (x == column || y == 30) return 255;
            return std::abs(x - column) == 1 || std::abs(y - 30) == 1 ? 100 : 0;
        };
        // No seed falls on the first column, so its pixels stay out of every piece, however the rows run on.
        const auto uncut = [&](int x, int y) { return x == 1 ? 255 : alphaAt(x, y); };
        const ImagePieces narrow = cutPicture(picture(width, 64), mask(width, 64, uncut), 1);
        ASSERT_THAT(narrow, SizeIs(4)) << width;
        // The wall at column 1 cuts off column 0, so the piece begins at column 2. At width 64 the
        // line is at 32 and the piece is 30 wide.
        EXPECT_EQ(narrow[0]->image.width, column - 2) << width;
        EXPECT_EQ(narrow[0]->image.colorAt(0, 0), (Color{2, 0, 255})) << width;

        for (const int channels : {3, 4}) {
            const ImagePieces pieces = cutPicture(picture(width, 64, channels), mask(width, 64, alphaAt), 1);
            ASSERT_THAT(pieces, SizeIs(4)) << width;
            const struct {
                int x, y, width, height;
            } boxes[] = {{0, 0, column, 30},
                         {column + 1, 0, width - column - 1, 30},
                         {0, 31, column, 33},
                         {column + 1, 31, width - column - 1, 33}};
            for (int i = 0; i < 4; ++i) {
                // The boxes reach right up to the lines and so take in the soft pixels. At width
                // 64 the left pieces are 32 wide and the right ones 31.
                const auto& [x, y, w, h] = boxes[i];
                const Image& image = pieces[i]->image;
                ASSERT_EQ((Vec2{image.width, image.height}), (Vec2{w, h})) << width << " " << i;
                // Each pixel is counted once.
                EXPECT_EQ(pieces[i]->filledPercentage, 100) << width << " " << i;
                for (int row = 0; row < h; ++row) {
                    for (int at = 0; at < w; ++at) {
                        // A soft mask pixel of 100 is half of the 200 at which a line begins, so
                        // the picture shows there at half strength, 127.
                        const std::uint8_t alpha = alphaAt(x + at, y + row) == 0 ? 255 : 127;
                        ASSERT_EQ(image.colorAt(at, row), (Color{static_cast<std::uint8_t>(x + at),
                                                                 static_cast<std::uint8_t>(y + row), 255, alpha}))
                            << width << " " << i << " " << at << "," << row;
                    }
                }
            }
        }
    }
}

TEST_F(Cutter, EdgesFadeWithTheMaskAndStopAtALine) {
    // Alpha falls from 255 to 0 as the mask rises from 0 to 200: 50 takes a quarter away and
    // leaves 191. The pixel at 200 is no longer in the piece, so six values come out, the first
    // from the clear pixel at 19.
    const std::vector<int> ramp = {1, 50, 100, 150, 199, 200};
    const auto alphaAt = [&](int x, int) { return x < 20 ? 0 : x < 26 ? ramp[x - 20] : 255; };
    const ImagePieces pieces = cutPicture(picture(64, 8), mask(64, 8, alphaAt), 1);
    ASSERT_THAT(pieces, SizeIs(1));
    std::vector<int> edge;
    for (int x = 19; x < pieces[0]->image.width; ++x) edge.push_back(pieces[0]->image.colorAt(x, 4).a);
    EXPECT_THAT(edge, testing::ElementsAre(255, 253, 191, 127, 63, 1));
}

TEST_F(Cutter, FillsRoundCornersAndAnchorsTowardsTheBulk) {
    // An arch with a thick left leg: the fill has to climb over and down again. The speck holds no seed.
    const auto alphaAt = [](int x, int y) {
        const bool arch = x < 80 && y < 60 && (x < 40 || y < 10 || x >= 76);
        return arch || (x == 101 && y == 51) ? 0 : 255;
    };
    const ImagePieces pieces = cutPicture(picture(128, 64), mask(128, 64, alphaAt), 1);
    ASSERT_THAT(pieces, SizeIs(1));
    // The arch holds 2400 pixels in its left leg, 400 in the top and 200 in the right leg: 3000 of
    // the 4800 in its box.
    EXPECT_FLOAT_EQ(pieces[0]->filledPercentage, 62.5f);
    EXPECT_EQ(pieces[0]->image.colorAt(79, 59).a, 255);
    EXPECT_EQ(pieces[0]->image.colorAt(60, 40), engine::kTransparent);
    // The left half is full, while the right quarters are 40 and 10 percent full, so the anchor
    // moves from the middle, 40, to a quarter of the width. The height stays at the middle.
    EXPECT_EQ(pieces[0]->anchor, (Vec2{20, 30}));
    // With the weight at the bottom right, the anchor goes to three quarters of the width and a
    // quarter of the height, counted from the bottom.
    EXPECT_EQ(findCenterOfMass({.topLeft = 0, .bottomLeft = 50, .topRight = 50, .bottomRight = 100}, 80, 60),
              (Vec2{60, 15}));
}

TEST_F(Cutter, TakesTheSoftEdgeUnderEitherEndOfARun) {
    // Two specks of edge hang below the last row of a block, one under each of its corners.
    const auto alphaAt = [](int x, int y) {
        if (x < 80 && y < 40) return 0;
        return y == 40 && (x == 0 || x == 79) ? 100 : 255;
    };
    const ImagePieces pieces = cutPicture(picture(128, 64), mask(128, 64, alphaAt), 1);
    ASSERT_THAT(pieces, SizeIs(1));
    const Image& piece = pieces[0]->image;
    // The specks add a row to the box, 41 instead of 40, and the pixels between them in that row
    // stay clear.
    ASSERT_EQ((Vec2{piece.width, piece.height}), (Vec2{80, 41}));
    EXPECT_EQ(piece.colorAt(0, 40), (Color{0, 40, 255, 127}));
    EXPECT_EQ(piece.colorAt(79, 40), (Color{79, 40, 255, 127}));
    EXPECT_EQ(piece.colorAt(40, 40), engine::kTransparent);
}

/// The pixels of a piece that show.
int shownPixels(const Image& image) {
    // A soft pixel counts as one like a full one, which is how the filled percentage counts it
    // too.
    int shown = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) shown += image.colorAt(x, y).a > 0;
    }
    return shown;
}

TEST_F(Cutter, CountsEachPixelOnceWhereRimsBreakTheRows) {
    // Lines, and cells of exactly a line's alpha strewn about: a rim stops a row's paint but not the search below it,
    // so stretches are reached from many sides, some of them painted already.
    for (const int width : {64, 100, 129, 200}) {
        // A fixed start for each width gives the same mask on every run. The unsigned arithmetic
        // wraps at 32 bits by design, and the shift keeps the top ten.
        std::uint32_t random = 7 + width;
        const auto alphaAt = [&](int, int) {
            random = random * 1664525 + 1013904223;
            const std::uint32_t roll = random >> 22;  // 0 to 1023
            // Of 1024 rolls, 300 make a line, 60 a rim at exactly 200, 60 a soft edge, and the
            // rest are clear.
            return roll < 300 ? 255 : roll < 360 ? 200 : roll < 420 ? 120 : 0;
        };
        const ImagePieces pieces = cutPicture(picture(width, 90), mask(width, 90, alphaAt), 1);
        ASSERT_THAT(pieces, testing::Not(testing::IsEmpty())) << width;
        for (const auto& piece : pieces) {
            // Turns the percentage back into a number of pixels: 62.5 percent of 80 by 60 is 3000.
            // Rounding takes up the float's error, so a pixel counted twice or missed still shows.
            EXPECT_EQ(std::lround(piece->filledPercentage * piece->image.width * piece->image.height / 100),
                      shownPixels(piece->image))
                << width;
        }
    }
}

TEST_F(Cutter, FindsTheSamePiecesWhetherOrNotTheMaskHasRims) {
    // A mask without rims is cut by joining the stretches between its lines, one with a rim by the fill: a rim walled
    // in by lines, which nothing reaches, chooses the fill for the same pieces. Shapes that join from below, specks
    // without a seed, and more regions than are kept.
    std::uint32_t random = 11;
    const auto roll = [&] {
        random = random * 1664525 + 1013904223;
        return random >> 22;  // 0 to 1023
    };
    const std::function<int(int, int)> shapes[] = {
        [&](int, int) { return roll() < 300   ? 255
                               : roll() < 100 ? 120
                                              : 0; },
        [&](int, int) { return roll() < 480 ? 255 : 0; },
        // Combs whose teeth meet below, and a spiral.
        [](int x, int y) { return (x % 6 == 5 && y < 50) || y % 20 == 19 ? 255 : 0; },
        [](int x, int y) {
            // The distance to the nearest side of a field of 128 by 90, with a line on every
            // fourth ring and a gap in each to let the spiral through. At width 129 the last
            // column gives -1, whose remainder is not 3, so it stays clear.
            const int ring = std::min({x, y, 127 - x, 89 - y});
            return ring % 4 == 3 && !(x == ring + 1 && y > ring) ? 255 : 0;
        },
        [](int x, int y) { return x % 8 == 7 || y % 8 == 7 || (x % 8 == 3 && y % 8 == 3) ? 255 : 0; },
    };
    for (std::size_t shape = 0; shape < std::size(shapes); ++shape) {
        for (const int width : {64, 128, 129}) {
            // The mask is drawn once and kept, because the random shapes would give another one if
            // asked again. Both ways of cutting must see the same pixels.
            std::vector<int> alphas;
            for (int y = 0; y < 90; ++y) {
                // The nine pixels in the top left corner are all line, so the one in their middle
                // can change without touching any region.
                for (int x = 0; x < width; ++x) alphas.push_back(x < 3 && y < 3 ? 255 : shapes[shape](x, y));
            }
            const auto cut = [&](int walledIn, int channels) {
                // This is the pixel at column 1, row 1. At 255 the mask has just another line
                // pixel there, at 200 a rim. It is set on every call, since the calls share the
                // list.
                alphas[width + 1] = walledIn;
                return cutPicture(picture(width, 90, channels),
                                  mask(width, 90, [&](int x, int y) { return alphas[y * width + x]; }), 1);
            };
            for (const int channels : {3, 4}) {
                const ImagePieces joined = cut(255, channels), filled = cut(200, channels);
                ASSERT_EQ(joined.size(), filled.size()) << shape << " " << width;
                EXPECT_THAT(joined, testing::Not(testing::IsEmpty())) << shape << " " << width;
                for (std::size_t i = 0; i < joined.size(); ++i) {
                    EXPECT_EQ(joined[i]->image.width, filled[i]->image.width) << shape << " " << width << " " << i;
                    EXPECT_EQ(joined[i]->image.pixels, filled[i]->image.pixels) << shape << " " << width << " " << i;
                    EXPECT_EQ(joined[i]->position, filled[i]->position) << shape << " " << width << " " << i;
                    EXPECT_EQ(joined[i]->anchor, filled[i]->anchor) << shape << " " << width << " " << i;
                    EXPECT_EQ(joined[i]->filledPercentage, filled[i]->filledPercentage) << shape << " " << width;
                }
            }
        }
    }
}

TEST_F(Cutter, ARimHidesTheRestOfItsStretchFromTheRowAbove) {
    // Soft edges below a block, with the cell at x = 11 between them: a line there parts them into two stretches for
    // the scan from the block, a rim stops the paint of the one stretch that they make.
    for (const auto& [atEleven, shown] : {std::pair{255, 100}, std::pair{200, 91}}) {
        // The block is 30 by 3, or 90 pixels, and the soft row lies under x = 10 to 20. With a
        // line at 11, the pixel at 10 and the nine from 12 to 20 are painted, so 100 show. With a
        // rim there the paint ends after 10, so 91 show. The box is 30 by 4 either way.
        const auto alphaAt = [&](int x, int y) {
            if (y >= 1 && y <= 3 && x >= 1 && x <= 30) return 0;
            if (y == 4 && x == 11) return atEleven;
            return y == 4 && x >= 10 && x <= 20 ? 120 : 255;
        };
        const ImagePieces pieces = cutPicture(picture(64, 8), mask(64, 8, alphaAt), 1);
        ASSERT_THAT(pieces, SizeIs(1)) << atEleven;
        EXPECT_EQ((Vec2{pieces[0]->image.width, pieces[0]->image.height}), (Vec2{30, 4})) << atEleven;
        EXPECT_EQ(shownPixels(pieces[0]->image), shown) << atEleven;
    }
}

TEST_F(Cutter, StopsAtAHundredRegions) {
    // Lines at every eighth pixel leave 16 by 16 cells, so 256 regions are on offer and 100 are
    // kept.
    const Image fine = mask(128, 128, [](int x, int y) { return x % 8 == 7 || y % 8 == 7 ? 255 : 0; });
    EXPECT_THAT(cutPicture(picture(128, 128), fine, 1), SizeIs(100));
}

TEST_F(Cutter, FilesThatCannotBeCutGiveAnErrorAndNoPieces) {
    const auto file = [&](const std::string& name, const Image& image) {
        return dataDirectory().write(name, image.encodePng());
    };
    const std::string good = file("picture.png", picture(128, 64));
    const std::string grid = file("grid.png", crossMask());
    // Each pair is a grid and a picture. In turn: no picture, a grid that cannot be read, heights
    // of 64 and 60, a pair that match but are 63 pixels wide, and an opaque picture as its own
    // grid, which leaves no region to cut.
    const std::pair<std::string, std::string> cases[] = {
        {grid, "missing.png"},
        {dataDirectory().write("broken.png", "not an image"), good},
        {grid, file("short.png", picture(128, 60))},
        {file("narrow-grid.png", Image::blank(63, 63)), file("narrow.png", picture(63, 63))},
        {good, good},
    };
    for (const auto& [gridPath, imagePath] : cases) {
        // The second attempt must report its error again, so a failed cut may not be answered
        // silently from memory.
        for (int attempt = 0; attempt < 2; ++attempt) {
            EXPECT_THAT(ImagePieceExtractor(gridPath, imagePath, "pieces").getPieces(), SizeIs(0)) << imagePath;
            EXPECT_THAT(takeErrors(), SizeIs(1)) << imagePath;
        }
    }
}

TEST_F(Cutter, RemembersOneCutForEachIdAndRecordsLiveWhileUsed) {
    const std::string grid = dataDirectory().write("grid.png", crossMask().encodePng());
    const std::string first = dataDirectory().write("first.png", picture(128, 64).encodePng());
    const std::string second = dataDirectory().write("second.png", picture(128, 64).encodePng());
    const auto cut = [&](const std::string& image, const char* id) {
        return ImagePieceExtractor{grid, image, id}.getPieces();
    };

    // One piece is held by a shared pointer, the other just watched by a weak one. The watched
    // piece can then live only through the extractor's memory.
    const auto inUse = cut(first, "pieces").at(0);
    const std::weak_ptr unused = cut(first, "pieces").at(1);
    // A cut under another id must leave the one for "pieces" alone, so the next call returns the
    // very same record.
    cut(second, "garbage");
    EXPECT_EQ(cut(first, "pieces").at(0), inUse);
    EXPECT_FALSE(unused.expired());

    // The same id with another picture path replaces the remembered cut. The watched piece goes
    // with it, while the held one stays usable.
    cut(second, "pieces");
    EXPECT_TRUE(unused.expired());
    EXPECT_EQ(inUse->image.width, 40);
}

TEST_F(Cutter, CopiesAGridWithAMarginThatIsClearOutsideTheSource) {
    const Image copy = extractPieceGridUsingPointList(picture(20, 20), {1, 10}, 6, 5);
    // A margin of 4 on each side turns 6 by 5 into 14 by 13.
    EXPECT_EQ((Vec2{copy.width, copy.height}), (Vec2{14, 13}));
    EXPECT_EQ(copy.colorAt(2, 0), engine::kTransparent);
    // Column 3 of the copy is column 1 - 4 + 3 = 0 of the source, and row 0 is row 10 - 4 = 6.
    // Column 2 would be -1, outside the source, and is clear.
    EXPECT_EQ(copy.colorAt(3, 0), (Color{0, 6, 255}));
}

// Built on the fixture that does not boot by itself, because the resource set has to be chosen
// before boot().
class ShippedCuts : public support::AppTest, public testing::WithParamInterface<std::string> {};

TEST_P(ShippedCuts, EveryLevelGivesThePiecesOfItsGridAndNoneIsTiny) {
    options.resources = GetParam() == "small" ? Common::kSmallResource : Common::kMediumResource;
    boot();
    const engine::Size gameArea{405, 260};
    for (int masterLevel = 0; masterLevel < 8; ++masterLevel) {
        const auto file = getMasterLevelData("mlevel" + std::to_string(masterLevel));
        ASSERT_THAT(file->levels, SizeIs(8));
        for (const auto& level : file->levels) {
            SCOPED_TRACE(level.imagePath);
            int columns = 0, rows = 0;
            // The file name states the expected count: grid_4x3 means 12 pieces. If the name does
            // not match, both numbers stay 0 and the count below fails for any level that gives
            // pieces.
            std::sscanf(Common::Utilities::getFileName(level.gridPath).c_str(), "grid_%dx%d", &columns, &rows);
            const ImagePieces pieces = ImagePieceExtractor{level.gridPath, level.imagePath, "pieces"}.getPieces();
            EXPECT_EQ(std::ssize(pieces), columns * rows);
            for (const auto& piece : pieces) {
                // Pixels are divided by the content scale, so that the size is in the same units
                // as the game area.
                const auto size =
                    engine::Size{piece->image.width, piece->image.height} / engine::View::get().contentScale();
                EXPECT_FALSE(isTinyPiece(size, piece->filledPercentage, gameArea));
                // Every pixel of a piece shows, and is counted once.
                const Image& image = piece->image;
                EXPECT_EQ(std::lround(piece->filledPercentage * image.width * image.height / 100), shownPixels(image));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, ShippedCuts, testing::Values("medium", "small"));

}  // namespace
