#include <tinyxml2.h>

#include <cstdio>

#include "controls/layout/QmLabel.h"
#include "engine/core/Utf8.h"
#include "engine/draw/FontLibrary.h"
#include "engine/draw/Text.h"
#include "foundation/resources/Fonts.h"
#include "foundation/resources/ResourceLoader.h"
#include "support/AppTest.h"

namespace {

using namespace QmApp;
using Common::ResourceLoader;

using LanguageFaces = support::AppTest;

/// Every text that a language ships, from the built tables.
ResourceLoader::Table shippedTexts(const std::string& language) {
    ResourceLoader::Table texts;
    for (const char* table : {"chrome", "Tessivo"}) {
        const std::string path = "language/" + language + "/resource_" + table + "_" + language + ".xlf";
        const ResourceLoader::Document document = ResourceLoader::loadLanguageDoc(path, path);
        EXPECT_TRUE(document && ResourceLoader::generateResourceMapFromXlf(*document, texts)) << path;
    }
    return texts;
}

// Each text, in the font of each role, is drawn whole by one face: its language's own, with every letter it uses.
TEST_F(LanguageFaces, EveryShippedTextIsDrawnWholeInItsLanguagesFace) {
    struct Case {
        std::string language, textFamily, titleFamily;
    };
    const Case cases[] = {
        {"en", "Nunito", "Lilita One"},
        {"fr", "Nunito", "Lilita One"},
        {"it", "Nunito", "Lilita One"},
        {"de", "Nunito", "Lilita One"},
        {"es", "Nunito", "Lilita One"},
        {"pt", "Nunito", "Lilita One"},
        {"ru", "Nunito", "Nunito"},
        {"hu", "Nunito", "Nunito"},
        {"pl", "Nunito", "Nunito"},
        {"tr", "Nunito", "Nunito"},
        {"ja", "M PLUS 2", "M PLUS 2"},
        {"ar", "KacstOne", "KacstOne"},
        {"zh", "Noto Sans CJK SC", "Noto Sans CJK SC"},
        {"ko", "NanumSquareRound", "NanumSquareRound"},
    };
    for (const Case& expected : cases) {
        inOwnProcess([&] {
            options.language = expected.language;
            boot();
            const ResourceLoader::Table texts = shippedTexts(expected.language);
            EXPECT_GT(texts.size(), 100u);
            const std::pair<std::string, const std::string&> roles[] = {
                {Common::Fonts::text(), expected.textFamily},
                {Common::Fonts::textBold(), expected.textFamily},
                {Common::Fonts::textScript(), expected.textFamily},
                {Common::Fonts::textBoldScript(), expected.textFamily},
                {Common::Fonts::title(), expected.titleFamily},
            };
            for (const auto& [font, family] : roles) {
                for (const auto& [key, entry] : texts) {
                    const std::u32string characters = engine::decodeUtf8(entry.target);
                    const engine::Face face =
                        engine::openFace(engine::fontFileFor(Controls::QmLabel::fontNamed(font, 20), characters), 20);
                    ASSERT_TRUE(face) << expected.language << " " << font;
                    EXPECT_EQ(TTF_FontFaceFamilyName(face.get()), family)
                        << expected.language << " " << font << " " << key;
                    for (const char32_t character : characters) {
                        char code[16];
                        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(character));
                        EXPECT_TRUE(character == U'\n' || TTF_GlyphIsProvided32(face.get(), character))
                            << expected.language << " " << font << " " << key << ": " << code;
                    }
                }
            }
        });
    }
}

// Players' names come in any script, and each part of one draws in a face that has it: none shows a box.
TEST_F(LanguageFaces, NamesInEveryScriptDrawWithoutABoxInEveryLanguage) {
    const std::string names[] = {
        "Léo 田中 محمد Ωμέγα",
        "Иван ☃ 사회",
        "محمد 田中 👾 Zoë",
        "さくら カタカナ 漢字",
        "דוד כהן",
        "देवनागरी नाम",
        "สมชาย ใจดี",
        "தமிழ் ಕನ್ನಡ",
        "👩🏽 ❤️ 🇭🇺 🇹🇷 👨‍👩‍👧‍👦 1️⃣",
        "Z̴̛͎a̸̢͈l̵̞̊g̷͚̿o̶̘͝ ṱ̶̍ë̸̬́x̷̰͒ẗ̵͎",
    };
    for (const char* language : {"en", "fr", "it", "de", "es", "pt", "ru", "hu", "pl", "tr", "ja", "ar", "zh", "ko"}) {
        inOwnProcess([&] {
            options.language = language;
            boot();
            for (const std::string& font : {Common::Fonts::text(), Common::Fonts::textBold(), Common::Fonts::title()}) {
                for (const std::string& name : names) {
                    const engine::TextStyle style{.font = Controls::QmLabel::fontNamed(font, 20),
                                                  .dimensions = {200, 0}};
                    const engine::TextLayout layout = engine::layOutText(name, style, 1);
                    EXPECT_EQ(engine::countMissingGlyphs(layout, style.font), 0u)
                        << language << " " << font << " " << name;
                }
            }
        });
    }
}

}  // namespace
