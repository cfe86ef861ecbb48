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
    Region getBoundedPieceFill(Common::Coordinate seed);
    // These run once or more for every run that the fill paints, and a call would cost as much as what they do: so
    // they are built into the fill.
    [[gnu::always_inline]] inline Common::Coordinate greedyPaintHorizontalDirection(Common::Coordinate from,
                                                                                    int direction);
    [[gnu::always_inline]] inline void processVerticalParallelLineOfCurrentPointToQueue(Common::HorizontalSegment run,
                                                                                        int row, int parentRow);
    [[gnu::always_inline]] inline void pushRelativeHorizotalOfCurrentXInQueueNonGreedy(Common::HorizontalSegment run,
                                                                                       int row);
    std::uint8_t* cellRow(int y) { return cells_.data() + kMargin + static_cast<std::size_t>(y) * width_; }

    /// Cells are read eight at a time, so as many again lie before the first row and after the last.
    static constexpr std::size_t kMargin = 8;

    int width_;
    int height_;
    std::vector<std::uint8_t> cells_;
    std::uint8_t paint_ = kFirstRegion;
    std::vector<Common::HorizontalSegment> lastRunOfRow_;
    std::vector<Common::FillQueueElement> stack_;
};

}  // namespace QmApp::JigsawCommon
