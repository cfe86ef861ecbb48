#include "jigsaw/cutter/Cutting.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "jigsaw/cutter/RegionFinder.h"

namespace QmApp::JigsawCommon {

using Common::HorizontalSegment;
using engine::Image;

namespace {

/// Sides whose fills differ by no more than this count as equally heavy.
constexpr float kLevelTolerance = 20;

/// A piece fades out as the mask's alpha rises towards that of a line: 255 - alpha × (255 ÷ 200) in single precision,
/// cut towards zero.
constexpr std::uint8_t pieceAlphaOfMaskAlpha(std::uint8_t alpha) {
    return alpha < borderAlpha ? static_cast<std::uint8_t>(255.0f - static_cast<float>(alpha) * (255.0f / borderAlpha))
                               : 0;
}

/// The same for every alpha, in the top byte of a pixel's word. A pixel looks its alpha up rather than choosing between
/// a line and the rest: that choice would be mistaken at every edge of a line, and a picture of many pieces has many
/// more edges in each row.
constexpr auto kPieceAlphaWords = [] {
    std::array<std::uint32_t, 256> words{};
    for (int alpha = 0; alpha < 256; ++alpha) {
        words[alpha] = std::uint32_t{pieceAlphaOfMaskAlpha(static_cast<std::uint8_t>(alpha))} << 24;
    }
    return words;
}();

bool isEq(float a, float b) { return std::abs(a - b) <= kLevelTolerance; }
bool isGt(float a, float b) { return !isEq(a, b) && a >= b; }
bool isLt(float a, float b) { return !isEq(a, b) && a <= b; }

int centreAlong(int extent, float nearHalf, float farHalf) {
    if (isGt(nearHalf, farHalf)) return extent / 4;
    if (isLt(nearHalf, farHalf)) return 3 * extent / 4;
    return extent / 2;
}

struct Box {
    int x, y, width, height;
};

Box boundsOf(const Region& region) {
    int minX = INT_MAX, minY = INT_MAX, maxX = 0, maxY = 0;
    for (const HorizontalSegment& run : region) {
        minX = std::min(minX, run.left.x);
        maxX = std::max(maxX, run.right.x);
        minY = std::min(minY, run.left.y);
        maxY = std::max(maxY, run.left.y);
    }
    return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

/// A piece's record, with an image that is still blank.
ImagePieceMeta extractImagePieceUsingPointList(const Region& region, Box box, int pictureHeight, float pixelsPerPoint) {
    const int middleX = box.x + box.width / 2;
    const int middleY = box.y + box.height / 2;

    ImagePieceMeta piece{.image = Image::blank(box.width, box.height)};
    // Sums kept in registers and picked by arithmetic, since a branch or a sum in memory would hold up every run.
    std::int64_t left = 0, all = 0, topLeft = 0, top = 0;
    for (const HorizontalSegment& run : region) {
        const std::int64_t leftOfMiddle = std::clamp(middleX - run.left.x, 0, run.length());
        const std::int64_t isTop = run.left.y < middleY;
        left += leftOfMiddle;
        all += run.length();
        topLeft += isTop * leftOfMiddle;
        top += isTop * run.length();
    }
    const struct {
        std::int64_t left, right;
    } upper{topLeft, top - topLeft}, lower{left - topLeft, all - top - (left - topLeft)};

    const std::int64_t area = std::int64_t{box.width} * box.height;
    const auto percentOfQuadrant = [area](std::int64_t pixels) { return static_cast<float>(pixels * 400 / area); };
    piece.anchor = findCenterOfMass({percentOfQuadrant(upper.left), percentOfQuadrant(lower.left),
                                     percentOfQuadrant(upper.right), percentOfQuadrant(lower.right)},
                                    box.width, box.height);
    piece.filledPercentage = static_cast<float>(all) * 100 / static_cast<float>(area);
    piece.position = engine::Vec2{middleX, pictureHeight - middleY} / pixelsPerPoint;
    return piece;
}

/// A piece's pixel: the picture's colour under an alpha that fades with the mask's.
template <int kChannels>
void copyPixel(const std::uint8_t* colour, const std::uint8_t* rgba, std::uint8_t* target) {
    if constexpr (kChannels == 4 && std::endian::native == std::endian::little) {
        // A pixel is a word, and the picture's own alpha gives way to the piece's.
        std::uint32_t pixel, line;
        std::memcpy(&pixel, colour, 4);
        std::memcpy(&line, rgba, 4);
        pixel = (pixel & 0x00ffffffu) | kPieceAlphaWords[line >> 24];
        std::memcpy(target, &pixel, 4);
    } else {
        std::memcpy(target, colour, 3);
        target[3] = static_cast<std::uint8_t>(kPieceAlphaWords[rgba[3]] >> 24);
    }
}

struct Placed {
    Box box;
    Image* image;
};

/// Reads the picture once, straight through, and sends each pixel to the piece of its cell, or to a scratch row when
/// it has none. The work is the same for every pixel, so that the time does not grow with the number of pieces.
template <int kChannels>
void dealPixels(const Image& picture, const Image& mask, const std::uint8_t* cells, const std::vector<Placed>& pieces) {
    const int width = mask.width, height = mask.height;
    std::vector<std::uint8_t> scratch(4 * static_cast<std::size_t>(width));
    // By cell, the address of the piece's pixel at x = 0 of this row, and how far that moves from a row to the next.
    // The address may lie outside the piece's image, but it is used only in rows that the piece crosses: so every
    // piece moves on together, with no need to know which pieces a row crosses.
    std::array<std::uintptr_t, 256> rows, steps;
    rows.fill(reinterpret_cast<std::uintptr_t>(scratch.data()));
    steps.fill(0);
    const std::size_t cellsInUse = RegionFinder::kFirstRegion + pieces.size();
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        const Box& box = pieces[index].box;
        steps[RegionFinder::kFirstRegion + index] = 4 * static_cast<std::uintptr_t>(box.width);
        // As unsigned numbers, which may wrap round: the rows above a piece's first lie before its image.
        rows[RegionFinder::kFirstRegion + index] =
            reinterpret_cast<std::uintptr_t>(pieces[index].image->pixels.data()) -
            4 * static_cast<std::uintptr_t>(box.x) - steps[RegionFinder::kFirstRegion + index] * box.y;
    }

    const std::uint8_t* colour = picture.pixels.data();
    const std::uint8_t* rgba = mask.pixels.data();
    for (int y = 0; y < height; ++y, cells += width) {
        for (int x = 0; x < width; ++x, colour += kChannels, rgba += 4) {
            copyPixel<kChannels>(colour, rgba, reinterpret_cast<std::uint8_t*>(rows[cells[x]] + 4 * x));
        }
        for (std::size_t cell = 0; cell < cellsInUse; ++cell) rows[cell] += steps[cell];
    }
}

ImagePieces getSpriteListFromPointList(const Image& picture, const Image& mask, float pixelsPerPoint) {
    RegionFinder finder{mask};
    ImagePieces pieces;
    std::vector<Placed> placed;
    for (const Region& region : finder.findRegions()) {
        const Box box = boundsOf(region);
        auto piece =
            std::make_shared<ImagePieceMeta>(extractImagePieceUsingPointList(region, box, mask.height, pixelsPerPoint));
        placed.push_back({box, &piece->image});
        pieces.push_back(std::move(piece));
    }
    if (picture.hasAlpha()) {
        dealPixels<4>(picture, mask, finder.cells(), placed);
    } else {
        dealPixels<3>(picture, mask, finder.cells(), placed);
    }
    return pieces;
}

}  // namespace

ImagePieces cutPicture(const Image& picture, const Image& mask, float pixelsPerPoint) {
    const bool fit = picture.width == mask.width && picture.height == mask.height && mask.hasAlpha();
    ImagePieces pieces = fit ? getSpriteListFromPointList(picture, mask, pixelsPerPoint) : ImagePieces{};
    if (pieces.empty()) {
        engine::logError(
            "QmLog::ImagePieceExtractor: a %d x %d mask cuts nothing from a %d x %d picture; it must be of the same "
            "size, at least %d wide, and transparent between its lines",
            mask.width, mask.height, picture.width, picture.height, RegionFinder::kSeedsPerRow);
    }
    return pieces;
}

engine::Vec2 findCenterOfMass(QuadrantFill fill, int width, int height) {
    const int column = centreAlong(width, (fill.topLeft + fill.bottomLeft) / 2, (fill.topRight + fill.bottomRight) / 2);
    const int row = centreAlong(height, (fill.topLeft + fill.topRight) / 2, (fill.bottomLeft + fill.bottomRight) / 2);
    return {column, height - row};
}

memImage extractPieceGridUsingPointList(const Image& source, Common::Coordinate corner, int width, int height) {
    constexpr int kMargin = 4;
    const Box box{corner.x - kMargin, corner.y - kMargin, width + 2 * kMargin, height + 2 * kMargin};
    Image copy = Image::blank(box.width, box.height);
    for (int y = std::max(box.y, 0); y < std::min(box.y + box.height, source.height); ++y) {
        for (int x = std::max(box.x, 0); x < std::min(box.x + box.width, source.width); ++x) {
            const engine::Color colour = source.colorAt(x, y);
            std::ranges::copy(std::array{colour.r, colour.g, colour.b, colour.a}, copy.pixel(x - box.x, y - box.y));
        }
    }
    return copy;
}

}  // namespace QmApp::JigsawCommon
