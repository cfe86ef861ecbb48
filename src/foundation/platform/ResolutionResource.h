#pragma once

#include <string_view>

#include "engine/core/Geometry.h"

namespace QmApp::Common {

/// One set of images: the screen size in pixels that it was drawn for, and its folder in the assets.
struct ResolutionResource {
    engine::Size size;
    std::string_view directory;
};

inline constexpr ResolutionResource kSmallResource{{960, 540}, "iphone"};
inline constexpr ResolutionResource kMediumResource{{1366, 768}, "ipad"};
inline constexpr ResolutionResource kLargeResource{{1980, 1080}, "ipadhd"};

/// The folders that sounds may be shipped in.
namespace AudioResourceDir {
inline constexpr char kLow[] = "audio_low";
inline constexpr char kMid[] = "audio_mid";
inline constexpr char kHigh[] = "audio_high";
inline constexpr char kWavLow[] = "audiowav_low";
inline constexpr char kWavMid[] = "audiowav_mid";
inline constexpr char kWavHigh[] = "audiowav_high";
}  // namespace AudioResourceDir

}  // namespace QmApp::Common
