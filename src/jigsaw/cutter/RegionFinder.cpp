#include "jigsaw/cutter/RegionFinder.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Where the processor has no instructions for it, eight cells are looked at as one word. Every cell's value stays below
// 128, so a byte added to each carries into none of the others.
constexpr std::uint64_t kEveryByte = 0x0101010101010101u;
constexpr std::uint64_t kTopBits = 0x80 * kEveryByte;
static_assert(RegionFinder::kFirstRegion + RegionFinder::kMostRegions <= 128);

[[maybe_unused]] std::uint64_t eightCellsAt(const std::uint8_t* cells) {
    std::uint64_t eight;
    std::memcpy(&eight, cells, 8);
    return eight;
}

/// The top bit of each byte whose cell is `value` or more.
constexpr std::uint64_t atLeast(std::uint64_t eight, std::uint8_t value) {
    return (eight + (128 - value) * kEveryByte) & kTopBits;
}

/// One bit for each of the eight cells whose top bit is marked, the first cell in the lowest bit.
constexpr std::uint64_t bitsOfMarks(std::uint64_t marks) {
    if constexpr (std::endian::native == std::endian::big) marks = __builtin_bswap64(marks);
    // Bit 7 of byte i goes to bit 56 + i, and no two products meet there.
    return ((marks >> 7) * 0x0102040810204080u) >> 56;
}
static_assert(std::endian::native != std::endian::little ||
              bitsOfMarks(atLeast(0x0300000201000300u, RegionFinder::kRim)) == 0b1001'0010);
static_assert(bitsOfMarks(kTopBits) == 0xff && bitsOfMarks(0) == 0);

constexpr std::uint64_t kAllBits = ~std::uint64_t{0};

/// Calls `apply(word, bits)` for each word that holds bits from `first` to `last`, both included.
template <class Apply>
[[gnu::always_inline]] inline void forBits(int first, int last, Apply apply) {
    const int firstWord = first >> 6, lastWord = last >> 6;
    const std::uint64_t head = kAllBits << (first & 63), tail = kAllBits >> (63 - (last & 63));
    if (firstWord == lastWord) {
        apply(firstWord, head & tail);
        return;
    }
    apply(firstWord, head);
    for (int word = firstWord + 1; word < lastWord; ++word) apply(word, kAllBits);
    apply(lastWord, tail);
}

/// Whether each of 64 cells from `cells` on is `value` or more, as the bits of a word.
std::uint64_t bitsOfCellsFrom(const std::uint8_t* cells, std::uint8_t value) {
#if defined(__SSE2__)
    const __m128i below = _mm_set1_epi8(static_cast<char>(value - 1));
    std::uint64_t bits = 0;
    for (int sixteenth = 0; sixteenth < 4; ++sixteenth) {
        const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cells + 16 * sixteenth));
        bits |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpgt_epi8(sixteen, below)))}
                << 16 * sixteenth;
    }
    return bits;
#else
    std::uint64_t bits = 0;
    for (int eighth = 0; eighth < 8; ++eighth) {
        bits |= bitsOfMarks(atLeast(eightCellsAt(cells + 8 * eighth), value)) << 8 * eighth;
    }
    return bits;
#endif
}

bool nearlyAligned(const HorizontalSegment& a, const HorizontalSegment& b) {
    return std::abs(a.left.x - b.left.x) <= 1 && std::abs(a.right.x - b.right.x) <= 1;
}

}  // namespace

RegionFinder::RegionFinder(const engine::Image& mask)
    : width_(mask.width),
      height_(mask.height),
      words_((std::max(mask.width, 0) + 2 + 63) / 64),
      cells_(kMargin + mask.pixels.size() / 4 + kMargin, kLine),
      lastRunOfRow_(mask.height, kNoRun) {
    const std::uint8_t* __restrict const rgba = mask.pixels.data();
    std::uint8_t* __restrict const cells = cellRow(0);
    const std::size_t count = mask.pixels.size() / 4;
    for (std::size_t pixel = 0; pixel < count; ++pixel) cells[pixel] = cellOfAlpha(rgba[4 * pixel + 3]);

    const std::size_t rows = static_cast<std::size_t>(std::max(height_, 0));
    bits_.resize(static_cast<std::size_t>(words_) * rows);
    for (int y = 0; y < height_; ++y) {
        const std::uint8_t* const cellsOfRow = cellRow(y);
        BitWords* const row = bits_.data() + static_cast<std::size_t>(y) * words_;
        for (auto [kind, value] : {std::pair{&BitWords::stops, kRim}, std::pair{&BitWords::ends, kLine}}) {
            // 64 cells a word, one bit up for the wall at x = -1; the bits of cells that the last word reads past the
            // row's end are covered by the wall at the other end.
            std::uint64_t carry = 1;
            int word = 0;
            for (; word * 64 < width_; ++word) {
                const std::uint64_t sixtyFour = bitsOfCellsFrom(cellsOfRow + 64 * word, value);
                row[word].*kind = sixtyFour << 1 | carry;
                carry = sixtyFour >> 63;
            }
            if (word < words_) row[word].*kind = carry;
            forBits(width_ + 1, words_ * 64 - 1, [&](int at, std::uint64_t bits) { row[at].*kind |= bits; });
        }
        for (int word = 0; word < words_; ++word) rims_ |= row[word].stops != row[word].ends;
    }
}

FoundPieces RegionFinder::findPieces() {
    const int step = width_ / kSeedsPerRow;
    if (step == 0) return {.rowStarts = std::vector<std::int32_t>(static_cast<std::size_t>(std::max(height_, 0)) + 1)};
    return rims_ ? stretchesOf(fillRegions(step)) : joinStretches(step);
}

namespace {

/// Space for numbers that grows as they are written, and whose new part is not cleared first.
class Numbers {
public:
    explicit Numbers(std::size_t size) : size_(size), numbers_(std::make_unique_for_overwrite<std::int32_t[]>(size)) {}

    std::int32_t* data() { return numbers_.get(); }
    /// Keeps what is there, and makes room for `size` at least.
    void reserve(std::size_t size) {
        if (size <= size_) return;
        const std::size_t grown = std::max(2 * size_, size);
        auto numbers = std::make_unique_for_overwrite<std::int32_t[]>(grown);
        std::copy_n(numbers_.get(), size_, numbers.get());
        numbers_ = std::move(numbers);
        size_ = grown;
    }

private:
    std::size_t size_;
    std::unique_ptr<std::int32_t[]> numbers_;
};

}  // namespace

FoundPieces RegionFinder::joinStretches(int step) {
    // Without rims, a line is all that stops a walk or a scan, and the fill's other rules only spare it cells that hold
    // nothing new: so it paints all that is joined to its seed.
    //
    // The stretches of each row between its lines, rows in order and each row's from west to east. Stretch n begins at
    // the bit bounds[2n] of its row and ends before the bit bounds[2n + 1]: so it holds the cells from bounds[2n] - 1
    // to bounds[2n + 1] - 2. It is joined to joined[n], a stretch before it, or to itself when it is the first of its
    // tree.
    const std::size_t mostInARow = static_cast<std::size_t>(width_) / 2 + 1;
    Numbers bounds(2 * (16 * static_cast<std::size_t>(height_) + mostInARow));
    Numbers joined(16 * static_cast<std::size_t>(height_) + mostInARow);
    std::vector<std::int32_t> rowStarts(static_cast<std::size_t>(height_) + 1);
    std::int32_t count = 0;
    for (int y = 0; y < height_; ++y) {
        bounds.reserve(2 * (static_cast<std::size_t>(count) + mostInARow));
        joined.reserve(static_cast<std::size_t>(count) + mostInARow);
        std::int32_t* __restrict const bound = bounds.data();
        std::int32_t* __restrict const tree = joined.data();
        // Where the bit of a cell differs from the one before it, a stretch begins or ends, in turn: for a row begins
        // and ends with a wall.
        std::int32_t* next = bound + 2 * static_cast<std::ptrdiff_t>(count);
        const BitWords* const row = bits_.data() + static_cast<std::size_t>(y) * words_;
        std::uint64_t before = 1;
        for (int word = 0; word < words_; ++word) {
            const std::uint64_t stops = row[word].stops;
            for (std::uint64_t bits = stops ^ (stops << 1 | before); bits != 0; bits &= bits - 1) {
                *next++ = word * 64 + std::countr_zero(bits);
            }
            before = stops >> 63;
        }
        const auto end = static_cast<std::int32_t>((next - bound) / 2);

        // Each is joined to every stretch above it that shares a column with it.
        const auto rootOf = [tree](std::int32_t at) {
            // Most stretches hang straight from their root.
            if (const std::int32_t up = tree[at]; tree[up] == up) return up;
            while (tree[at] != at) {
                // Each step also halves the path for the next look.
                at = tree[at] = tree[tree[at]];
            }
            return at;
        };
        std::int32_t above = y == 0 ? count : rowStarts[y - 1];
        for (std::int32_t below = count; below < end; ++below) {
            const std::int32_t begin = bound[2 * below], past = bound[2 * below + 1];
            std::int32_t root = tree[below] = below;
            while (above < count && bound[2 * above + 1] <= begin) ++above;
            // Those above that end after this one begins, from `above` on, touch it until one begins after it ends.
            for (std::int32_t touching = above; touching < count && bound[2 * touching] < past; ++touching) {
                const std::int32_t theirs = rootOf(touching);
                if (theirs < root) {
                    tree[root] = theirs;
                    root = theirs;
                } else if (theirs > root) {
                    tree[theirs] = root;
                }
            }
        }
        rowStarts[y] = count;
        count = end;
    }
    rowStarts[height_] = count;
    const std::int32_t* __restrict const bound = bounds.data();
    std::int32_t* __restrict const tree = joined.data();
    // What a stretch is joined to always comes before it: so, in order, each can point at the first of its tree at
    // once.
    for (std::int32_t at = 0; at < count; ++at) tree[at] = tree[tree[at]];

    // A piece for each tree that holds a clear seed, in the order of their first seeds; a seed in a tree that has its
    // piece starts nothing, as a seed already painted starts no fill.
    constexpr std::int32_t kNoPiece = -1;
    std::vector<std::int32_t> pieceOfRoot(static_cast<std::size_t>(count), kNoPiece);
    std::int32_t pieces = 0;
    // The first stretch of each piece's tree, which lies in the piece's first row.
    std::vector<std::int32_t> rootOfPiece;
    rootOfPiece.reserve(kMostRegions);
    for (int y = step; y < height_; y += step) {
        std::int32_t at = rowStarts[y];
        for (int x = step; x < width_ && pieces < static_cast<std::int32_t>(kMostRegions); x += step) {
            if (cellRow(y)[x] != kClear) continue;
            // A clear cell lies in a stretch of its row.
            while (bound[2 * at + 1] - 2 < x) ++at;
            std::int32_t& piece = pieceOfRoot[tree[at]];
            if (piece == kNoPiece) {
                piece = pieces++;
                rootOfPiece.push_back(tree[at]);
            }
        }
    }

    // The stretches of the pieces, without those of trees that no seed reached. Each kind of end of the pieces' boxes
    // lies apart from the others, and a stretch moves only the left, the right and the last row of its piece; the first
    // row is that of the first stretch of its tree.
    FoundPieces found;
    const auto boxes = static_cast<std::size_t>(pieces);
    std::vector<std::int32_t> ends(3 * boxes, 0);
    std::int32_t* const minX = ends.data();
    std::int32_t* const maxX = minX + boxes;
    std::int32_t* const maxY = maxX + boxes;
    std::fill_n(minX, boxes, INT_MAX);
    found.stretches.resize(static_cast<std::size_t>(count));
    found.rowStarts.resize(static_cast<std::size_t>(height_) + 1);
    Stretch* kept = found.stretches.data();
    const std::int32_t* const pieceOf = pieceOfRoot.data();
    for (int y = 0; y < height_; ++y) {
        found.rowStarts[y] = static_cast<std::int32_t>(kept - found.stretches.data());
        for (std::int32_t at = rowStarts[y]; at < rowStarts[y + 1]; ++at) {
            const std::int32_t piece = pieceOf[tree[at]];
            if (piece == kNoPiece) continue;
            const Stretch stretch{bound[2 * at] - 1, bound[2 * at + 1] - 2, piece};
            *kept++ = stretch;
            minX[piece] = std::min(minX[piece], stretch.left);
            maxX[piece] = std::max(maxX[piece], stretch.right);
            maxY[piece] = y;
        }
    }
    found.rowStarts[height_] = static_cast<std::int32_t>(kept - found.stretches.data());
    found.stretches.resize(static_cast<std::size_t>(found.rowStarts[height_]));
    found.extents.reserve(static_cast<std::size_t>(pieces));
    for (std::int32_t piece = 0; piece < pieces; ++piece) {
        // The last row that starts at or before the stretch.
        const auto firstRow = std::upper_bound(rowStarts.begin(), rowStarts.end(), rootOfPiece[piece]) - 1;
        found.extents.push_back(
            {minX[piece], static_cast<int>(firstRow - rowStarts.begin()), maxX[piece], maxY[piece]});
    }
    return found;
}

FoundPieces RegionFinder::stretchesOf(const std::vector<Region>& regions) const {
    FoundPieces found{.extents = std::vector<Extent>(regions.size())};
    // Counted by row, then each put after those of the rows before its own.
    std::vector<std::int32_t> next(static_cast<std::size_t>(height_) + 1);
    for (const Region& region : regions) {
        for (const HorizontalSegment& run : region) ++next[run.left.y + 1];
    }
    for (int y = 0; y < height_; ++y) next[y + 1] += next[y];
    found.rowStarts = next;
    found.stretches.resize(static_cast<std::size_t>(next[height_]));
    for (std::size_t piece = 0; piece < regions.size(); ++piece) {
        for (const HorizontalSegment& run : regions[piece]) {
            const Stretch stretch{run.left.x, run.right.x, static_cast<std::int32_t>(piece)};
            found.stretches[next[run.left.y]++] = stretch;
            found.extents[piece].take(stretch, run.left.y);
        }
    }
    return found;
}

std::vector<Region> RegionFinder::fillRegions(int step) {
    std::vector<Region> regions;
    for (int y = step; y < height_; y += step) {
        for (int x = step; x < width_ && regions.size() < kMostRegions; x += step) {
            if (cellRow(y)[x] == kClear) regions.push_back(getBoundedPieceFill({x, y}));
        }
    }
    return regions;
}

struct RegionFinder::Fill {
    BitWords* bits;
    int words;
    std::uint8_t* cells;
    int width;
    int height;
    std::uint8_t paint;
    Common::HorizontalSegment* lastRunOfRow;
    Common::FillQueueElement* bottom;
    Common::FillQueueElement* top;
    /// Past this, the stack may lack room for what the scans of one run push.
    Common::FillQueueElement* full;

    BitWords* row(int y) const { return bits + static_cast<std::ptrdiff_t>(y) * words; }
    void push(Common::FillQueueElement entry) { *top++ = entry; }
};

void RegionFinder::growStack(Fill& fill) {
    // Room for what the two scans of a run can push: one entry for every other cell of the run, and one more; and no
    // run is longer than a row.
    const std::size_t room = static_cast<std::size_t>(fill.width) + 2;
    const std::size_t size = static_cast<std::size_t>(fill.top - fill.bottom);
    if (stack_.size() < size + room) stack_.resize(std::max(2 * stack_.size(), size + room));
    fill.bottom = stack_.data();
    fill.top = fill.bottom + size;
    fill.full = fill.bottom + (stack_.size() - room);
}

Region RegionFinder::getBoundedPieceFill(Coordinate seed) {
    Region region;
    region.reserve(height_);
    if (stack_.empty()) stack_.resize(static_cast<std::size_t>(std::max(height_, 0)) + 64);
    Fill fill{.bits = bits_.data(),
              .words = words_,
              .cells = cellRow(0),
              .width = width_,
              .height = height_,
              .paint = paint_,
              .lastRunOfRow = lastRunOfRow_.data(),
              .bottom = stack_.data(),
              .top = stack_.data(),
              .full = stack_.data()};
    growStack(fill);
    fill.push({seed.x, seed.y});
    // An entry pushed by the run just painted cannot have been painted since.
    for (bool fresh = true; fill.top != fill.bottom;) {
        // Field by field, as the push wrote them: one wider read would have to wait for the writes to reach the cache.
        --fill.top;
        const Common::FillQueueElement entry{.x = fill.top->x, .y = fill.top->y, .parentRow = fill.top->parentRow};
        // Its cell was open when it was pushed, so it has been painted since if it ends a stretch now.
        BitWords* const row = fill.row(entry.y);
        if (!fresh && (row[(entry.x + 1) >> 6].ends >> ((entry.x + 1) & 63) & 1)) continue;

        const Coordinate start{entry.x, entry.y};
        const Coordinate left = greedyPaintHorizontalDirection(fill, start, kWest);
        const HorizontalSegment run{greedyPaintHorizontalDirection(fill, eastOf(start), kEast), left};
        fill.lastRunOfRow[entry.y] = run;
        if (run.length() > 0) {
            forBits(run.left.x + 1, run.right.x + 1, [row](int word, std::uint64_t bits) { row[word].ends |= bits; });
            region.push_back(run);
            std::memset(fill.cells + static_cast<std::ptrdiff_t>(entry.y) * fill.width + run.left.x, fill.paint,
                        static_cast<std::size_t>(run.length()));
        }
        if (fill.top > fill.full) growStack(fill);
        const Common::FillQueueElement* const before = fill.top;
        processVerticalParallelLineOfCurrentPointToQueue(fill, run, entry.y - 1, entry.parentRow);
        processVerticalParallelLineOfCurrentPointToQueue(fill, run, entry.y + 1, entry.parentRow);
        fresh = fill.top != before;
    }
    ++paint_;
    return region;
}

/// Returns the last pixel to paint: the one before `from` when there is none. The run is painted, and its cells
/// numbered, when both ends are known: so the walk east need not wait for what the walk west has painted, which lies
/// all on the other side of its start.
///
/// A run always reaches the stops at both of its ends, so a stretch between two stops is painted whole or not at all:
/// the walks need only know whether the first cell is painted. The entry that the walk west starts from never is.
Coordinate RegionFinder::greedyPaintHorizontalDirection(const Fill& fill, Coordinate from, int direction) {
    const BitWords* const row = fill.row(from.y);
    const int bit = from.x + 1;
    int word = bit >> 6;
    // The bit of the cell that stops the walk, which may be a wall.
    int stop;
    if (direction == kEast) {
        const std::uint64_t first = std::uint64_t{1} << (bit & 63);
        std::uint64_t found = (row[word].stops | (row[word].ends & first)) & -first;
        while (found == 0) found = row[++word].stops;
        stop = word * 64 + std::countr_zero(found);
    } else {
        std::uint64_t found = row[word].stops & kAllBits >> (63 - (bit & 63));
        while (found == 0) found = row[--word].stops;
        stop = word * 64 + 63 - std::countl_zero(found);
    }
    return {stop - 1 - direction, from.y};
}

void RegionFinder::processVerticalParallelLineOfCurrentPointToQueue(Fill& fill, HorizontalSegment run, int row,
                                                                    int parentRow) {
    if (row < 0 || row >= fill.height) return;
    const HorizontalSegment last = fill.lastRunOfRow[row];
    // A run that matches the one it came from has nothing new on that side.
    if (row == parentRow && nearlyAligned(last, run)) return;
    if (row != parentRow || last.length() <= 0) {
        pushRelativeHorizotalOfCurrentXInQueueNonGreedy(fill, run, row);
        return;
    }
    // The last run painted on the row it came from, mostly the one that it came from, has nothing to push, and a
    // stretch that begins just past it begins there however it is looked at: so only what lies on either side of it is
    // scanned, and in the same order.
    const int westEnd = std::min(run.right.x, last.left.x - 1), eastStart = std::max(run.left.x, last.right.x + 1);
    if (run.left.x <= westEnd) {
        pushRelativeHorizotalOfCurrentXInQueueNonGreedy(fill, {{westEnd, run.left.y}, run.left}, row);
    }
    if (eastStart <= run.right.x) {
        pushRelativeHorizotalOfCurrentXInQueueNonGreedy(fill, {run.right, {eastStart, run.left.y}}, row);
    }
}

void RegionFinder::pushRelativeHorizotalOfCurrentXInQueueNonGreedy(Fill& fill, HorizontalSegment run, int row) {
    if (run.length() <= 0) return;
    const BitWords* const words = fill.row(row);
    const int first = run.left.x + 1, last = run.right.x + 1;
    const int lastWord = last >> 6;
    std::uint64_t openBefore = 0;  // Whether the cell before the word's first is open; that before the run is not.
    std::uint64_t within = kAllBits << (first & 63);
    for (int word = first >> 6;; ++word, within = kAllBits) {
        if (word == lastWord) within &= kAllBits >> (63 - (last & 63));
        const std::uint64_t open = ~words[word].ends & within;
        // The first cell of each open stretch.
        for (std::uint64_t starts = open & ~(open << 1 | openBefore); starts != 0; starts &= starts - 1) {
            fill.push({word * 64 + std::countr_zero(starts) - 1, row, run.left.y});
        }
        if (word == lastWord) break;
        openBefore = open >> 63;
    }
}

}  // namespace QmApp::JigsawCommon
