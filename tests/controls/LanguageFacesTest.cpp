/*
 * Checks that the texts a language ships can be drawn in that language's fonts, that the tables
 * hold a text for each key named in the source, and that names in mixed scripts draw without
 * missing glyphs. The two drawing tests run each language through inOwnProcess and set
 * options.language before boot(). The key test boots once, because it only looks into tables that
 * are loaded by path. A shipped text has to fit one face as a whole, whereas a name may be spread
 * over several.
 */
#include <tinyxml2.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "controls/layout/QmLabel.h"
#include "engine/core/Utf8.h"
#include "engine/draw/FontLibrary.h"
#include "engine/draw/Text.h"
#include "foundation/resources/Fonts.h"
#include "foundation/resources/ResourceLoader.h"
#include "support/AppTest.h"
#include "support/Paths.h"

namespace {

using namespace QmApp;
using Common::ResourceLoader;

using LanguageFaces = support::AppTest;

/// Every text that a language ships, from the built tables.
ResourceLoader::Table shippedTexts(const std::string& language) {
    ResourceLoader::Table texts;
    for (const char* table : {"chrome", "Tessivo"}) {
        // For "fr" and "chrome" this gives language/fr/resource_chrome_fr.xlf. Both tables are
        // read into the same map.
        const std::string path = "language/" + language + "/resource_" + table + "_" + language + ".xlf";
        const ResourceLoader::Document document = ResourceLoader::loadLanguageDoc(path, path);
        // A file that fails to load or parse is reported with its path, but the loop goes on, so a
        // caller may get back a short or empty table.
        EXPECT_TRUE(document && ResourceLoader::generateResourceMapFromXlf(*document, texts)) << path;
    }
    return texts;
}

// Each text, in the font of each role, is drawn whole by one face: its language's own, with every letter it uses.
TEST_F(LanguageFaces, EveryShippedTextIsDrawnWholeInItsLanguagesFace) {
    struct Case {
        std::string language, textFamily, titleFamily;
    };
    // Only the first six languages have a title family of their own. In the other rows one family
    // has to serve both titles and text.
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
            // With an empty table the loops below would pass without having checked anything.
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
                    // The file is chosen from all the characters of the text together, so one
                    // unusual letter may change the face for the whole text. The family check
                    // below brings that to light, and the glyph check shows which letter is
                    // absent.
                    const engine::Face face =
                        engine::openFace(engine::fontFileFor(Controls::QmLabel::fontNamed(font, 20), characters), 20);
                    // A failed assertion returns from the lambda, so a null face is not handed to
                    // the font calls below.
                    ASSERT_TRUE(face) << expected.language << " " << font;
                    EXPECT_EQ(TTF_FontFaceFamilyName(face.get()), family)
                        << expected.language << " " << font << " " << key;
                    for (const char32_t character : characters) {
                        char code[16];
                        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(character));
                        // A line break needs no glyph. Other characters are reported by code, é as
                        // U+00E9 for instance, since the letter itself may be hard to tell apart
                        // in a log.
                        EXPECT_TRUE(character == U'\n' || TTF_GlyphIsProvided32(face.get(), character))
                            << expected.language << " " << font << " " << key << ": " << code;
                    }
                }
            }
        });
    }
}

/// The keys that the code hands to the tables as they are written, without building them.
std::set<std::string> keysNamedInTheCode() {
    // Group 1 holds the key, so localized("message_cancel") yields message_cancel. A call that
    // passes a variable does not match, nor does a literal with a backslash in it.
    const std::regex call{R"re(\b(?:localized|getLocString)\(\s*"([^"\\]+)")re"};
    std::set<std::string> keys;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(support::sourceDirectory() + "/src")) {
        if (!entry.is_regular_file()) continue;
        std::stringstream code;
        // The whole file becomes one string, so a call whose argument stands on the next line is
        // found too. The iterators below point into text, which therefore has to be a named
        // variable that outlives the loop.
        code << std::ifstream(entry.path()).rdbuf();
        const std::string text = code.str();
        for (std::sregex_iterator found{text.begin(), text.end(), call}, end; found != end; ++found) {
            keys.insert((*found)[1]);
        }
    }
    return keys;
}

// A key without a text would show as "#" and the key; the tables of every language have each one the code names.
TEST_F(LanguageFaces, EveryKeyTheCodeNamesHasATextInEveryLanguage) {
    const std::set<std::string> keys = keysNamedInTheCode();
    // Guards against a search that finds next to nothing, for instance in a wrong directory, which
    // would let the test pass unearned.
    EXPECT_GT(keys.size(), 15u);
    boot();
    for (const char* language : {"en", "zh", "fr", "it", "de", "es", "ru", "ko", "ja", "hu", "pt", "ar", "pl", "tr"}) {
        const ResourceLoader::Table texts = shippedTexts(language);
        for (const std::string& key : keys) {
            const auto entry = texts.find(key);
            // An entry that exists with an empty target counts as missing, because it would leave
            // a blank on the screen.
            EXPECT_TRUE(entry != texts.end() && !entry->second.target.empty()) << language << " " << key;
        }
    }
}

// Players' names come in any script, and each part of one draws in a face that has it: none shows a box.
TEST_F(LanguageFaces, NamesInEveryScriptDrawWithoutABoxInEveryLanguage) {
    // Several rows mix scripts within one name, so no single script's face is enough for them.
    // Others hold emoji built from several code points, such as flags, skin tones and joined
    // families, or letters with stacked combining marks.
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
                    // The count covers the complete layout of the name, so one character without a
                    // glyph in any part of it is enough to fail.
                    EXPECT_EQ(engine::countMissingGlyphs(layout, style.font), 0u)
                        << language << " " << font << " " << name;
                }
            }
        });
    }
}

}  // namespace
