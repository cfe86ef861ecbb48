#pragma once

#include <cstdint>

namespace engine {

/// Eight bits a channel, not premultiplied. A node's tint ignores the alpha; its opacity is separate.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color withAlpha(int alpha) const { return {r, g, b, static_cast<std::uint8_t>(alpha)}; }
    bool operator==(const Color&) const = default;
};

inline constexpr int kOpaque = 255;

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kGrey{166, 166, 166};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kYellow{255, 255, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

}  // namespace engine
