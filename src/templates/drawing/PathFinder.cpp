/*
 * Searches the grid depth first, growing and shrinking one shared path and copying it each time it
 * reaches the target. Recursion goes as deep as the path is long, and the number of ways rises
 * steeply with the size of the grid.
 */
#include "templates/drawing/PathFinder.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace QmApp::Common {
namespace {

bool isOn(const PathFinder::Path& path, MatrixElement cell) { return std::ranges::find(path, cell) != path.end(); }

}  // namespace

std::vector<PathFinder::Path> PathFinder::getPath(int x1, int y1, int x2, int y2, int minLength, int maxLength) const {
    if (!isValidIndex({x1, y1}) || !isValidIndex({x2, y2})) {
        engine::logInfo("QmLog::PathFinder::getPath: (%d, %d) to (%d, %d) leaves the grid", x1, y1, x2, y2);
        return {};
    }
    // When start and target are the same cell, the result is one path of one cell.
    Search search{.target = {x2, y2}};
    getPathImpl({x1, y1}, search);
    if (maxLength != kAnyLength) {
        std::erase_if(search.found, [&](const Path& path) {
            return path.size() < static_cast<unsigned>(minLength) || path.size() > static_cast<unsigned>(maxLength);
        });
    }
    return search.found;
}

bool PathFinder::isValidIndex(MatrixElement cell) const {
    return cell.x >= 0 && cell.x < columns_ && cell.y >= 0 && cell.y < rows_;
}

bool PathFinder::isRestrictedPath(std::span<const Cell> cells, const Path& path) {
    return std::ranges::any_of(cells, [&](const Cell& cell) { return cell && isOn(path, *cell); });
}

void PathFinder::getPathImpl(MatrixElement current, Search& search) const {
    search.path.push_back(current);
    if (current == search.target) {
        search.found.push_back(search.path);
    } else {
        for (const Cell& next : {getRight(current), getBottom(current), getLeft(current), getTop(current)}) {
            if (!next) continue;
            const bool sideways = next->y == current.y;
            // Going right from (1, 1) to (2, 1), these are (2, 2) and (2, 0); if either is on the
            // path, the step would run alongside it.
            const Cell beside[] = {sideways ? getBottom(*next) : getLeft(*next),
                                   sideways ? getTop(*next) : getRight(*next)};
            if (!isRestrictedPath(beside, search.path)) processNode(*next, search);
        }
    }
    // Each call removes the cell it added, so the next direction starts from the same path.
    search.path.pop_back();
}

void PathFinder::processNode(MatrixElement next, Search& search) const {
    if (!isOn(search.path, next)) getPathImpl(next, search);
}

}  // namespace QmApp::Common
