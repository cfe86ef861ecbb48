#include "foundation/resources/Fonts.h"

#include "foundation/platform/DeviceInfoBase.h"
#include "foundation/services/AppManager.h"
#include "foundation/util/Text.h"

namespace QmApp::Common::Fonts {
namespace {

struct FontSet {
    std::string text;
    std::string bold;
    std::string title;
};

FontSet systemFamily(const char* family) { return {family, family, family}; }

FontSet deviceFonts() {
    switch (Services::AppManager::device().getLangCode()) {
        case LanguageType::Chinese:
            return systemFamily("DengXian");
        case LanguageType::Korean:
            return systemFamily("Microsoft NeoGothic");
        case LanguageType::Japanese:
            return systemFamily("Yu Gothic");
        case LanguageType::Russian:
        case LanguageType::Hungarian:
        case LanguageType::Polish:
        case LanguageType::Turkish:
            // The title font lacks their letters.
            return {getENTextFont(), getENTextBoldFont(), getENTextBoldFont()};
        default:
            return {getENTextFont(), getENTextBoldFont(), getENTitleFont()};
    }
}

}  // namespace

std::string text() { return deviceFonts().text; }

std::string textBold() { return deviceFonts().bold; }

std::string title() { return deviceFonts().title; }

std::string textScript() { return Utilities::replaceFirst(text(), "segoeui.ttf", "segoesc_0.ttf"); }

std::string textBoldScript() { return Utilities::replaceFirst(textBold(), "segoeuib.ttf", "segoescb_0.ttf"); }

}  // namespace QmApp::Common::Fonts
