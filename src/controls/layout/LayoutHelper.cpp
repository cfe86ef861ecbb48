/*
 * Computes positions inside a rectangle, either as the cell centres of a grid or as its centre,
 * side centres or corners, and steps between neighbouring indices of such a list. The grid
 * functions all end in the overload that takes a Rect, which fills rows, columns and cell size.
 * The rectangle functions leave rows and columns at 0 and store the whole rectangle's size as the
 * cell size. Nothing here keeps state, so a schema can be passed around freely.
 */
#include "controls/layout/LayoutHelper.h"

#include <array>

namespace QmApp::Controls::LayoutHelper {

using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace {

GridSchema pointsOf(Rect rect, std::vector<Vec2> points) {
    return {.cellSize = rect.size, .positions = std::move(points), .rect = rect};
}

// Works in signed numbers, so that stepping back from index 0 gives -1 and fails the range check
// instead of wrapping to a huge index.
std::size_t neighbour(const GridSchema& grid, std::size_t index, std::ptrdiff_t step) {
    const std::ptrdiff_t place = static_cast<std::ptrdiff_t>(index) + step;
    return place >= 0 && place < std::ssize(grid.positions) ? static_cast<std::size_t>(place) : index;
}

}  // namespace

GridSchema getLocationsInGrid(Rect rect, LayoutGrid kind, int rows, int columns) {
    // Also keeps the divisions below from dividing by zero.
    if (rows <= 0 || columns <= 0) return {};
    if (kind == LayoutGrid::FourAndCentre) {
        // The requested rows and columns no longer matter here: the result reports 2 by 2 but
        // holds five positions, the centre last at index 4.
        GridSchema grid = getLocationsInGrid(rect, LayoutGrid::Regular, 2, 2);
        grid.positions.push_back(rect.centre());
        return grid;
    }
    GridSchema grid{.rows = rows, .columns = columns, .rect = rect};
    const Vec2 stagger{kind == LayoutGrid::StaggeredRows ? 0.5f : 0, kind == LayoutGrid::StaggeredColumns ? 0.5f : 0};
    // Only an unknown kind gets here with no stagger; its result still carries the rows, columns
    // and rectangle.
    if (kind != LayoutGrid::Regular && stagger == Vec2{}) return grid;

    // The cells shrink to make room for the shifted half cell. With staggered rows, 3 columns in a
    // width of 350 are 100 wide; odd rows start at 50 and end exactly at 350.
    grid.cellSize = {rect.size.width / (columns + stagger.x), rect.size.height / (rows + stagger.y)};
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Vec2 corner{grid.cellSize.width * (column + stagger.x * (row % 2)),
                              grid.cellSize.height * (row + stagger.y * (column % 2))};
            grid.positions.push_back(rect.origin + corner + grid.cellSize.centre());
        }
    }
    return grid;
}

GridSchema getLocationsInGrid(Vec2 origin, float height, float width, LayoutGrid kind, int rows, int columns) {
    return getLocationsInGrid({origin, {width, height}}, kind, rows, columns);
}

GridSchema getLocationsInGridForNumberOfItems(Rect rect, int count) {
    // Both tables are indexed by the count and may leave cells over: 5 items get 3 rows of 2. A
    // count of 0 gives 0 rows and so an empty schema.
    constexpr std::array kRows{0, 1, 2, 2, 2, 3, 3, 3, 3, 3};
    constexpr std::array kColumns{0, 1, 1, 2, 2, 2, 2, 3, 3, 3};
    if (count < 0 || count >= std::ssize(kRows)) return {};
    return getLocationsInGrid(rect, LayoutGrid::Regular, kRows[count], kColumns[count]);
}

GridSchema getRectangleCenter(Vec2 origin, float height, float width) {
    const Rect rect{origin, {width, height}};
    return pointsOf(rect, {rect.centre()});
}

GridSchema getRectangleSideCenters(Vec2 origin, float height, float width) {
    const Rect rect{origin, {width, height}};
    const auto [x, y] = rect.centre();
    return pointsOf(rect, {{rect.minX(), y}, {x, rect.maxY()}, {rect.maxX(), y}, {x, rect.minY()}});
}

GridSchema getRectangleVertices(Vec2 origin, float height, float width) {
    return getRectangleCorners(origin, height, width, {});
}

GridSchema getRectangleCorners(Vec2 origin, float height, float width, Size itemSize) {
    // Moves each corner inwards by half an item: in a 100 by 60 rectangle at the origin, 20 by 10
    // items centre on x 10 or 90 and y 5 or 55.
    const Vec2 low = origin + itemSize.centre();
    const Vec2 high = origin + Vec2{width, height} - itemSize.centre();
    return pointsOf({origin, {width, height}}, {low, {low.x, high.y}, high, {high.x, low.y}});
}

// One row up is a full row of columns further on in the list. Schemas from the rectangle functions
// have 0 columns, so there this returns the same index.
std::size_t getTop(const GridSchema& grid, std::size_t index) { return neighbour(grid, index, grid.columns); }

std::size_t getBottom(const GridSchema& grid, std::size_t index) { return neighbour(grid, index, -grid.columns); }

std::size_t getLeft(const GridSchema& grid, std::size_t index) { return neighbour(grid, index, -1); }

std::size_t getRight(const GridSchema& grid, std::size_t index) { return neighbour(grid, index, 1); }

}  // namespace QmApp::Controls::LayoutHelper
