#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "engine/draw/Image.h"
#include "foundation/util/Pixels.h"

namespace QmApp::JigsawCommon {

/// A mask pixel of this alpha or more is part of a cut line.
inline constexpr int borderAlpha = 200;

/// The pixels of one piece, as runs in the order they were painted.
using Region = std::vector<Common::HorizontalSegment>;

/// A piece's cells in one row, from `left` to `right`.
struct Stretch {
    std::int32_t left;
    std::int32_t right;
    /// The piece's number, in the order in which the pieces were found.
    std::int32_t piece;
};

/// The bounding box of a piece, both ends included.
struct Extent {
    int minX = INT_MAX;
    int minY = INT_MAX;
    int maxX = 0;
    int maxY = 0;

    void take(const Stretch& stretch, int y) {
        minX = std::min(minX, stretch.left);
        maxX = std::max(maxX, stretch.right);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
};

/// What a mask's seeds reach.
struct FoundPieces {
    /// By piece.
    std::vector<Extent> extents;
    /// The pieces' stretches row by row: those of row y are from `rowStarts[y]` to `rowStarts[y + 1]`.
    std::vector<Stretch> stretches;
    std::vector<std::int32_t> rowStarts;
};

/// Finds the areas that the lines of a grid mask enclose: by scanline flood fill, or where the mask has no rim, by
/// joining the stretches between its lines that touch.
class RegionFinder {
public:
    /// Seeds are tried on a lattice this many steps wide, so a mask needs at least as many pixels.
    static constexpr int kSeedsPerRow = 64;
    static constexpr std::size_t kMostRegions = 100;

    /// The mask is RGBA and is left as it is.
    explicit RegionFinder(const engine::Image& mask);

    /// In the row-major order of their first seeds. A fill paints what it finds, so a finder is asked once.
    FoundPieces findPieces();

    /// What each pixel of the mask is. Those that a fill paints for its n-th region become `kFirstRegion + n`.
    enum Cell : std::uint8_t { kClear, kSoftEdge, kRim, kLine, kFirstRegion };

private:
    /// Without a rim, what a fill from a seed paints is every cell that the sides of cells that are not lines join to
    /// it: so each row's stretches between lines are found once, each is joined to those of the row above that it
    /// touches, and a piece is all the stretches joined to its first seed.
    FoundPieces joinStretches(int step);
    std::vector<Region> fillRegions(int step);
    FoundPieces stretchesOf(const std::vector<Region>& regions) const;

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
    /// Whether a cell is a rim: then a stretch may be reached from one side and not from another, and only the fill
    /// tells which.
    bool rims_ = false;
    /// Words of bits in a row.
    int words_;
    std::vector<std::uint8_t> cells_;
    std::vector<BitWords> bits_;
    std::uint8_t paint_ = kFirstRegion;
    std::vector<Common::HorizontalSegment> lastRunOfRow_;
    std::vector<Common::FillQueueElement> stack_;
};

}  // namespace QmApp::JigsawCommon
