#include "jigsaw/cutter/Cutting.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "jigsaw/cutter/RegionFinder.h"

namespace QmApp::JigsawCommon {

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

    int middleX() const { return x + width / 2; }
    int middleY() const { return y + height / 2; }
};

/// How many of a piece's pixels lie left of its box's middle, how many in all, and as many of those in its upper half.
struct Counts {
    std::int64_t left = 0, all = 0, topLeft = 0, top = 0;
};

/// A piece's record, with an image that is still blank and no anchor yet.
ImagePieceMeta extractImagePieceUsingPointList(Box box, int pictureHeight, float pixelsPerPoint) {
    return {.image = Image::blank(box.width, box.height),
            .position = engine::Vec2{box.middleX(), pictureHeight - box.middleY()} / pixelsPerPoint};
}

/// The anchor sits towards the fuller quarters of the box.
void anchorByCounts(ImagePieceMeta& piece, Box box, const Counts& count) {
    const struct {
        std::int64_t left, right;
    } upper{count.topLeft, count.top - count.topLeft},
        lower{count.left - count.topLeft, count.all - count.top - (count.left - count.topLeft)};

    const std::int64_t area = std::int64_t{box.width} * box.height;
    const auto percentOfQuadrant = [area](std::int64_t pixels) { return static_cast<float>(pixels * 400 / area); };
    piece.anchor = findCenterOfMass({percentOfQuadrant(upper.left), percentOfQuadrant(lower.left),
                                     percentOfQuadrant(upper.right), percentOfQuadrant(lower.right)},
                                    box.width, box.height);
    piece.filledPercentage = static_cast<float>(count.all) * 100 / static_cast<float>(area);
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

/// Reads the picture row by row and copies each stretch of a piece to the piece's image, counting the piece's pixels
/// on the way; what lies in no piece is not read. The rows are read in order, and each in the order of its stretches,
/// so that the time hardly grows with the number of pieces.
template <int kChannels>
std::vector<Counts> dealPixels(const Image& picture, const Image& mask, const FoundPieces& found,
                               const std::vector<Box>& boxes, std::vector<ImagePieceMeta>& pieces) {
    // By piece, the address of its pixel at (0, 0), how far that moves from a row to the next, the middle of its box,
    // and the sums of its pixels. The address may lie outside the piece's image, but only the pixels of its stretches
    // are reached from it. The sums are two for its rows from its box's middle down and for those above it, and each
    // is two in one word: its pixels in the high half, and in the low those left of the middle. A picture has fewer
    // than 2^32 pixels, so the low half never carries into the high, and each stretch adds once.
    struct Target {
        std::uintptr_t origin, step;
        int middleX, middleY;
        std::uint64_t sums[2];
    };
    std::vector<Target> targets;
    targets.reserve(pieces.size());
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        const Box& box = boxes[index];
        const auto step = 4 * static_cast<std::uintptr_t>(box.width);
        // As unsigned numbers, which may wrap round: the rows above a piece's first lie before its image.
        targets.push_back({reinterpret_cast<std::uintptr_t>(pieces[index].image.pixels.data()) -
                               4 * static_cast<std::uintptr_t>(box.x) - step * static_cast<std::uintptr_t>(box.y),
                           step,
                           box.middleX(),
                           box.middleY(),
                           {0, 0}});
    }

    const auto width = static_cast<std::size_t>(mask.width);
    // Held apart, since what a pixel's copy writes might, as far as the compiler knows, be any of them.
    const Stretch* const stretches = found.stretches.data();
    const std::int32_t* const rowStarts = found.rowStarts.data();
    Target* const targetOf = targets.data();
    for (int y = 0; y < mask.height; ++y) {
        const std::uint8_t* const colours = picture.pixels.data() + y * width * kChannels;
        const std::uint8_t* const rgbas = mask.pixels.data() + y * width * 4;
        for (std::int32_t at = rowStarts[y], end = rowStarts[y + 1]; at < end; ++at) {
            const Stretch stretch = stretches[at];
            Target& target = targetOf[stretch.piece];
            auto* const row = reinterpret_cast<std::uint8_t*>(target.origin + target.step * y);
            // Counted up to the end of the stretch, so that one number both steps and stops.
            const int length = stretch.right - stretch.left + 1;
            const std::ptrdiff_t past = stretch.right + 1;
            const std::uint8_t* const colourEnd = colours + kChannels * past;
            const std::uint8_t* const rgbaEnd = rgbas + 4 * past;
            std::uint8_t* const rowEnd = row + 4 * past;
            for (std::ptrdiff_t x = -static_cast<std::ptrdiff_t>(length); x != 0; ++x) {
                copyPixel<kChannels>(colourEnd + kChannels * x, rgbaEnd + 4 * x, rowEnd + 4 * x);
            }

            const int leftOfMiddle = std::clamp(target.middleX - stretch.left, 0, length);
            target.sums[y < target.middleY] +=
                std::uint64_t{static_cast<std::uint32_t>(length)} << 32 | static_cast<std::uint32_t>(leftOfMiddle);
        }
    }
    constexpr std::uint64_t kLow = 0xffffffffu;
    std::vector<Counts> counts(pieces.size());
    for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
        const std::uint64_t lower = targets[piece].sums[0], upper = targets[piece].sums[1];
        counts[piece] = {.left = static_cast<std::int64_t>((lower & kLow) + (upper & kLow)),
                         .all = static_cast<std::int64_t>((lower >> 32) + (upper >> 32)),
                         .topLeft = static_cast<std::int64_t>(upper & kLow),
                         .top = static_cast<std::int64_t>(upper >> 32)};
    }
    return counts;
}

ImagePieces getSpriteListFromPointList(const Image& picture, const Image& mask, float pixelsPerPoint) {
    const FoundPieces found = RegionFinder{mask}.findPieces();
    std::vector<Box> boxes;
    std::vector<ImagePieceMeta> records;
    boxes.reserve(found.extents.size());
    records.reserve(found.extents.size());
    for (const Extent& extent : found.extents) {
        const Box& box = boxes.emplace_back(
            Box{extent.minX, extent.minY, extent.maxX - extent.minX + 1, extent.maxY - extent.minY + 1});
        records.push_back(extractImagePieceUsingPointList(box, mask.height, pixelsPerPoint));
    }
    const std::vector<Counts> counts = picture.hasAlpha() ? dealPixels<4>(picture, mask, found, boxes, records)
                                                          : dealPixels<3>(picture, mask, found, boxes, records);

    ImagePieces pieces;
    pieces.reserve(records.size());
    for (std::size_t index = 0; index < records.size(); ++index) {
        anchorByCounts(records[index], boxes[index], counts[index]);
        pieces.push_back(std::make_shared<ImagePieceMeta>(std::move(records[index])));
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
