#include "jigsaw/cutter/RegionFinder.h"

#include <algorithm>
#include <cstdlib>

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

bool nearlyAligned(const HorizontalSegment& a, const HorizontalSegment& b) {
    return std::abs(a.left.x - b.left.x) <= 1 && std::abs(a.right.x - b.right.x) <= 1;
}

}  // namespace

RegionFinder::RegionFinder(const engine::Image& mask)
    : width_(mask.width), height_(mask.height), cells_(mask.pixels.size() / 4), lastRunOfRow_(mask.height, kNoRun) {
    const std::uint8_t* __restrict const rgba = mask.pixels.data();
    std::uint8_t* __restrict const cells = cells_.data();
    for (std::size_t pixel = 0; pixel < cells_.size(); ++pixel) cells[pixel] = cellOfAlpha(rgba[4 * pixel + 3]);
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
    const int edge = direction == kEast ? width_ : -1;
    const std::uint8_t paint = paint_;
    int x = from.x;
    for (; x != edge && cells[x] < kRim; x += direction) cells[x] = paint;
    return {x - direction, from.y};
}

void RegionFinder::processVerticalParallelLineOfCurrentPointToQueue(const HorizontalSegment& run, int row,
                                                                    int parentRow) {
    if (row < 0 || row >= height_) return;
    // A run that matches the one it came from has nothing new on that side.
    if (row == parentRow && nearlyAligned(lastRunOfRow_[row], run)) return;
    pushRelativeHorizotalOfCurrentXInQueueNonGreedy(run, row);
}

void RegionFinder::pushRelativeHorizotalOfCurrentXInQueueNonGreedy(const HorizontalSegment& run, int row) {
    const std::uint8_t* const cells = cellRow(row);
    const auto scan = [&](int x, int end) {
        for (; x < end; ++x) {
            if (cells[x] > kRim) continue;
            stack_.push_back({x, row, run.left.y});
            while (x < end && cells[x] <= kRim) ++x;
        }
    };
    // Along a curve most of the row is the run just painted there, which needs no second look.
    const HorizontalSegment painted = lastRunOfRow_[row];
    if (painted.length() > 0) {
        scan(run.left.x, std::min(painted.left.x, run.right.x));
        scan(std::max(painted.right.x + 1, run.left.x), run.right.x);
    } else {
        scan(run.left.x, run.right.x);
    }
}

}  // namespace QmApp::JigsawCommon
