/*
 * Fills a region run by run: it takes a point off a stack, paints west and east from it, then
 * queues the start of each open run in the rows above and below. lastSpans_ remembers the latest
 * run of each row, so that the row a run came from can often be skipped. Marker pixels met on the
 * way are looked up among the targets, which can stop the spread or record a hit. The guarded fill
 * relies on that hit to keep the paint or turn it white again.
 */
#include "templates/drawing/SpriteFillUtils.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "foundation/resources/AudioManager.h"

namespace QmApp::Common {

using engine::Color;

SpriteFillUtils::SpriteFillUtils(std::span<std::uint8_t> pixels, int height, int width,
                                 std::vector<Schema::FloodFillCoordSchema> targets)
    : image_(pixels, height, width, true), targets_(std::move(targets)) {}

void SpriteFillUtils::floodFill(Coordinate start, Color fill) {
    seed_ = getColor(start);
    fill_ = fill;
    // A seed with alpha lets transparent pixels end a run, the image's edge included. If seed and
    // fill were equal, painted pixels would still look open and be queued again.
    if (seed_.a == 0 || seed_ == fill_) return;

    lastSpans_.clear();
    painted_ = 0;
    queue_ = {{start.x, start.y}};
    // Each pixel is painted at most once, so more paint than the image holds means the fill runs in circles.
    const auto budget = static_cast<std::size_t>(image_.width()) * image_.height();
    while (!queue_.empty()) {
        if (painted_ > budget) {
            engine::logError("SpriteFillUtils::floodFill: stopped after painting %zu pixels of %zu", painted_, budget);
            queue_.clear();
            return;
        }
        const auto [x, y, parentRow] = queue_.back();
        queue_.pop_back();
        // Another run may have painted this point since it was queued.
        if (getColor({x, y}) != seed_) continue;

        const auto left = GreedyPaintHorizontalDirection({x, y}, westOf);
        // Starts one pixel further on, because the westward pass has already painted the point
        // itself.
        const auto right = GreedyPaintHorizontalDirection(eastOf({x, y}), eastOf);
        // The paint of a refused run stays, but neither neighbouring row is queued from it.
        if (!left || !right) continue;
        const HorizontalSegment span = lastSpans_[y] = {.right = *right, .left = *left};
        pushNorthHorizotalOfCurrentXInQueueNonGreedy(span, parentRow);
        pushSouthHorizotalOfCurrentXInQueueNonGreedy(span, parentRow);
    }
}

bool SpriteFillUtils::floodFillWithCoordinates(Coordinate start, Color fill) {
    // floodFill does not clear the hit, so it has to be done before each guarded fill.
    hit_ = false;
    startWasRefused_ = getColor(start) != engine::kWhite;
    if (startWasRefused_) return false;

    floodFill(start, fill);
    if (hit_) {
        Services::AudioManager::getInstance().playAudioFromId("effect_water_drop");
        return true;
    }
    Services::AudioManager::getInstance().playAudioFromId("voice_a_aa");
    floodFill(start, engine::kWhite);
    return false;
}

std::optional<Coordinate> SpriteFillUtils::GreedyPaintHorizontalDirection(Coordinate from,
                                                                          Coordinate (*next)(Coordinate)) {
    // If nothing gets painted, the result is the pixel before the start: going east from 6 into a
    // wall gives 5, the point the westward pass began on.
    Coordinate painted = next == eastOf ? westOf(from) : eastOf(from);
    std::optional<Coordinate> marker;
    for (Coordinate at = from;; at = next(at)) {
        if (const Color color = getColor(at); color == seed_) {
            image_.set(at, fill_);
            painted = at;
            ++painted_;
        } else if (color == kMarker) {
            // A marker is passed over unpainted, so it does not cut the run and stays there for
            // later fills.
            marker = at;
        } else {
            break;
        }
    }
    if (marker && !satisfiesTargetAt(*marker)) return std::nullopt;
    return painted;
}

bool SpriteFillUtils::satisfiesTargetAt(Coordinate marker) {
    const auto target = std::ranges::find(targets_, marker, [](const auto& each) {
        return Coordinate{each.x, each.y};
    });
    // A marker that matches no target does not hold back the fill.
    if (target == targets_.end()) return true;
    lastTargetColor_ = target->color;
    // Taking the fill's alpha leaves only red, green and blue to compare. A target that is already
    // done refuses as well.
    if (target->done || target->color.withAlpha(fill_.a) != fill_) return false;
    hit_ = target->done = true;
    return true;
}

void SpriteFillUtils::pushNorthHorizotalOfCurrentXInQueueNonGreedy(const HorizontalSegment& span, int parentRow) {
    pushRelativeHorizotalOfCurrentXInQueueNonGreedy(span, parentRow, span.left.y - 1);
}

void SpriteFillUtils::pushSouthHorizotalOfCurrentXInQueueNonGreedy(const HorizontalSegment& span, int parentRow) {
    pushRelativeHorizotalOfCurrentXInQueueNonGreedy(span, parentRow, span.left.y + 1);
}

void SpriteFillUtils::pushRelativeHorizotalOfCurrentXInQueueNonGreedy(const HorizontalSegment& span, int parentRow,
                                                                      int row) {
    if (row < 0 || row >= image_.height()) return;
    if (row == parentRow) {
        // The row that this run was found from needs no second look unless the run reaches beyond it.
        const HorizontalSegment& parent = lastSpans_[row];
        // With a parent run of 10 to 20, a run of 11 to 20 is skipped, but one of 10 to 25 looks
        // again, as columns 21 to 25 may lead back into that row.
        if (std::abs(parent.left.x - span.left.x) <= 1 && std::abs(parent.right.x - span.right.x) <= 1) return;
    }
    processVerticalParallelLineOfCurrentPointToQueue(span, row);
}

void SpriteFillUtils::processVerticalParallelLineOfCurrentPointToQueue(const HorizontalSegment& span, int row) {
    bool inRun = false;
    for (int x = span.left.x; x <= span.right.x; ++x) {
        const bool open = getColor({x, row}) == seed_;
        // One point per open run is enough, since painting spreads both ways: for columns 3 to 9
        // with a wall at 6, it queues 3 and 7.
        if (open && !inRun) queue_.push_back({x, row, span.left.y});
        inRun = open;
    }
}

}  // namespace QmApp::Common
