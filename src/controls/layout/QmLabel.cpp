/*
 * Creates labels from a text and a font name. The ending of the name decides between a font file
 * and a system font, and createLabel applies that choice to both the font and the selector. The
 * functions for the single roles just look up their font name and pass it on without dimensions,
 * so a caller that needs a fixed text area has to set it on the label afterwards.
 */
#include "controls/layout/QmLabel.h"

#include "foundation/resources/Fonts.h"
#include "foundation/scenes/DomUtils.h"

namespace QmApp::Controls::QmLabel {

using engine::Label;
namespace Fonts = Common::Fonts;

// The comparison is case-sensitive: a name ending in ".TTF" counts as a system font.
bool providedFontIsACustomFont(const std::string& font) { return font.ends_with(".ttf"); }

engine::Font fontNamed(const std::string& font, float size) {
    return providedFontIsACustomFont(font) ? engine::Font::file(font, size) : engine::Font::system(font, size);
}

Label* createLabel(const std::string& text, const std::string& font, float size, engine::Size dimensions) {
    Label* label = Label::create(text, fontNamed(font, size), dimensions);
    // Uses the same test as fontNamed, so the selector matches the kind of font that the label
    // really got.
    if (!providedFontIsACustomFont(font)) Common::DomUtils::setSelector(label, "SystemFontLabel");
    return label;
}

Label* createTitleLabel(const std::string& text, float size) { return createLabel(text, Fonts::title(), size); }

Label* createTextLabel(const std::string& text, float size) { return createLabel(text, Fonts::text(), size); }

Label* createBoldTextLabel(const std::string& text, float size) { return createLabel(text, Fonts::textBold(), size); }

Label* createScriptTextLabel(const std::string& text, float size) {
    return createLabel(text, Fonts::textScript(), size);
}

Label* createScriptBoldTextLabel(const std::string& text, float size) {
    return createLabel(text, Fonts::textBoldScript(), size);
}

Label* createQuizTextLabel(const std::string& text, float size) {
    return createLabel(text, Fonts::getQuizTextFont(), size);
}

Label* createQuizTextBoldLabel(const std::string& text, float size) {
    return createLabel(text, Fonts::getQuizTextBoldFont(), size);
}

Label* createQuizTitleLabel(const std::string& text, float size) {
    return createLabel(text, Fonts::getQuizTitleFont(), size);
}

}  // namespace QmApp::Controls::QmLabel
