#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "templates/drawing/PixelBuffer.h"

namespace QmApp::Common {

/// Tools for scratch and tracing activities, which work in place on the caller's pixels.
class SpriteScratchUtils {
public:
    using Points = std::vector<Coordinate>;
    using Pixels = std::span<std::uint8_t>;
    /// The picture beneath, laid out as this one is.
    using Source = std::span<const std::uint8_t>;

    SpriteScratchUtils(Pixels pixels, int height, int width, bool hasAlpha) : image_(pixels, height, width, hasAlpha) {}

    /// Returns how many pixels it changed; transparent ones are left alone.
    int transformToGrayScale();
    void transformToShadow(engine::Color color);

    /// Uncovers a disc of the source, or the latest stretch of a stroke.
    Pixels scratch(Coordinate centre, Source source);
    Pixels scratch(const Points& stroke, Source source);

    /// How many grey guide pixels, up to 10, lie in a line from `pixel`, `step` bytes apart.
    int crawlSegmentWidth(const std::uint8_t* pixel, int step) const;
    /// Looks for a dark traced pixel close to a point; `found` is (-1, -1) when there is none.
    bool detectTrace(Coordinate near, Coordinate& found) const;
    /// Marks the middle line of the guide, and gives one point of it for each 20 x 20 cell that it passes through.
    std::vector<engine::Vec2> generateTracePath();
    /// A curve through the last `k` points of a stroke.
    static Points getSmoothPoints(const Points& stroke, int k = 3);
    /// The stroke's last point.
    static std::vector<engine::Vec2> getSmoothedScratchPoints(const Points& stroke);
    /// Every guide point marked so far, once there is a stroke.
    std::vector<engine::Vec2> getSmoothedTracePoints(const Points& stroke);
    /// The outline of the opaque shape that the middle row meets first.
    std::vector<engine::Vec2> generateBoundaryPath() const;

private:
    Coordinate centreOfGuide(Coordinate at) const;

    PixelBuffer image_;
    Points markedGuidePoints_;
};

}  // namespace QmApp::Common
