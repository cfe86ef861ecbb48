#pragma once

#include <cstdint>
#include <vector>

#include "engine/draw/Image.h"
#include "foundation/util/Pixels.h"

namespace QmApp::JigsawCommon {

/// A mask pixel of this alpha or more is part of a cut line.
inline constexpr int borderAlpha = 200;

/// The pixels of one piece, as runs in the order they were painted.
using Region = std::vector<Common::HorizontalSegment>;

/// Finds the areas that the lines of a grid mask enclose, by scanline flood fill.
class RegionFinder {
public:
    /// Seeds are tried on a lattice this many steps wide, so a mask needs at least as many pixels.
    static constexpr int kSeedsPerRow = 64;
    static constexpr std::size_t kMostRegions = 100;

    /// The mask is RGBA and is left as it is.
    explicit RegionFinder(const engine::Image& mask);

    /// In the row-major order of their first seeds.
    std::vector<Region> findRegions();

    /// What each pixel of the mask is, row by row. Those of the n-th region found are `kFirstRegion + n`.
    enum Cell : std::uint8_t { kClear, kSoftEdge, kRim, kLine, kFirstRegion };
    const std::uint8_t* cells() const { return cells_.data() + kMargin; }

private:
    /// What one fill works with, held apart from the members so that it stays in registers.
    struct Fill;

    Region getBoundedPieceFill(Common::Coordinate seed);
    // These run once or more for every run that the fill paints, and a call would cost as much as what they do: so
    // they are built into the fill.
    [[gnu::always_inline]] inline static Common::Coordinate greedyPaintHorizontalDirection(const Fill& fill,
                                                                                           Common::Coordinate from,
                                                                                           int direction);
    [[gnu::always_inline]] inline static void processVerticalParallelLineOfCurrentPointToQueue(
        Fill& fill, Common::HorizontalSegment run, int row, int parentRow);
    [[gnu::always_inline]] inline static void pushRelativeHorizotalOfCurrentXInQueueNonGreedy(
        Fill& fill, Common::HorizontalSegment run, int row);
    /// Makes room on the stack for what the scans of one run can push.
    [[gnu::noinline]] void growStack(Fill& fill);
    std::uint8_t* cellRow(int y) { return cells_.data() + kMargin + static_cast<std::size_t>(y) * width_; }

    /// Cells are read 64 at a time from the start of a row, so as many again lie after the last row; and before the
    /// first, so that the rows lie alike.
    static constexpr std::size_t kMargin = 64;

    /// The fill looks at the mask as rows of bits, one a cell: bit x + 1 of a row stands for the cell at x, and the
    /// bits for x = -1 and from x = width on for the walls round the mask. The words of a row lie together, one row
    /// after another.
    struct BitWords {
        /// Set for lines and rims: what stops a walk.
        std::uint64_t stops = 0;
        /// Set for lines, and for what is painted: what ends an open stretch of a scan.
        std::uint64_t ends = 0;
    };

    int width_;
    int height_;
    /// Words of bits in a row.
    int words_;
    std::vector<std::uint8_t> cells_;
    std::vector<BitWords> bits_;
    std::uint8_t paint_ = kFirstRegion;
    std::vector<Common::HorizontalSegment> lastRunOfRow_;
    std::vector<Common::FillQueueElement> stack_;
};

}  // namespace QmApp::JigsawCommon
