/*
 * Chooses font files and opens their faces, so that text of mixed scripts and emoji can be drawn.
 * `fontFileFor` picks one main file for a whole text, `needsOtherFaces` tells whether some
 * characters call for another, and `faceRunsOf` cuts the text into runs of one file each. Coverage
 * is tested on faces that `openFace` opens at a small probe size. Font matches, choices for
 * clusters and open faces are kept in maps local to their functions; where an answer depends on
 * the application's language, the language is part of the key.
 */
#include "engine/draw/FontLibrary.h"

#include <fontconfig/fontconfig.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

#include "engine/app/Application.h"
#include "engine/core/Forever.h"
#include "engine/core/Log.h"
#include "engine/core/TextBreaks.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr size_t kMostFaces = 96;
// SDL_ttf takes whole sizes, so a quarter of the usual 72 dots an inch gives sizes in quarter pixels.
constexpr int kStepsAPixel = 4;
constexpr unsigned kDotsAnInch = 72 / kStepsAPixel;
constexpr float kProbeSize = 16;
constexpr char32_t kFirstBeyondAscii = 0x80;
constexpr size_t kMostClusters = 4096;
/// The colour emoji face's line is this many times its size, and its glyphs fill the size.
constexpr float kPictureLineInSizes = 1.17f;

/// Second choice after the family asked for, and the first for the letters that a font lacks: a round or friendly face
/// that has the script of the language and a bold weight to go with the bundled fonts.
const char* familyOfLanguage(const std::string& language) {
    static constexpr std::pair<std::string_view, const char*> kFamilies[] = {
        {"ar", "KacstOne"},
        {"ko", "NanumSquareRound"},
        {"zh", "Noto Sans CJK SC"},
    };
    for (const auto& [code, family] : kFamilies) {
        if (code == language) return family;
    }
    // It has Japanese, and the Latin and Cyrillic letters of the other languages.
    return "M PLUS 2";
}

// The deleter is a type built from the function itself, so the handle stores no function pointer,
// and early returns still free whatever was created.
template <class T, void (*destroy)(T*)>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(destroy), destroy>>;

const FcChar8* fcText(const std::string& text) { return reinterpret_cast<const FcChar8*>(text.c_str()); }

// Asks fontconfig for the installed font nearest to the request. The nearest may still lack
// `needed`, so a caller that depends on the character has to test the file. An empty path means
// that fontconfig could not be set up or found no match.
FontFile matchSystemFont(const std::string& family, const std::string& language, char32_t needed) {
    // Each call loads the configuration and the font list anew, which is slow; the callers
    // therefore keep the answers.
    const Owned<FcConfig, FcConfigDestroy> config{FcInitLoadConfigAndFonts()};
    const Owned<FcPattern, FcPatternDestroy> wanted{FcPatternCreate()};
    const Owned<FcCharSet, FcCharSetDestroy> characters{FcCharSetCreate()};
    if (!config || !wanted || !characters) return {};

    FcCharSetAddChar(characters.get(), needed);
    FcPatternAddCharSet(wanted.get(), FC_CHARSET, characters.get());
    // Families added earlier are preferred, so the one asked for comes before the one for the
    // language.
    FcPatternAddString(wanted.get(), FC_FAMILY, fcText(family));
    FcPatternAddString(wanted.get(), FC_FAMILY, fcText(familyOfLanguage(language)));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
    FcPatternAddString(wanted.get(), FC_LANG, fcText(language));
    FcPatternAddBool(wanted.get(), FC_OUTLINE, FcTrue);
    // Both substitutions have to come before the match, which expects a pattern completed by the
    // configuration's rules and the defaults.
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result;
    const Owned<FcPattern, FcPatternDestroy> match{FcFontMatch(config.get(), wanted.get(), &result)};
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return {};
    // A font collection holds several faces in one file; if the match names no index, the first is
    // used.
    int index = 0;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    return {reinterpret_cast<const char*>(file), index};
}

const FontFile& systemFontFile(const std::string& family, char32_t needed = U'a') {
    // Neighbouring characters belong to one script, so one answer serves a block of them.
    constexpr int kBlockBits = 8;
    static Forever<std::map<std::tuple<std::string, std::string, char32_t>, FontFile>> files;
    // U+0410 >> 8 is 4, so U+0400 to U+04FF share the answer found for whichever of them came
    // first. Map entries do not move when others are added, so the returned references stay good.
    const auto [entry, isNew] = files->try_emplace({family, Application::language(), needed >> kBlockBits});
    if (isNew) entry->second = matchSystemFont(family, Application::language(), needed);
    return entry->second;
}

const FontFile& assetFontFile(const std::string& name) {
    static Forever<std::map<std::string, FontFile>> files;
    const auto [entry, isNew] = files->try_emplace(name);
    if (isNew) {
        entry->second = {Files::get().fullPath(name)};
        // Opening the face proves the file once per name. After a failure the system font is
        // stored under that name, so the error is logged a single time.
        if (!openFace(entry->second, kProbeSize)) {
            logError("The font \"%s\" is missing or broken", name.c_str());
            entry->second = systemFontFile("sans-serif");
        }
    }
    return entry->second;
}

// Collects the characters beyond ASCII that the file lacks, repeats included, so that the size of
// the result can be compared between files. A file that does not open lacks them all.
std::u32string lackedBy(const FontFile& file, std::u32string_view text) {
    std::u32string lacked;
    for (const char32_t character : text) {
        if (character < kFirstBeyondAscii) continue;
        const Face face = openFace(file, kProbeSize);
        if (!face || !TTF_GlyphIsProvided32(face.get(), character)) lacked += character;
    }
    return lacked;
}

// A digit is no emoji part by itself: '1' counts as an emoji only when U+FE0F or U+20E3 shares its
// cluster.
bool isEmojiPart(char32_t character) {
    constexpr char32_t kEmojiStyle = 0xFE0F, kKeycap = 0x20E3, kFirstFlagLetter = 0x1F1E6, kLastFlagLetter = 0x1F1FF;
    return character == kEmojiStyle || character == kKeycap ||
           (character >= kFirstFlagLetter && character <= kLastFlagLetter) ||
           u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_EMOJI_PRESENTATION) ||
           u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_EMOJI_MODIFIER);
}

/// A character that a reader sees as one draws as an emoji picture unless it asks for the plain form.
bool isEmoji(std::u32string_view cluster) {
    constexpr char32_t kTextStyle = 0xFE0E;
    return cluster.find(kTextStyle) == cluster.npos && std::ranges::any_of(cluster, isEmojiPart);
}

// A cluster is drawn from one face, so all its visible characters must be there. Joiners and
// variation selectors are invisible and may be missing.
bool provides(const FontFile& file, std::u32string_view cluster) {
    const Face face = openFace(file, kProbeSize);
    if (!face) return false;
    return std::ranges::all_of(cluster, [&](char32_t character) {
        return isInvisible(character) || TTF_GlyphIsProvided32(face.get(), character);
    });
}

const FontFile& emojiFontFile() { return systemFontFile("Noto Color Emoji", U'\U0001F600'); }

/// Any face on the machine that has the character.
FontFile machineFontFile(char32_t character) {
    // This answer serves a block of 256 characters, so its file may lack this very one. Fontconfig
    // is then asked about the single character, and that result is kept per character.
    const FontFile& nearby = systemFontFile(familyOfLanguage(Application::language()), character);
    if (provides(nearby, std::u32string(1, character))) return nearby;
    static Forever<std::map<std::pair<std::string, char32_t>, FontFile>> files;
    const auto [entry, isNew] = files->try_emplace({Application::language(), character});
    if (isNew) entry->second = matchSystemFont("sans-serif", Application::language(), character);
    return entry->second;
}

// Tries `main` for plain text and the colour face for emoji, then the font asked for, the families
// of the languages and last any face on the machine. If none has the whole cluster, it stays with
// `main`.
FontFile faceForCluster(const Font& font, const FontFile& main, std::u32string_view cluster) {
    const bool emoji = isEmoji(cluster);
    if (!emoji && provides(main, cluster)) return main;
    if (emoji && provides(emojiFontFile(), cluster)) return emojiFontFile();
    std::vector<FontFile> candidates{font.source == Font::Source::File ? assetFontFile(font.name)
                                                                       : systemFontFile(font.name)};
    // "ja" has no entry in the table of families and so stands for the default one.
    for (const char* language : {"zh", "ko", "ar", "ja"})
        candidates.push_back(systemFontFile(familyOfLanguage(language)));
    const auto visible = std::ranges::find_if_not(cluster, isInvisible);
    if (visible != cluster.end()) candidates.push_back(machineFontFile(*visible));
    for (const FontFile& candidate : candidates) {
        if (!candidate.path.empty() && provides(candidate, cluster)) return candidate;
    }
    return main;
}

bool isSpaceOrStop(std::u32string_view cluster) {
    UErrorCode status = U_ZERO_ERROR;
    // Spaces, digits and common punctuation have the script Common in Unicode, so they can go with
    // the text of any script. Only the cluster's first character is asked.
    return !isEmoji(cluster) && uscript_getScript(static_cast<UChar32>(cluster.front()), &status) == USCRIPT_COMMON;
}

}  // namespace

bool isInvisible(char32_t character) {
    return u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

bool needsOtherFaces(const FontFile& main, std::u32string_view text) {
    // A stand-in for another script may lack even the English letters.
    const Face face = openFace(main, kProbeSize);
    return std::ranges::any_of(text, [&](char32_t character) {
        // ASCII is tested here, unlike in `lackedBy`; a line feed needs no glyph.
        if (character < kFirstBeyondAscii) return character != U'\n' && !TTF_GlyphIsProvided32(face.get(), character);
        // An emoji part calls for other faces even if `main` has a plain glyph for it, since emoji
        // go to the colour face first.
        return isEmojiPart(character) || (!isInvisible(character) && !TTF_GlyphIsProvided32(face.get(), character));
    });
}

std::vector<FaceRun> faceRunsOf(const Font& font, const FontFile& main, std::u32string_view text) {
    // Each cluster's face is looked up once: lines are measured many times as they are broken.
    static Forever<std::map<std::tuple<std::string, FontFile, Font::Source, std::string, std::u32string>, FontFile>>
        chosen;
    const std::vector<size_t> bounds = graphemeBounds(text);
    std::vector<FaceRun> runs;
    for (size_t index = 0; index + 1 < bounds.size(); ++index) {
        const std::u32string_view cluster = text.substr(bounds[index], bounds[index + 1] - bounds[index]);
        // The map is emptied before the insertion, because clearing it afterwards would leave
        // `entry` dangling.
        if (chosen->size() >= kMostClusters) chosen->clear();
        // The key holds all that the choice depends on, including the language, which
        // `machineFontFile` reads for itself.
        const auto [entry, isNew] =
            chosen->try_emplace({Application::language(), main, font.source, font.name, std::u32string(cluster)});
        if (isNew) entry->second = faceForCluster(font, main, cluster);
        const FontFile& file = entry->second;
        // Not into an emoji, though: the colour face has digits of its own, which it draws as pictures.
        const bool joinsBefore = !runs.empty() && runs.back().file != emojiFontFile() && isSpaceOrStop(cluster) &&
                                 provides(runs.back().file, cluster);
        // Spaces and stops stay with the run before them where its face has them. With a Latin
        // `main`, two Hangul syllables with a space between them make one run of three characters
        // instead of three runs.
        if (!runs.empty() && (runs.back().file == file || joinsBefore)) {
            runs.back().length += cluster.size();
        } else {
            runs.push_back({bounds[index], cluster.size(), file});
        }
    }
    return runs;
}

// Tells a face of fixed-size pictures from one that scales: its line is equally high at 16 and at
// 64 pixels. The result is the factor that brings the pictures to `pixelSize`; a fixed line of 117
// at 50 pixels gives 50 * 1.17 / 117 = 0.5. Zero means that the face scales by itself or did not
// open.
float pictureScale(const FontFile& file, float pixelSize) {
    static Forever<std::map<FontFile, float>> lineHeights;
    const auto [entry, isNew] = lineHeights->try_emplace(file);
    if (isNew) {
        const Face small = openFace(file, kProbeSize);
        const Face large = openFace(file, 4 * kProbeSize);
        const bool fixed = small && large && TTF_FontHeight(small.get()) == TTF_FontHeight(large.get());
        entry->second = fixed ? static_cast<float>(TTF_FontHeight(small.get())) : 0;
    }
    return entry->second > 0 ? pixelSize * kPictureLineInSizes / entry->second : 0;
}

FontFile fontFileFor(const Font& font, std::u32string_view text) {
    const FontFile& own = font.source == Font::Source::File ? assetFontFile(font.name) : systemFontFile(font.name);
    const std::u32string lacked = lackedBy(own, text);
    if (lacked.empty()) return own;
    const FontFile& standIn = systemFontFile(familyOfLanguage(Application::language()), lacked.front());
    // A face of pictures draws only emoji, which go to it one by one.
    const bool better = lackedBy(standIn, text).size() < lacked.size() && pictureScale(standIn, kProbeSize) == 0;
    return better ? standIn : own;
}

// Returns a shared face for this file, size and outline, or null if SDL_ttf does not start or the
// file does not open.
Face openFace(const FontFile& file, float pixelSize, int outlinePixels) {
    static Forever<std::map<std::tuple<FontFile, int, int>, Face>> faces;
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;

    // Sizes are rounded to quarter pixels, with one pixel as the least. 16 pixels make 64 steps,
    // and 64 * 18 / 72 is 16 again; 12.1 makes 48 steps and shares the face of 12.
    const int steps = std::max<int>(std::lround(pixelSize * kStepsAPixel), kStepsAPixel);
    const std::tuple key{file, steps, outlinePixels};
    if (const auto found = faces->find(key); found != faces->end()) return found->second;

    Face face;
    if (TTF_Font* opened = TTF_OpenFontIndexDPI(file.path.c_str(), steps, file.index, kDotsAnInch, kDotsAnInch)) {
        face = Face{opened, TTF_CloseFont};
        TTF_SetFontHinting(opened, TTF_HINTING_LIGHT);
        TTF_SetFontOutline(opened, outlinePixels);
    }
    // Emptying the map drops just its own hold, so faces still held elsewhere stay open. A failed
    // opening is stored as null too and is not tried again until the map is emptied.
    if (faces->size() >= kMostFaces) faces->clear();
    return faces->emplace(key, face).first->second;
}

}  // namespace engine
