#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// How points map to pixels. The design size is scaled to fill the frame, and what overflows is cropped.
class View {
public:
    static View& get();

    /// The largest surface with an aspect from 4:3 to 1.8:1 that fits a window; the rest of the window is bars.
    static Size surfaceFor(Size windowPixels);

    /// The drawing surface, in pixels.
    Size frameSize() const { return frameSize_; }
    void setFrameSize(Size pixels) { frameSize_ = pixels; }
    /// The design size, in points, whatever the real window measures.
    Size windowSize() const { return designSize_; }
    void setDesignSize(Size points) { designSize_ = points; }
    /// The part of the design that shows.
    Size visibleSize() const;
    Vec2 visibleOrigin() const { return windowSize().centre() - visibleSize().centre(); }
    Rect visibleRect() const { return {visibleOrigin(), visibleSize()}; }

    /// Image pixels to a point.
    float contentScale() const { return contentScale_; }
    void setContentScale(float scale) { contentScale_ = scale; }
    /// Screen pixels to a point.
    float pixelsPerPoint() const { return frameSize_.height * zoom_ / visibleSize().height; }
    /// Follows a window that is resized: the frame keeps its shape, so that no layout changes under the player.
    void setZoom(float zoom) { zoom_ = zoom; }
    /// The frame as it is drawn now.
    Size zoomedFrameSize() const;
    /// From world points to the frame's pixels, counted from its top-left corner.
    Transform toPixels() const;

private:
    Size frameSize_{1366, 768};
    Size designSize_{568, 320};
    float contentScale_ = 1;
    float zoom_ = 1;
};

}  // namespace engine
