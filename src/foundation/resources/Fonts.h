#pragma once

#include <string>

/// Font names by role. A name ending in ".ttf" is a file in the assets; any other is a system font family.
namespace QmApp::Common::Fonts {

/// These follow the device's language.
std::string text();
std::string textBold();
std::string title();
std::string textScript();
std::string textBoldScript();

/// These are the same in every language.
inline std::string getENTextFont() { return "fonts/segoeui.ttf"; }
inline std::string getENTextBoldFont() { return "fonts/segoeuib.ttf"; }
inline std::string getENTitleFont() { return "fonts/showg.ttf"; }
inline std::string getQuizTitleFont() { return getENTextFont(); }
inline std::string getQuizTextFont() { return getENTextFont(); }
inline std::string getQuizTextBoldFont() { return getENTextBoldFont(); }

/// The size of the flyouts' body text, and so the smallest for a notice that the player must read.
inline constexpr float kBodyTextSize = 12;

}  // namespace QmApp::Common::Fonts
