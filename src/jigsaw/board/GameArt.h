#pragma once

#include <string>

/// Where the game's images lie.
namespace QmApp::JigsawCommon::GameArt {

inline std::string decorative(const std::string& file) { return "StoryApps/Tessivo/chrome/decorative/" + file; }
inline std::string button(const std::string& file) { return "StoryApps/Tessivo/chrome/buttons/" + file; }
inline std::string flyoutBackground(const std::string& file) { return "StoryApps/Tessivo/backgrounds/flyouts/" + file; }
inline std::string scoreboard(const std::string& file) { return "StoryApps/Tessivo/scoreboard/" + file; }

/// The panel of both the introduction and the failure flyout.
inline std::string noticeBackground() { return flyoutBackground("introduction_flyout_background.png"); }

}  // namespace QmApp::JigsawCommon::GameArt
