/*
 * Traces a shape by stepping from pixel to pixel, preferring the unvisited solid neighbour that
 * touches the most open pixels, which keeps the walk to the edge. Each pixel's place in the path
 * is recorded, so that meeting the path again can be judged as a closed outline or a dead end.
 * Dead ends are marked and popped until another way opens or nothing is left to try.
 */
#include "templates/drawing/Outline.h"

#include <algorithm>
#include <optional>

namespace QmApp::Common {
namespace {

constexpr int kSolidAlpha = 50;
// Meeting a point this recent is a dead end; meeting an older one closes the outline.
constexpr int kRecentPoints = 100;
constexpr Coordinate kNeighbours[] = {{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}};

class Walk {
public:
    explicit Walk(const PixelBuffer& image)
        : image_(image), places_(static_cast<size_t>(image.width()) * image.height(), kUnvisited) {}

    std::vector<Coordinate> from(Coordinate start) {
        append(start);
        while (step()) {
        }
        return path_;
    }

private:
    static constexpr int kUnvisited = -1;
    static constexpr int kDead = -2;

    bool step() {
        std::optional<Coordinate> choice;
        int bestScore = 0;
        bool meetsPath = false;
        bool closes = false;
        for (const auto [dx, dy] : kNeighbours) {
            const Coordinate candidate{path_.back().x + dx, path_.back().y + dy};
            // The solid test must come first: it fails outside the image, where placeOf would
            // index out of range.
            if (!isSolid(candidate) || placeOf(candidate) == kDead) continue;
            if (placeOf(candidate) != kUnvisited) {
                meetsPath = true;
                // With 150 points walked, meeting point 10 closes the outline (140 > 100), while
                // meeting point 80 does not.
                closes = closes || static_cast<int>(path_.size()) - placeOf(candidate) > kRecentPoints;
            } else if (isOnBorder(candidate)) {
                // A border pixel is a fallback, replaced by any inner one with an open neighbour.
                if (bestScore == 0) choice = candidate;
            } else if (const int score = openNeighbours(candidate); score > bestScore) {
                bestScore = score;
                choice = candidate;
            }
        }
        const bool blocked = meetsPath && !closes;
        if (choice) {
            append(*choice);
        } else if (blocked) {
            // Blocked means that another point of the path was met, so at least one point remains
            // after the pop and path_.back() stays valid.
            placeOf(path_.back()) = kDead;
            path_.pop_back();
        }
        return choice || blocked;
    }

    void append(Coordinate at) {
        placeOf(at) = static_cast<int>(path_.size());
        path_.push_back(at);
    }
    int& placeOf(Coordinate at) { return places_[static_cast<size_t>(at.y) * image_.width() + at.x]; }
    bool isSolid(Coordinate at) const { return image_.get(at).a >= kSolidAlpha; }
    bool isOnBorder(Coordinate at) const {
        return at.x == 0 || at.y == 0 || at.x == image_.width() - 1 || at.y == image_.height() - 1;
    }
    int openNeighbours(Coordinate at) const {
        return std::ranges::count_if(kNeighbours, [&](Coordinate by) { return !isSolid({at.x + by.x, at.y + by.y}); });
    }

    const PixelBuffer& image_;
    /// For each pixel, its index in the path.
    std::vector<int> places_;
    std::vector<Coordinate> path_;
};

}  // namespace

std::vector<Coordinate> walkOutline(const PixelBuffer& image) {
    for (Coordinate at{0, image.height() / 2}; at.x < image.width(); at = eastOf(at)) {
        if (image.get(at).a > kSolidAlpha) return Walk(image).from(at);
    }
    return {};
}

}  // namespace QmApp::Common
