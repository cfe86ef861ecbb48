#pragma once

#include <SDL.h>

#include "engine/draw/Renderer.h"

namespace engine {

/// Draws frames in a window, centred between plain bars.
class SdlRenderer : public Renderer {
public:
    explicit SdlRenderer(std::shared_ptr<SDL_Renderer> renderer);

    void present(const DrawList& frame) override;
    void presentAtOnce(const DrawList& frame) override;
    void prepare(Texture& texture) override { upload(texture); }
    Image capture(const DrawList& frame, Color ground) override;

private:
    void draw(const DrawList& frame, Color ground, SDL_Point corner);
    SDL_Texture* upload(Texture& texture);
    SDL_BlendMode modeFor(Blend blend) const;

    std::shared_ptr<SDL_Renderer> renderer_;
    std::vector<SDL_Vertex> vertices_;
    /// SDL's fallback for machines without OpenGL cannot blend premultiplied colours.
    bool premultiplies_ = true;
    bool waitsForRefresh_ = false;
};

}  // namespace engine
