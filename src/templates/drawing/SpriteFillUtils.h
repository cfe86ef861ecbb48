#pragma once

#include <map>
#include <optional>
#include <vector>

#include "templates/drawing/FloodFillCoordSchema.h"
#include "templates/drawing/PixelBuffer.h"

namespace QmApp::Common {

/// Colours in a region of an RGBA picture, in place. Invisible marker pixels at the target points tell which region a
/// fill has reached.
class SpriteFillUtils {
public:
    static constexpr engine::Color kMarker{102, 102, 0, 0};

    SpriteFillUtils(std::span<std::uint8_t> pixels, int height, int width,
                    std::vector<Schema::FloodFillCoordSchema> targets = {});

    engine::Color getColor(Coordinate at) const { return image_.get(at); }
    void floodFill(Coordinate start, engine::Color fill);
    /// Fills a white region, and undoes that unless the region holds a target that wants this colour.
    bool floodFillWithCoordinates(Coordinate start, engine::Color fill);

    const std::vector<Schema::FloodFillCoordSchema>& targets() const { return targets_; }
    /// The colour that the target reached last wants, whatever it was given.
    engine::Color lastTargetColor() const { return lastTargetColor_; }
    /// Whether the last guarded fill was refused for not starting on white.
    bool startWasRefused() const { return startWasRefused_; }

private:
    /// Gives the last pixel painted, or nothing when the fill must not spread from this run.
    std::optional<Coordinate> GreedyPaintHorizontalDirection(Coordinate from, Coordinate (*next)(Coordinate));
    bool satisfiesTargetAt(Coordinate marker);
    void pushNorthHorizotalOfCurrentXInQueueNonGreedy(const HorizontalSegment& span, int parentRow);
    void pushSouthHorizotalOfCurrentXInQueueNonGreedy(const HorizontalSegment& span, int parentRow);
    void pushRelativeHorizotalOfCurrentXInQueueNonGreedy(const HorizontalSegment& span, int parentRow, int row);
    void processVerticalParallelLineOfCurrentPointToQueue(const HorizontalSegment& span, int row);

    PixelBuffer image_;
    std::vector<Schema::FloodFillCoordSchema> targets_;
    std::vector<FillQueueElement> queue_;
    std::map<int, HorizontalSegment> lastSpans_;
    engine::Color seed_;
    engine::Color fill_;
    engine::Color lastTargetColor_;
    std::size_t painted_ = 0;
    bool startWasRefused_ = false;
    bool hit_ = false;
};

}  // namespace QmApp::Common
