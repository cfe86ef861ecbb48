/*
 * Converts between PNG bytes and packed pixels with libpng's simplified interface. Both decoders
 * start in `beginDecoding`, which reads the header, refuses oversized images and settles on three
 * or four channels; `decode` then goes on to the pixels, while `decodeHeader` stops there.
 */
#include "engine/draw/Image.h"

#include <png.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

// A few bytes from the network can claim any size at all.
constexpr png_uint_32 kLongestSide = 8192;

/// Reads the header and chooses the format; an image without pixels, or nothing with `png` freed.
std::optional<Image> beginDecoding(png_image& png, std::string_view bytes) {
    // A failed call has freed its own state already, so only the refusal below has to.
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
    if (png.width > kLongestSide || png.height > kLongestSide) {
        png_image_free(&png);
        return std::nullopt;
    }
    // Asking for one of these two formats makes libpng expand greys, palettes and 16-bit channels
    // to 8-bit RGB or RGBA.
    png.format = png.format & PNG_FORMAT_FLAG_ALPHA ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    return Image{static_cast<int>(png.width),
                 static_cast<int>(png.height),
                 static_cast<int>(PNG_IMAGE_PIXEL_CHANNELS(png.format)),
                 {}};
}

}  // namespace

Image Image::blank(int width, int height) {
    Image image{std::max(width, 0), std::max(height, 0), 4, {}};
    // The offset of the row past the last is the byte count: 2 x 3 gives 3 * 2 * 4 = 24 zero
    // bytes.
    image.pixels.resize(image.offset(0, image.height));
    return image;
}

std::optional<Image> Image::load(const std::string& path) {
    const auto bytes = Files::get().read(path);
    auto image = bytes ? decode(*bytes) : std::nullopt;
    if (!image) logError("The image \"%s\" is %s", path.c_str(), bytes ? "broken" : "missing");
    return image;
}

std::optional<Image> Image::decode(std::string_view bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    auto image = beginDecoding(png, bytes);
    if (!image) return std::nullopt;
    image->pixels.resize(PNG_IMAGE_SIZE(png));
    // A stride of 0 means packed rows. The call frees `png` whether or not it succeeds.
    if (!png_image_finish_read(&png, nullptr, image->pixels.data(), 0, nullptr)) return std::nullopt;
    return image;
}

std::optional<Image> Image::decodeHeader(std::string_view bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    auto image = beginDecoding(png, bytes);
    if (image) png_image_free(&png);
    return image;
}

std::string Image::encodePng() const {
    png_image png{.version = PNG_IMAGE_VERSION};
    png.width = width;
    png.height = height;
    png.format = hasAlpha() ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    png.flags = PNG_IMAGE_FLAG_FAST;
    // This is an upper bound; writing replaces `size` with the true length, to which the string is
    // then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels.data(), 0, nullptr)) return {};
    bytes.resize(size);
    return bytes;
}

Color Image::colorAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return kTransparent;
    const std::uint8_t* at = pixel(x, y);
    // RGB has no fourth byte, and at the last pixel reading one would run past the end.
    return {at[0], at[1], at[2], hasAlpha() ? at[3] : std::uint8_t{kOpaque}};
}

}  // namespace engine
