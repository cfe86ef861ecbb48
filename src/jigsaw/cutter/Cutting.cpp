#include "jigsaw/cutter/Cutting.h"

#include <algorithm>
#include <array>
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

/// A piece fades out as the mask's alpha rises towards that of a line.
constexpr auto kPieceAlphaOfMaskAlpha = [] {
    std::array<std::uint8_t, 256> alphas{};
    for (int alpha = 0; alpha < borderAlpha; ++alpha) {
        alphas[alpha] = static_cast<std::uint8_t>(255.0f - static_cast<float>(alpha) * (255.0f / borderAlpha));
    }
    return alphas;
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
    struct Halves {
        std::int64_t left = 0, right = 0;
    } top, bottom;
    for (const HorizontalSegment& run : region) {
        const int leftOfMiddle = std::clamp(middleX - run.left.x, 0, run.length());
        Halves& halves = run.left.y < middleY ? top : bottom;
        halves.left += leftOfMiddle;
        halves.right += run.length() - leftOfMiddle;
    }

    const std::int64_t area = std::int64_t{box.width} * box.height;
    const auto percentOfQuadrant = [area](std::int64_t pixels) { return static_cast<float>(pixels * 400 / area); };
    piece.anchor = findCenterOfMass({percentOfQuadrant(top.left), percentOfQuadrant(bottom.left),
                                     percentOfQuadrant(top.right), percentOfQuadrant(bottom.right)},
                                    box.width, box.height);
    piece.filledPercentage =
        static_cast<float>(top.left + top.right + bottom.left + bottom.right) * 100 / static_cast<float>(area);
    piece.position = engine::Vec2{middleX, pictureHeight - middleY} / pixelsPerPoint;
    return piece;
}

/// Where the pixels of one kind of cell go: the picture's (x, y) lands at `origin + y * stride + 4 * x` of `pixels`.
struct Destination {
    std::uint8_t* pixels;
    std::ptrdiff_t origin;
    std::ptrdiff_t stride;
};

/// Reads the picture once, straight through, so that the time does not grow with the number of pieces.
void dealPixels(const Image& picture, const Image& mask, const std::uint8_t* cell, const Destination* destinations) {
    const std::uint8_t* const pieceAlphas = kPieceAlphaOfMaskAlpha.data();
    const std::uint8_t* colour = picture.pixels.data();
    const std::uint8_t* line = mask.pixels.data();
    const int width = mask.width, height = mask.height, channels = picture.channels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, ++cell, colour += channels, line += 4) {
            const Destination& to = destinations[*cell];
            std::uint8_t* const target = to.pixels + (to.origin + y * to.stride + 4 * x);
            std::memcpy(target, colour, 3);
            target[3] = pieceAlphas[line[3]];
        }
    }
}

ImagePieces getSpriteListFromPointList(const Image& picture, const Image& mask, float pixelsPerPoint) {
    RegionFinder finder{mask};
    Image offcuts = Image::blank(mask.width, 1);
    std::vector<Destination> destinations(RegionFinder::kFirstRegion, {offcuts.pixels.data(), 0, 0});
    ImagePieces pieces;
    for (const Region& region : finder.findRegions()) {
        const Box box = boundsOf(region);
        const auto piece =
            std::make_shared<ImagePieceMeta>(extractImagePieceUsingPointList(region, box, mask.height, pixelsPerPoint));
        const std::ptrdiff_t stride = 4 * box.width;
        destinations.push_back({piece->image.pixels.data(), -(box.y * stride + 4 * box.x), stride});
        pieces.push_back(piece);
    }
    dealPixels(picture, mask, finder.cells().data(), destinations.data());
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
