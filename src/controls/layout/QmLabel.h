#pragma once

#include <string>

#include "engine/scene/Label.h"

/// Makes every text node: white, anchored at its centre, its text aligned left and top.
namespace QmApp::Controls::QmLabel {

/// Whether the name is that of a font file (".ttf") rather than of a system font.
bool providedFontIsACustomFont(const std::string& font);
/// The engine's font for a name from `Common::Fonts`.
engine::Font fontNamed(const std::string& font, float size);

/// With dimensions, the text wraps inside them. A system-font label gets the selector "SystemFontLabel".
engine::Label* createLabel(const std::string& text, const std::string& font, float size, engine::Size dimensions = {});

/// Each in the font that `Common::Fonts` gives for that role.
engine::Label* createTitleLabel(const std::string& text, float size);
engine::Label* createTextLabel(const std::string& text, float size);
engine::Label* createBoldTextLabel(const std::string& text, float size);
engine::Label* createScriptTextLabel(const std::string& text, float size);
engine::Label* createScriptBoldTextLabel(const std::string& text, float size);
engine::Label* createQuizTextLabel(const std::string& text, float size);
engine::Label* createQuizTextBoldLabel(const std::string& text, float size);
engine::Label* createQuizTitleLabel(const std::string& text, float size);

}  // namespace QmApp::Controls::QmLabel
