#pragma once

#include "engine/draw/Renderer.h"

namespace engine {

/// Shows nothing, and draws on the processor when a frame is read back. It filters and blends as a graphics card does,
/// which SDL's own software renderer does not, so that screenshots are true to the window.
class ScreenlessRenderer : public Renderer {
public:
    void present(const DrawList& /*frame*/) override {}
    Image capture(const DrawList& frame, Color ground) override;
};

}  // namespace engine
