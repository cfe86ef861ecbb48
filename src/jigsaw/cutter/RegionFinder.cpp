#include "jigsaw/cutter/RegionFinder.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

namespace QmApp::JigsawCommon {

using Common::Coordinate;
using Common::HorizontalSegment;

namespace {

constexpr int kWest = -1;
constexpr int kEast = 1;
constexpr HorizontalSegment kNoRun{{-1, 0}, {0, 0}};

/// The rim is a line's first step: it stops the paint, but not the search for the next run.
constexpr std::uint8_t cellOfAlpha(std::uint8_t alpha) {
    // Comparisons rather than a table, so that many pixels are sorted at once.
    return static_cast<std::uint8_t>((alpha != 0) + (alpha >= borderAlpha) + (alpha > borderAlpha));
}
static_assert(cellOfAlpha(0) == RegionFinder::kClear && cellOfAlpha(1) == RegionFinder::kSoftEdge &&
              cellOfAlpha(borderAlpha - 1) == RegionFinder::kSoftEdge &&
              cellOfAlpha(borderAlpha) == RegionFinder::kRim && cellOfAlpha(borderAlpha + 1) == RegionFinder::kLine &&
              cellOfAlpha(255) == RegionFinder::kLine);

// Eight cells are looked at as one word. Every cell's value stays below 128, so a byte added to each carries into none
// of the others. Words may reach past a row's ends, into its neighbours or the margins round the cells.
constexpr std::uint64_t kEveryByte = 0x0101010101010101u;
constexpr std::uint64_t kTopBits = 0x80 * kEveryByte;
static_assert(RegionFinder::kFirstRegion + RegionFinder::kMostRegions <= 128);

std::uint64_t eightCellsAt(const std::uint8_t* cells) {
    std::uint64_t eight;
    std::memcpy(&eight, cells, 8);
    return eight;
}

/// The top bit of each byte whose cell is `value` or more.
constexpr std::uint64_t atLeast(std::uint64_t eight, std::uint8_t value) {
    return (eight + (128 - value) * kEveryByte) & kTopBits;
}

/// Which of the eight cells, in the order they lie in memory, is the first or the last with its top bit set.
int firstMarked(std::uint64_t marks) {
    return (std::endian::native == std::endian::little ? std::countr_zero(marks) : std::countl_zero(marks)) / 8;
}
int lastMarked(std::uint64_t marks) {
    return 7 - (std::endian::native == std::endian::little ? std::countl_zero(marks) : std::countr_zero(marks)) / 8;
}

/// The bytes of the cells from `first` to `first + count - 1` of the eight.
constexpr std::uint64_t cellsFrom(int first, int count) {
    if (count == 0) return 0;
    const std::uint64_t lowest = count == 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << 8 * count) - 1;
    return std::endian::native == std::endian::little ? lowest << 8 * first : lowest << 8 * (8 - first - count);
}

/// Paints `count` of the eight cells from `first` on, and leaves the others as they are.
void paintCells(std::uint8_t* eight, int first, int count, std::uint8_t paint) {
    const std::uint64_t painted = cellsFrom(first, count);
    const std::uint64_t word = (eightCellsAt(eight) & ~painted) | (paint * kEveryByte & painted);
    std::memcpy(eight, &word, 8);
}

/// The first cell from `x` on, before `end`, that the paint could spread to (`open`) or not; `end` when there is none.
int firstCell(const std::uint8_t* cells, int x, int end, bool open) {
    for (; x < end; x += 8) {
        const std::uint64_t closed = atLeast(eightCellsAt(cells + x), RegionFinder::kRim + 1);
        if (const std::uint64_t found = open ? ~closed & kTopBits : closed)
            return std::min(x + firstMarked(found), end);
    }
    return end;
}

bool nearlyAligned(const HorizontalSegment& a, const HorizontalSegment& b) {
    return std::abs(a.left.x - b.left.x) <= 1 && std::abs(a.right.x - b.right.x) <= 1;
}

}  // namespace

RegionFinder::RegionFinder(const engine::Image& mask)
    : width_(mask.width),
      height_(mask.height),
      cells_(kMargin + mask.pixels.size() / 4 + kMargin, kLine),
      lastRunOfRow_(mask.height, kNoRun) {
    const std::uint8_t* __restrict const rgba = mask.pixels.data();
    std::uint8_t* __restrict const cells = cellRow(0);
    const std::size_t count = mask.pixels.size() / 4;
    for (std::size_t pixel = 0; pixel < count; ++pixel) cells[pixel] = cellOfAlpha(rgba[4 * pixel + 3]);
}

std::vector<Region> RegionFinder::findRegions() {
    std::vector<Region> regions;
    const int step = width_ / kSeedsPerRow;
    if (step == 0) return regions;
    for (int y = step; y < height_; y += step) {
        for (int x = step; x < width_ && regions.size() < kMostRegions; x += step) {
            if (cellRow(y)[x] == kClear) regions.push_back(getBoundedPieceFill({x, y}));
        }
    }
    return regions;
}

Region RegionFinder::getBoundedPieceFill(Coordinate seed) {
    Region region;
    region.reserve(height_);
    stack_.push_back({seed.x, seed.y});
    while (!stack_.empty()) {
        const Common::FillQueueElement entry = stack_.back();
        stack_.pop_back();
        if (cellRow(entry.y)[entry.x] >= kFirstRegion) continue;

        const Coordinate start{entry.x, entry.y};
        const Coordinate left = greedyPaintHorizontalDirection(start, kWest);
        const HorizontalSegment run{greedyPaintHorizontalDirection(eastOf(start), kEast), left};
        if (run.length() > 0) region.push_back(run);
        lastRunOfRow_[entry.y] = run;
        processVerticalParallelLineOfCurrentPointToQueue(run, entry.y - 1, entry.parentRow);
        processVerticalParallelLineOfCurrentPointToQueue(run, entry.y + 1, entry.parentRow);
    }
    ++paint_;
    return region;
}

/// Returns the last pixel painted: the one before `from` when there was none.
Coordinate RegionFinder::greedyPaintHorizontalDirection(Coordinate from, int direction) {
    std::uint8_t* const cells = cellRow(from.y);
    const std::uint8_t paint = paint_;
    int x = from.x;
    if (direction == kEast) {
        for (int painted = 8; painted == 8 && x < width_; x += painted) {
            const std::uint64_t stops = atLeast(eightCellsAt(cells + x), kRim);
            painted = std::min(stops ? firstMarked(stops) : 8, width_ - x);
            paintCells(cells + x, 0, painted, paint);
        }
    } else {
        for (int painted = 8; painted == 8 && x >= 0; x -= painted) {
            const std::uint64_t stops = atLeast(eightCellsAt(cells + x - 7), kRim);
            painted = std::min(stops ? 7 - lastMarked(stops) : 8, x + 1);
            paintCells(cells + x - 7, 8 - painted, painted, paint);
        }
    }
    return {x - direction, from.y};
}

void RegionFinder::processVerticalParallelLineOfCurrentPointToQueue(HorizontalSegment run, int row, int parentRow) {
    if (row < 0 || row >= height_) return;
    // A run that matches the one it came from has nothing new on that side.
    if (row == parentRow && nearlyAligned(lastRunOfRow_[row], run)) return;
    pushRelativeHorizotalOfCurrentXInQueueNonGreedy(run, row);
}

void RegionFinder::pushRelativeHorizotalOfCurrentXInQueueNonGreedy(HorizontalSegment run, int row) {
    const std::uint8_t* const cells = cellRow(row);
    const auto scan = [&](int x, int end) __attribute__((always_inline)) {
        for (x = firstCell(cells, x, end, true); x < end;
             x = firstCell(cells, firstCell(cells, x, end, false), end, true)) {
            stack_.push_back({x, row, run.left.y});
        }
    };
    // Along a curve most of the row is the run just painted there, which needs no second look.
    const int end = run.right.x + 1;
    const HorizontalSegment painted = lastRunOfRow_[row];
    if (painted.length() > 0) {
        scan(run.left.x, std::min(painted.left.x, end));
        scan(std::max(painted.right.x + 1, run.left.x), end);
    } else {
        scan(run.left.x, end);
    }
}

}  // namespace QmApp::JigsawCommon
