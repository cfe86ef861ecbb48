#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

/// Raw pixels: RGB or RGBA, eight bits a channel, not premultiplied, rows from the top with no padding.
struct Image {
    int width = 0;
    int height = 0;
    int channels = 4;
    std::vector<std::uint8_t> pixels;

    /// Fully transparent RGBA.
    static Image blank(int width, int height);
    /// Reads a PNG file through the search paths. A missing or broken file logs an error and gives nothing.
    static std::optional<Image> load(const std::string& path);
    /// Decodes PNG bytes, quietly giving nothing for anything else. The result is RGBA only if the file has alpha.
    static std::optional<Image> decode(std::string_view bytes);
    /// What `decode` would give but the pixels, read from the header alone.
    static std::optional<Image> decodeHeader(std::string_view bytes);

    std::string encodePng() const;

    bool hasAlpha() const { return channels == 4; }
    std::uint8_t* pixel(int x, int y) { return pixels.data() + offset(x, y); }
    const std::uint8_t* pixel(int x, int y) const { return pixels.data() + offset(x, y); }
    Color colorAt(int x, int y) const;
    std::size_t offset(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * channels; }
};

}  // namespace engine
