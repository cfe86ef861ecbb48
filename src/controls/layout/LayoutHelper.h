#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Geometry.h"

namespace QmApp::Controls {

enum class LayoutGrid {
    Regular = 6,
    StaggeredColumns = 7,  ///< Odd columns sit half a cell higher.
    StaggeredRows = 8,     ///< Odd rows sit half a cell further right.
    FourAndCentre = 9,     ///< Two by two, and then the middle of the area.
};

/// Points laid out over an area.
struct GridSchema {
    engine::Size cellSize;
    /// For a grid, the centres of the cells, row by row from the bottom left.
    std::vector<engine::Vec2> positions;
    int rows = 0;
    int columns = 0;
    engine::Rect rect;
};

/// Grids and points of rectangles. Mind that the height comes before the width.
namespace LayoutHelper {

/// Empty without rows or columns; an unknown kind gives no positions.
GridSchema getLocationsInGrid(engine::Rect rect, LayoutGrid kind, int rows, int columns);
GridSchema getLocationsInGrid(engine::Vec2 origin, float height, float width, LayoutGrid kind, int rows, int columns);
/// A regular grid that holds up to nine items; empty for more.
GridSchema getLocationsInGridForNumberOfItems(engine::Rect rect, int count);

GridSchema getRectangleCenter(engine::Vec2 origin, float height, float width);
/// Left, top, right, bottom.
GridSchema getRectangleSideCenters(engine::Vec2 origin, float height, float width);
/// Clockwise from the bottom left.
GridSchema getRectangleVertices(engine::Vec2 origin, float height, float width);
/// The centres of items that sit inside those corners.
GridSchema getRectangleCorners(engine::Vec2 origin, float height, float width, engine::Size itemSize);

/// The neighbour's index in `positions`, or the same index at the ends of the list. Rows run on into each other.
std::size_t getTop(const GridSchema& grid, std::size_t index);
std::size_t getBottom(const GridSchema& grid, std::size_t index);
std::size_t getLeft(const GridSchema& grid, std::size_t index);
std::size_t getRight(const GridSchema& grid, std::size_t index);

}  // namespace LayoutHelper
}  // namespace QmApp::Controls
