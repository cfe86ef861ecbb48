/*
 * Draws frames through SDL's renderer, either to the window or to a texture that is read back.
 * `present` and `capture` both go through `draw`, which converts the vertices and sends each batch
 * with its clip and blend mode, and `upload` makes a texture's SDL copy when it is first needed.
 * The constructor finds out whether SDL accepts premultiplied blending, and vertex colours, texels
 * and blend modes all follow that answer.
 */
#include "engine/draw/SdlRenderer.h"

#include <cmath>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

SdlRenderer::SdlRenderer(std::shared_ptr<SDL_Renderer> renderer) : renderer_(std::move(renderer)) {
    // `modeFor` reads `premultiplies_`, which must still be true here so that the custom mode is
    // the one tried.
    premultiplies_ = SDL_SetRenderDrawBlendMode(renderer_.get(), modeFor(Blend::Normal)) == 0;
    SDL_RendererInfo info{};
    waitsForRefresh_ = SDL_GetRendererInfo(renderer_.get(), &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
}

// Premultiplied sources are added as they are, hence the factor of one. SDL's own modes multiply
// by alpha themselves, so they go with straight colours.
SDL_BlendMode SdlRenderer::modeFor(Blend blend) const {
    if (!premultiplies_) return blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    const SDL_BlendFactor kept = blend == Blend::Additive ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, kept, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE, kept,
                                      SDL_BLENDOPERATION_ADD);
}

void SdlRenderer::present(const DrawList& frame) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    // Half the spare room goes before the frame: 1920 pixels for a frame of 1440 leave a bar of
    // 240. A frame larger than the output gets a negative corner and is cropped on both sides.
    draw(frame, kBlack,
         {static_cast<int>(width - frame.size.width) / 2, static_cast<int>(height - frame.size.height) / 2});
    SDL_RenderPresent(renderer_.get());
}

void SdlRenderer::presentAtOnce(const DrawList& frame) {
    // Without a wait to skip, or if SDL cannot switch it off, this is an ordinary `present`.
    // Otherwise the wait is restored afterwards for later frames.
    if (!waitsForRefresh_ || SDL_RenderSetVSync(renderer_.get(), 0) != 0) return present(frame);
    present(frame);
    SDL_RenderSetVSync(renderer_.get(), 1);
}

Image SdlRenderer::capture(const DrawList& frame, Color ground) {
    Image image = Image::blank(std::lround(frame.size.width), std::lround(frame.size.height));
    const std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> target{
        SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, image.width, image.height),
        SDL_DestroyTexture};
    // On failure the caller gets the blank, transparent image.
    if (!target || SDL_SetRenderTarget(renderer_.get(), target.get()) != 0) return image;
    draw(frame, premultiplied(ground), {0, 0});
    // The pixels must be read while the texture is still the target. The offset of row 1 is the
    // length of a row in bytes.
    SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.offset(0, 1));
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    // SDL's ordinary blending also leaves colours multiplied by alpha in the target, so this step
    // applies whichever modes were used.
    undoPremultiplication(image);
    return image;
}

void SdlRenderer::draw(const DrawList& frame, Color ground, SDL_Point corner) {
    SDL_Renderer* renderer = renderer_.get();
    SDL_SetRenderDrawColor(renderer, ground.r, ground.g, ground.b, ground.a);
    SDL_RenderClear(renderer);

    // The converted vertices keep the frame's order, so `firstVertex` indexes both lists. The
    // member keeps its memory from frame to frame.
    vertices_.clear();
    for (const auto& [position, straight, uv] : frame.vertices) {
        const Color color = premultiplies_ ? premultiplied(straight) : straight;
        // SDL refuses a whole batch for a coordinate that is a rounding error outside its texture.
        vertices_.push_back({{position.x + corner.x, position.y + corner.y},
                             {color.r, color.g, color.b, color.a},
                             {SDL_clamp(uv.x, 0.f, 1.f), SDL_clamp(uv.y, 0.f, 1.f)}});
    }
    for (const Batch& batch : frame.batches) {
        const Rect clip = snapped(batch.clip);
        SDL_Texture* texture = batch.texture ? upload(*batch.texture) : nullptr;
        // Without its texture a batch would be drawn as plain coloured triangles, so it is
        // skipped.
        if (clip.area() <= 0 || (batch.texture && !texture)) continue;

        // Clips are in the frame's coordinates and move by the same corner as the vertices.
        const SDL_Rect scissors{corner.x + static_cast<int>(clip.minX()), corner.y + static_cast<int>(clip.minY()),
                                static_cast<int>(clip.size.width), static_cast<int>(clip.size.height)};
        SDL_RenderSetClipRect(renderer, &scissors);
        // SDL takes the blend mode from the texture if there is one, and otherwise from the
        // renderer.
        if (texture) {
            SDL_SetTextureBlendMode(texture, modeFor(batch.blend));
        } else {
            SDL_SetRenderDrawBlendMode(renderer, modeFor(batch.blend));
        }
        SDL_RenderGeometry(renderer, texture, &vertices_[batch.firstVertex], batch.vertexCount, nullptr, 0);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

// Pixels in the image mean there is something to send; once they are taken, later calls return the
// stored copy. New pixels would lead to a new copy that replaces the old one. The image keeps its
// size and channels, which the steps below still need.
SDL_Texture* SdlRenderer::upload(Texture& texture) {
    Image& image = imageOf(texture);
    if (image.pixels.empty()) return static_cast<SDL_Texture*>(copyOf(texture).get());

    // From here on the graphics card has the only copy.
    std::vector<std::uint8_t> pixels = std::exchange(image.pixels, {});
    if (premultiplies_ && image.hasAlpha()) {
        for (size_t at = 0; at < pixels.size(); at += sizeof(Color)) {
            if (pixels[at + 3] == kOpaque) continue;
            const Color color = premultiplied({pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]});
            std::memcpy(&pixels[at], &color, sizeof color);
        }
    }
    SDL_Texture* copy =
        SDL_CreateTexture(renderer_.get(), image.hasAlpha() ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24,
                          SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!copy) {
        logError("Cannot make a texture of %d x %d: %s", image.width, image.height, SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(copy, nullptr, pixels.data(), image.offset(0, 1));
    // A renderer that ends first takes its textures with it.
    copyOf(texture).reset(copy, [renderer = std::weak_ptr(renderer_)](SDL_Texture* ended) {
        // The weak pointer lets a texture outlive the renderer without keeping it alive.
        if (!renderer.expired()) SDL_DestroyTexture(ended);
    });
    return copy;
}

}  // namespace engine
