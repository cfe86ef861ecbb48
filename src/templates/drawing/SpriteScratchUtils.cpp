/*
 * Edits a picture's pixels in place for scratching and tracing, and derives point lists from them.
 * Scratching smooths a stroke into curve points and copies a disc of source pixels round each one.
 * For tracing, pixels in a narrow range of greys form the guide: the code finds the middle of the
 * guide's line, marks it in the picture with a special red and green, and gathers the marked
 * points. Methods that mark or recolour therefore change what later colour tests see.
 */
#include "templates/drawing/SpriteScratchUtils.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "templates/drawing/Outline.h"

namespace QmApp::Common {
namespace {

using engine::Color;
using engine::Vec2;

constexpr int kScratchRadius = 25;
constexpr int kTraceReach = 6;
constexpr int kLongestCrawl = 10;
constexpr int kCellSize = 20;
// Guide greys, trace colours (up to 49) and the mark's red and green (85 and 68) do not overlap,
// so one is not taken for another.
constexpr int kDarkestGuide = 191;
constexpr int kLightestGuide = 209;
constexpr int kLightestTrace = 49;
constexpr std::uint8_t kMarkRed = 0x55;
constexpr std::uint8_t kMarkGreen = 0x44;
constexpr int kFewestCurvePoints = 2;
constexpr int kMostCurvePoints = 128;

bool channelsWithin(Color color, int low, int high) {
    // Testing the lowest and highest channel covers all three: (200, 200, 120) is no guide grey,
    // because 120 is below 191.
    return std::min({color.r, color.g, color.b}) >= low && std::max({color.r, color.g, color.b}) <= high;
}

bool isGuideGrey(Color color) { return channelsWithin(color, kDarkestGuide, kLightestGuide); }

/// Visits the image's pixels that are less than `radius` from `centre`, row by row, until `visit` returns true.
template <class Visit>
bool findInDisc(const PixelBuffer& image, Coordinate centre, int radius, Visit visit) {
    const auto within = [](std::int64_t value, int end) {
        return static_cast<int>(std::clamp<std::int64_t>(value, 0, end));
    };
    // In 64 bits, a centre near the limits of int cannot overflow. Clamping both ends leaves the
    // loops empty when the disc lies wholly outside the image.
    const std::int64_t reach = radius;
    for (int y = within(centre.y - reach, image.height()); y < within(centre.y + reach, image.height()); ++y) {
        for (int x = within(centre.x - reach, image.width()); x < within(centre.x + reach, image.width()); ++x) {
            const int dx = x - centre.x;
            const int dy = y - centre.y;
            // The distance is strict: with a radius of 6, an offset of (5, 3) counts (34 < 36) but
            // (6, 0) does not.
            if (dx * dx + dy * dy < radius * radius && visit(Coordinate{x, y})) return true;
        }
    }
    return false;
}

/// Gives each visible pixel the colour that `change` makes of it, and counts them.
template <class Change>
int recolour(PixelBuffer& image, Change change) {
    int count = 0;
    image.forEach([&](Coordinate at) {
        const Color color = image.get(at);
        if (color.a == 0) return;
        // The old alpha is put back, so the shape's soft edges survive whatever alpha the change
        // returns.
        image.set(at, change(color).withAlpha(color.a));
        ++count;
    });
    return count;
}

Coordinate midpoint(Coordinate a, Coordinate b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// Adds points of a quadratic Bézier curve, both ends included. The control point pulls the curve
// towards it without lying on it.
void appendCurve(Coordinate start, Coordinate control, Coordinate end, std::vector<Coordinate>& points) {
    const double length = std::hypot(end.x - start.x, end.y - start.y);
    // About one step for every two pixels between the ends: 40 pixels apart gives n = 20 and so 21
    // points. The lower bound also keeps the division by n * n from being by zero.
    const std::int64_t n = std::clamp(static_cast<int>(length / 2), kFewestCurvePoints, kMostCurvePoints);
    for (std::int64_t i = 0; i <= n; ++i) {
        // In whole numbers, so that a point exactly on a pixel is not truncated to its neighbour.
        const auto along = [&](int from, int by, int to) {
            // The weights add up to n * n. With n = 2 and i = 1, the values 0, 10 and 20 give (0 +
            // 20 + 20) / 4 = 10.
            return static_cast<int>(((n - i) * (n - i) * from + 2 * (n - i) * i * by + i * i * to) / (n * n));
        };
        points.push_back({along(start.x, control.x, end.x), along(start.y, control.y, end.y)});
    }
}

std::vector<Vec2> asPath(std::span<const Coordinate> points) {
    std::vector<Vec2> path;
    for (const auto [x, y] : points) path.emplace_back(x, y);
    return path;
}

}  // namespace

int SpriteScratchUtils::transformToGrayScale() {
    return recolour(image_, [](Color color) {
        // The weights add up to less than 1, so the picture darkens: white becomes 127 + 31 + 15 =
        // 173, which is below the guide greys.
        const auto grey = static_cast<std::uint8_t>(color.g / 2 + color.r / 8 + color.b / 16);
        return Color{grey, grey, grey};
    });
}

void SpriteScratchUtils::transformToShadow(Color color) {
    recolour(image_, [color](Color) { return color; });
}

SpriteScratchUtils::Pixels SpriteScratchUtils::scratch(Coordinate centre, Source source) {
    constexpr size_t kColorBytes = 3;
    findInDisc(image_, centre, kScratchRadius, [&](Coordinate at) {
        const size_t offset = image_.offsetOf(at);
        // Pixels are visited in order of rising offset, so once one lies past the end of the
        // source, the rest do too and the visit can stop.
        const bool sourceHasEnded = offset + kColorBytes > source.size();
        // Three bytes leave the image's alpha as it was. The source is read at the image's offset,
        // so it needs the same width and bytes per pixel.
        if (!sourceHasEnded) std::copy_n(&source[offset], kColorBytes, &image_.bytes()[offset]);
        return sourceHasEnded;
    });
    return image_.bytes();
}

SpriteScratchUtils::Pixels SpriteScratchUtils::scratch(const Points& stroke, Source source) {
    for (const Coordinate point : getSmoothPoints(stroke)) scratch(point, source);
    return image_.bytes();
}

int SpriteScratchUtils::crawlSegmentWidth(const std::uint8_t* pixel, int step) const {
    const std::uint8_t* first = image_.bytes().data();
    const std::uint8_t* end = first + image_.offsetOf({0, image_.height()});
    // Also returns for an image without pixels, before the divisions by its width below.
    if (std::less{}(pixel, first) || !std::less{}(pixel, end)) return 0;

    const auto index = (pixel - first) / image_.bytesPerPixel();
    // The step is in bytes and may be negative: in an RGBA image 100 wide, -400 is -100 pixels, a
    // stride of one row up.
    const int pixelStep = step / image_.bytesPerPixel();
    // Taken apart into columns and rows, so that a crawl stops at the edge instead of going on in the next row.
    const Coordinate stride{pixelStep % image_.width(), pixelStep / image_.width()};
    Coordinate at{static_cast<int>(index % image_.width()), static_cast<int>(index / image_.width())};
    int count = 0;
    for (; count < kLongestCrawl && isGuideGrey(image_.get(at)); ++count) at = {at.x + stride.x, at.y + stride.y};
    return count;
}

bool SpriteScratchUtils::detectTrace(Coordinate near, Coordinate& found) const {
    found = {-1, -1};
    // Finds the first match from the top row down, which need not be the nearest one.
    return findInDisc(image_, near, kTraceReach, [&](Coordinate at) {
        const Color color = image_.get(at);
        const bool isTrace = color.a != 0 && channelsWithin(color, 0, kLightestTrace);
        if (isTrace) found = at;
        return isTrace;
    });
}

Coordinate SpriteScratchUtils::centreOfGuide(Coordinate at) const {
    const std::uint8_t* pixel = &image_.bytes()[image_.offsetOf(at)];
    // Both crawls count the starting pixel, so it cancels out: 8 grey pixels forwards and 2
    // backwards give a shift of 3.
    const auto shift = [&](int step) { return (crawlSegmentWidth(pixel, step) - crawlSegmentWidth(pixel, -step)) / 2; };
    return {at.x + shift(image_.bytesPerPixel()), at.y + shift(image_.bytesPerPixel() * image_.width())};
}

std::vector<Vec2> SpriteScratchUtils::generateTracePath() {
    // Only whole cells are scanned: an image 110 wide has 5 columns, and its last 10 pixels are
    // left out.
    const int columns = image_.width() / kCellSize;
    const int rows = image_.height() / kCellSize;
    std::vector<std::optional<Coordinate>> cells(static_cast<size_t>(columns) * rows);
    for (int y = 0; y < rows * kCellSize; y += 2) {
        for (int x = 0; x < columns * kCellSize; x += 2) {
            if (const Color color = image_.get({x, y}); color.a == 0 || !isGuideGrey(color)) continue;
            const Coordinate centre = centreOfGuide({x, y});
            // A later guide pixel in the same cell replaces the earlier centre. With 5 columns,
            // pixel (44, 30) belongs to cell 1 * 5 + 2 = 7.
            cells[y / kCellSize * columns + x / kCellSize] = centre;
            const Color old = image_.get(centre);
            // A marked pixel is no longer guide grey, so later crawls stop at it. Blue and alpha
            // are kept.
            image_.set(centre, {kMarkRed, kMarkGreen, old.b, old.a});
        }
    }
    // A separate pass lists the points row by row, and a centre that was marked several times only
    // once.
    image_.forEach([&](Coordinate at) {
        const Color color = image_.get(at);
        if (color.r == kMarkRed && color.g == kMarkGreen) markedGuidePoints_.push_back(at);
    });

    std::vector<Vec2> path;
    // The path follows the order of the cells, row by row, and not the course of the drawn line.
    for (const auto& centre : cells) {
        if (centre) path.emplace_back(centre->x, centre->y);
    }
    return path;
}

SpriteScratchUtils::Points SpriteScratchUtils::getSmoothPoints(const Points& stroke, int k) {
    const int count = static_cast<int>(stroke.size());
    if (count < 3) return stroke;
    Points curve;
    // Uses only the last k points: with 5 points and k = 3 there is one curve, from the middle of
    // points 2 and 3 to the middle of 3 and 4, counted from 0. Neighbouring curves join at these
    // midpoints, so a shared one appears twice.
    for (int i = count - std::clamp(k, 0, count); i + 2 < count; ++i) {
        appendCurve(midpoint(stroke[i], stroke[i + 1]), stroke[i + 1], midpoint(stroke[i + 1], stroke[i + 2]), curve);
    }
    return curve;
}

std::vector<Vec2> SpriteScratchUtils::getSmoothedScratchPoints(const Points& stroke) {
    // Gives just the newest point of the stroke, or nothing for an empty one.
    return asPath(std::span(stroke).last(stroke.empty() ? 0 : 1));
}

std::vector<Vec2> SpriteScratchUtils::getSmoothedTracePoints(const Points& stroke) {
    // Called for the marks it leaves and the points it gathers; the path it returns is not used.
    // The stroke only decides whether those points are handed out.
    generateTracePath();
    return stroke.empty() ? std::vector<Vec2>{} : asPath(markedGuidePoints_);
}

std::vector<Vec2> SpriteScratchUtils::generateBoundaryPath() const {
    // Without alpha every pixel reads as opaque, so there would be no shape to tell from its
    // surroundings.
    return image_.hasAlpha() ? asPath(walkOutline(image_)) : std::vector<Vec2>{};
}

}  // namespace QmApp::Common
