#pragma once

#include <optional>
#include <span>
#include <vector>

namespace QmApp::Common {

/// A cell of a grid: its column and its row, counted from the top.
struct MatrixElement {
    int x = 0;
    int y = 0;

    bool operator==(const MatrixElement&) const = default;
};

/// Lists every way across a small grid that neither crosses itself nor runs alongside itself.
class PathFinder {
public:
    using Path = std::vector<MatrixElement>;
    using Cell = std::optional<MatrixElement>;
    static constexpr int kAnyLength = -1;

    PathFinder(int columns, int rows) : columns_(columns), rows_(rows) {}

    /// In the order in which a search that tries right, down, left and up finds them. Lengths count cells.
    std::vector<Path> getPath(int x1, int y1, int x2, int y2, int minLength = kAnyLength,
                              int maxLength = kAnyLength) const;
    /// Gives up the grid: no cell is valid afterwards.
    void dispose() { columns_ = rows_ = 0; }

    bool isValidIndex(MatrixElement cell) const;
    Cell getAt(MatrixElement cell) const { return isValidIndex(cell) ? Cell{cell} : std::nullopt; }

    bool hasLeft(MatrixElement cell) const { return cell.x > 0; }
    bool hasRight(MatrixElement cell) const { return cell.x + 1 < columns_; }
    bool hasTop(MatrixElement cell) const { return cell.y > 0; }
    bool hasBottom(MatrixElement cell) const { return cell.y + 1 < rows_; }
    Cell getLeftIndex(MatrixElement cell) const { return getAt({cell.x - 1, cell.y}); }
    Cell getRightIndex(MatrixElement cell) const { return getAt({cell.x + 1, cell.y}); }
    Cell getTopIndex(MatrixElement cell) const { return getAt({cell.x, cell.y - 1}); }
    Cell getBottomIndex(MatrixElement cell) const { return getAt({cell.x, cell.y + 1}); }
    Cell getLeft(MatrixElement cell) const { return hasLeft(cell) ? getLeftIndex(cell) : std::nullopt; }
    Cell getRight(MatrixElement cell) const { return hasRight(cell) ? getRightIndex(cell) : std::nullopt; }
    Cell getTop(MatrixElement cell) const { return hasTop(cell) ? getTopIndex(cell) : std::nullopt; }
    Cell getBottom(MatrixElement cell) const { return hasBottom(cell) ? getBottomIndex(cell) : std::nullopt; }

    /// Whether any of the cells is on the path.
    static bool isRestrictedPath(std::span<const Cell> cells, const Path& path);

private:
    struct Search {
        MatrixElement target;
        Path path;
        std::vector<Path> found;
    };

    void getPathImpl(MatrixElement current, Search& search) const;
    void processNode(MatrixElement next, Search& search) const;

    int columns_;
    int rows_;
};

}  // namespace QmApp::Common
