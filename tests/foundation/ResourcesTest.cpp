/*
 * Checks how texts, sounds and fonts are chosen for a language, and how the music and sound
 * switches act on playback. The text tests write small language tables into a temporary asset
 * folder, point the engine at it and then build a loader of their own. The language test boots the
 * app once per language, and the sound tests read what the silent audio backend recorded.
 */
#include "engine/audio/Audio.h"
#include "engine/storage/Files.h"
#include "foundation/resources/AudioManager.h"
#include "foundation/resources/Fonts.h"
#include "foundation/resources/ResourceLoader.h"
#include "support/AppTest.h"

namespace {

using namespace QmApp::Common;
using engine::Audio;
using QmApp::Services::AudioManager;

class Texts : public support::BootedAppTest {
protected:
    // Each key sits in a different mix of tables, so the text that comes back tells which table
    // answered.
    Texts() {
        writeTable("language/en/resource_chrome_en.xlf",
                   {{"shared", "chrome"}, {"english", "English"}, {"blank", "filled"}, {"greet", "{1}, {0}!"}});
        writeTable("language/en/resource_Tessivo_en.xlf", {{"shared", "product"}});
        writeTable("language/fr/resource_chrome_fr.xlf", {{"blank", ""}, {"french", "Français"}});
        // This table cannot be parsed, and lookups must still reach the tables after it.
        assets.write("language/fr/resource_Tessivo_fr.xlf", "<xliff><broken");
        writeTable("audioxlf/audio_Tessivo_en.xlf", {{"click", "product/click"}, {"tune", "product/tune"}});
        writeTable("audioxlf/audio_chrome_en.xlf", {{"click", "chrome/click"}});
    }

    void writeTable(const std::string& path, const std::map<std::string, std::string>& targets) {
        std::string units;
        for (const auto& [id, target] : targets) {
            units += "<trans-unit id='" + id + "'><source>s</source><target>" + target + "</target></trans-unit>";
        }
        // The second group holds a unit without a target, so every table written here knows the id
        // "late" but has no text for it.
        assets.write(path, "<xliff><file><body><group>" + units +
                               "</group><group><trans-unit id='late'/></group></body></file></xliff>");
    }

    // The asset root has to be switched before the loader is built, or it would look for its
    // tables elsewhere.
    ResourceLoader loaded(const std::string& language) {
        engine::Files::get().setAssetRoot(assets.path());
        return ResourceLoader{language};
    }

    support::TemporaryDirectory assets;
};

TEST_F(Texts, FallBackToEnglishAndThenToTheKey) {
    const ResourceLoader french = loaded("fr");
    // An empty French target counts as found, so "blank" does not fall back to the English
    // "filled". The product table beats the chrome one for "shared", and a key without text comes
    // back with a # in front.
    const std::pair<const char*, const char*> cases[] = {
        {"french", "Français"}, {"english", "English"}, {"blank", ""},
        {"shared", "product"},  {"late", "#late"},      {"", ""},
    };
    for (const auto& [key, text] : cases) EXPECT_EQ(french.getLocString(key), text);
    // Sounds rank the tables the other way round from texts: chrome wins over product. An unknown
    // id still yields a playable default file.
    EXPECT_EQ(french.getAudio("click"), "chrome/click.mp3");
    EXPECT_EQ(french.getAudio("tune"), "product/tune.mp3");
    EXPECT_EQ(french.getAudio("unknown"), "common/chrome/effects/effect_swish.mp3");
}

TEST_F(Texts, TagsAreExpandedInPlace) {
    // The inner tag is expanded as an argument: Ann fills {0} and "English" fills {1} of "{1},
    // {0}!". A tag that is never closed stays as written.
    EXPECT_EQ(loaded("en").locStringContainingResTags("<{qmres:greet,Ann,qmres:english}|{qmres:shared}|{qmres:open"),
              "<English, Ann!|product|{qmres:open");
}

using Languages = support::AppTest;

TEST_F(Languages, ChooseTheTablesAndTheFonts) {
    struct Case {
        std::string language, tables, title, script;
    };
    const Case cases[] = {
        {"fr", "fr", "fonts/showg.ttf", "fonts/segoesc_0.ttf"},
        {"nl", "en", "fonts/showg.ttf", "fonts/segoesc_0.ttf"},
        {"tr", "tr", "fonts/segoeuib.ttf", "fonts/segoesc_0.ttf"},
        {"hu", "hu", "fonts/segoeuib.ttf", "fonts/segoesc_0.ttf"},
        {"pl", "pl", "fonts/segoeuib.ttf", "fonts/segoesc_0.ttf"},
        {"pt", "pt", "fonts/showg.ttf", "fonts/segoesc_0.ttf"},
        {"ar", "ar", "fonts/showg.ttf", "fonts/segoesc_0.ttf"},
        {"ja", "ja", "Yu Gothic", "Yu Gothic"},
        {"zh", "zh", "DengXian", "DengXian"},
        {"ko", "ko", "Microsoft NeoGothic", "Microsoft NeoGothic"},
    };
    for (const Case& expected : cases) {
        inOwnProcess([&] {
            // The language must be set before the boot that reads it, and a process of its own
            // keeps one boot from affecting the next.
            options.language = expected.language;
            boot();
            EXPECT_EQ(ResourceLoader::getLangNameFromType(languageOfCode(expected.language)), expected.tables);
            EXPECT_EQ(Utilities::localized("text_login"), ResourceLoader{expected.tables}.getLocString("text_login"));
            EXPECT_EQ(Fonts::title(), expected.title);
            EXPECT_EQ(Fonts::textScript(), expected.script);
        });
    }
}

using Sound = support::BootedAppTest;

TEST_F(Sound, MusicStartedWhileOffWaitsForTheSwitch) {
    auto& audio = AudioManager::getInstance();
    audio.toggleMusic();
    audio.playBackgroundMusicFromId("swoosh", 0.8f);
    // This reference follows the live record, so the checks after the second toggle see the new
    // state.
    const auto& music = Audio::get().silent().music();
    EXPECT_THAT(music.name, testing::StartsWith("audio_mid/"));
    EXPECT_TRUE(music.paused && music.loop);
    EXPECT_EQ(Audio::get().musicVolume(), 0);

    audio.toggleMusic();
    EXPECT_FALSE(music.paused);
    // The expected volume is 0.3, not the 0.8 passed along with the id.
    EXPECT_FLOAT_EQ(Audio::get().musicVolume(), 0.3f);
}

TEST_F(Sound, EffectsAreSilentWhileOffAndCutAQuestionShort) {
    auto& audio = AudioManager::getInstance();
    const auto& effects = Audio::get().silent().effects();
    const std::string file = ResourceLoader::getInstance().getAudio("button_pressed");
    audio.playAudioFromId("");
    EXPECT_TRUE(effects.empty());

    audio.playQuestionEffect(file);
    unsigned id = 0;
    audio.playEffect(file, id);
    EXPECT_EQ(effects.back().id, id);
    EXPECT_FALSE(effects.front().stopped);

    audio.toggleSound(false);
    audio.resumeAllAudio();
    audio.playAudioFromId("button_pressed");
    // An effect started while sound is off is still recorded as the third one; silence comes from
    // the volume of 0. The question effect stays stopped even after resuming.
    EXPECT_EQ(effects.size(), 3u);
    EXPECT_TRUE(effects.front().stopped);
    EXPECT_EQ(Audio::get().effectsVolume(), 0);
}

}  // namespace
