/*
 * Draws a frame into an image in memory, one triangle at a time. `capture` fills the ground and
 * walks the batches in order; `fillTriangle` finds the pixels of each row, samples the texture
 * through `Sampler` and blends the result over what is there. Colours stay premultiplied from the
 * ground fill to the last triangle, and are made straight once at the end.
 */
#include "engine/draw/ScreenlessRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

/// A premultiplied colour, each channel from 0 to 1.
using Light = float __attribute__((vector_size(4 * sizeof(float))));
using Bytes = std::uint8_t __attribute__((vector_size(4)));
using Wholes = int __attribute__((vector_size(4 * sizeof(int))));

Light lightOf(const void* rgba) {
    Bytes bytes;
    std::memcpy(&bytes, rgba, sizeof bytes);
    return __builtin_convertvector(__builtin_convertvector(bytes, Wholes), Light) * (1.f / kOpaque);
}

void store(Light light, std::uint8_t* rgba) {
    // Additive blending can pass 1, which would not fit in a byte. The 0.5 added below rounds to
    // the nearest value.
    const Light capped = light < 1.f ? light : Light{1, 1, 1, 1};
    const Bytes bytes = __builtin_convertvector(__builtin_convertvector(capped * float{kOpaque} + 0.5f, Wholes), Bytes);
    std::memcpy(rgba, &bytes, sizeof bytes);
}

/// Bilinear sampling that repeats the edge texels.
class Sampler {
public:
    explicit Sampler(const Image& image)
        : pixels_(image.pixels.data()), width_(image.width), height_(image.height), channels_(image.channels) {}

    Light at(Vec2 uv) const {
        // Texel centres lie at halves, hence the 0.5: at a width of 4, a `uv.x` of 0.5 gives 1.5,
        // an even mix of texels 1 and 2.
        const float x = std::fmin(std::fmax(uv.x * width_ - 0.5f, 0), width_ - 1);
        const float y = std::fmin(std::fmax(uv.y * height_ - 0.5f, 0), height_ - 1);
        const int left = static_cast<int>(x);
        const int top = static_cast<int>(y);
        // In the last column the right neighbour is the texel itself, so nothing is read beyond
        // the row; the last row does the same below.
        const int right = left + (left + 1 < width_);
        const int bottom = top + (top + 1 < height_);
        const auto across = [&](int row) {
            const Light first = texel(left, row);
            return first + (texel(right, row) - first) * (x - left);
        };
        const Light upper = across(top);
        return upper + (across(bottom) - upper) * (y - top);
    }

private:
    // Premultiplies each texel before it is mixed, so that the hidden colour of a transparent
    // texel does not bleed into its neighbours. RGB texels are read byte by byte, as they have no
    // fourth.
    Light texel(int x, int y) const {
        const std::uint8_t* pixel = pixels_ + (static_cast<size_t>(y) * width_ + x) * channels_;
        if (channels_ == 3) return Light{1.f * pixel[0], 1.f * pixel[1], 1.f * pixel[2], kOpaque} * (1.f / kOpaque);
        const Light straight = lightOf(pixel);
        return straight * Light{straight[3], straight[3], straight[3], 1};
    }

    const std::uint8_t* pixels_;
    int width_;
    int height_;
    int channels_;
};

/// The map that takes (0, 0), (1, 0) and (0, 1) to three points.
Transform spanning(Vec2 origin, Vec2 first, Vec2 second) {
    return {first.x - origin.x, first.y - origin.y, second.x - origin.x, second.y - origin.y, origin.x, origin.y};
}

/// The first pixel whose centre lies at or after an edge. Triangles that share the edge agree on it: no gap, no
/// overlap.
int firstPixel(float edge, float low, float high) {
    // An edge at 2.5 gives pixel 2 and one at 2.6 gives pixel 3. Limiting the value before the
    // cast also keeps far-off coordinates within an `int`.
    return static_cast<int>(std::fmin(std::fmax(std::ceil(edge - 0.5f), low), high));
}

// Fills row by row between the long edge, from top to bottom, and whichever short edge the row
// meets. One tint serves the whole triangle.
void fillTriangle(Image& target, const Vertex* corners, Light tint, const Sampler* texture, Blend blend, Rect clip) {
    // Goes from a position back to the unit triangle, and from there to the texture. It needs the
    // corners in their given order, so only a copy of the points is sorted.
    const Transform toUv = spanning(corners[0].uv, corners[1].uv, corners[2].uv) *
                           spanning(corners[0].position, corners[1].position, corners[2].position).inverse();
    Vec2 points[] = {corners[0].position, corners[1].position, corners[2].position};
    std::ranges::sort(points, {}, &Vec2::y);
    const auto [top, middle, bottom] = points;

    const int endRow = firstPixel(bottom.y, clip.minY(), clip.maxY());
    for (int row = firstPixel(top.y, clip.minY(), clip.maxY()); row < endRow; ++row) {
        const float y = row + 0.5f;
        const auto column = [&](Vec2 from, Vec2 to) {
            // The height is never zero here: a row's centre lies at or below the upper end of the
            // chosen edge and above its lower end.
            return firstPixel(from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y), clip.minX(), clip.maxX());
        };
        // The long edge may be on either side, so the two columns are put in order.
        const auto [first, end] =
            std::minmax({column(top, bottom), y < middle.y ? column(top, middle) : column(middle, bottom)});
        std::uint8_t* pixel = target.pixel(first, row);
        for (int x = first; x < end; ++x, pixel += sizeof(Bytes)) {
            const Light source = texture ? texture->at(toUv.apply(Vec2{x + 0.5f, y})) * tint : tint;
            if (source[3] <= 0) continue;
            // The source already carries its alpha. Half-transparent red (0.5, 0, 0, 0.5) over
            // opaque white gives (1, 0.5, 0.5, 1); additive blending keeps the ground whole.
            store(source + lightOf(pixel) * (blend == Blend::Additive ? 1 : 1 - source[3]), pixel);
        }
    }
}

}  // namespace

Image ScreenlessRenderer::capture(const DrawList& frame, Color ground) {
    Image target = Image::blank(std::lround(frame.size.width), std::lround(frame.size.height));
    const Color fill = premultiplied(ground);
    for (size_t at = 0; at < target.pixels.size(); at += sizeof fill)
        std::memcpy(&target.pixels[at], &fill, sizeof fill);

    for (const Batch& batch : frame.batches) {
        std::optional<Sampler> sampler;
        if (batch.texture) {
            const Image& image = imageOf(*batch.texture);
            // With no pixels in memory there is nothing to sample, so the batch is left out.
            if (image.pixels.empty()) continue;
            sampler.emplace(image);
        }
        for (int i = 0; i < batch.vertexCount; i += 3) {
            const Vertex* corners = &frame.vertices[batch.firstVertex + i];
            // The first corner's colour stands for the whole triangle.
            const Color tint = premultiplied(corners->color);
            fillTriangle(target, corners, lightOf(&tint), sampler ? &*sampler : nullptr, batch.blend,
                         snapped(batch.clip));
        }
    }
    undoPremultiplication(target);
    return target;
}

}  // namespace engine
