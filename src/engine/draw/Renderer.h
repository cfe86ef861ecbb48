#pragma once

#include "engine/draw/Canvas.h"

namespace engine {

/// Turns recorded frames into pixels.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// Shows a frame, if there is a screen to show it on.
    virtual void present(const DrawList& frame) = 0;
    /// Shows a frame without waiting for the screen's next refresh, at the risk of one torn picture.
    virtual void presentAtOnce(const DrawList& frame) { present(frame); }
    /// Draws a frame over a plain ground and reads it back as RGBA.
    virtual Image capture(const DrawList& frame, Color ground) = 0;
    /// Makes ready what the first draw of a texture would, so that the frame that first shows it is not held up.
    virtual void prepare(Texture& /*texture*/) {}

protected:
    static Image& imageOf(Texture& texture) { return texture.image(); }
    static std::shared_ptr<void>& copyOf(Texture& texture) { return texture.rendererCopy_; }

    // Both back ends filter and blend premultiplied colours, which is what keeps dark fringes off scaled sprites.
    static Color premultiplied(Color color);
    static void undoPremultiplication(Image& image);
    /// The whole pixels whose centres a clip holds.
    static Rect snapped(const Rect& clip);
};

}  // namespace engine
