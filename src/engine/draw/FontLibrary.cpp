#include "engine/draw/FontLibrary.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

#include "engine/app/Application.h"
#include "engine/core/Forever.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr size_t kMostFaces = 96;
// SDL_ttf takes whole sizes, so a quarter of the usual 72 dots an inch gives sizes in quarter pixels.
constexpr int kStepsAPixel = 4;
constexpr unsigned kDotsAnInch = 72 / kStepsAPixel;
constexpr float kProbeSize = 16;
constexpr char32_t kFirstBeyondAscii = 0x80;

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

template <class T, void (*destroy)(T*)>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(destroy), destroy>>;

const FcChar8* fcText(const std::string& text) { return reinterpret_cast<const FcChar8*>(text.c_str()); }

FontFile matchSystemFont(const std::string& family, const std::string& language, char32_t needed) {
    const Owned<FcConfig, FcConfigDestroy> config{FcInitLoadConfigAndFonts()};
    const Owned<FcPattern, FcPatternDestroy> wanted{FcPatternCreate()};
    const Owned<FcCharSet, FcCharSetDestroy> characters{FcCharSetCreate()};
    if (!config || !wanted || !characters) return {};

    FcCharSetAddChar(characters.get(), needed);
    FcPatternAddCharSet(wanted.get(), FC_CHARSET, characters.get());
    FcPatternAddString(wanted.get(), FC_FAMILY, fcText(family));
    FcPatternAddString(wanted.get(), FC_FAMILY, fcText(familyOfLanguage(language)));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
    FcPatternAddString(wanted.get(), FC_LANG, fcText(language));
    FcPatternAddBool(wanted.get(), FC_OUTLINE, FcTrue);
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result;
    const Owned<FcPattern, FcPatternDestroy> match{FcFontMatch(config.get(), wanted.get(), &result)};
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return {};
    int index = 0;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    return {reinterpret_cast<const char*>(file), index};
}

const FontFile& systemFontFile(const std::string& family, char32_t needed = U'a') {
    // Neighbouring characters belong to one script, so one answer serves a block of them.
    constexpr int kBlockBits = 8;
    static Forever<std::map<std::tuple<std::string, std::string, char32_t>, FontFile>> files;
    const auto [entry, isNew] = files->try_emplace({family, Application::language(), needed >> kBlockBits});
    if (isNew) entry->second = matchSystemFont(family, Application::language(), needed);
    return entry->second;
}

const FontFile& assetFontFile(const std::string& name) {
    static Forever<std::map<std::string, FontFile>> files;
    const auto [entry, isNew] = files->try_emplace(name);
    if (isNew) {
        entry->second = {Files::get().fullPath(name)};
        if (!openFace(entry->second, kProbeSize)) {
            logError("The font \"%s\" is missing or broken", name.c_str());
            entry->second = systemFontFile("sans-serif");
        }
    }
    return entry->second;
}

std::u32string lackedBy(const FontFile& file, std::u32string_view text) {
    std::u32string lacked;
    for (const char32_t character : text) {
        if (character < kFirstBeyondAscii) continue;
        const Face face = openFace(file, kProbeSize);
        if (!face || !TTF_GlyphIsProvided32(face.get(), character)) lacked += character;
    }
    return lacked;
}

}  // namespace

FontFile fontFileFor(const Font& font, std::u32string_view text) {
    const FontFile& own = font.source == Font::Source::File ? assetFontFile(font.name) : systemFontFile(font.name);
    const std::u32string lacked = lackedBy(own, text);
    if (lacked.empty()) return own;
    const FontFile& standIn = systemFontFile(familyOfLanguage(Application::language()), lacked.front());
    return lackedBy(standIn, text).size() < lacked.size() ? standIn : own;
}

Face openFace(const FontFile& file, float pixelSize, int outlinePixels) {
    static Forever<std::map<std::tuple<FontFile, int, int>, Face>> faces;
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;

    const int steps = std::max<int>(std::lround(pixelSize * kStepsAPixel), kStepsAPixel);
    const std::tuple key{file, steps, outlinePixels};
    if (const auto found = faces->find(key); found != faces->end()) return found->second;

    Face face;
    if (TTF_Font* opened = TTF_OpenFontIndexDPI(file.path.c_str(), steps, file.index, kDotsAnInch, kDotsAnInch)) {
        face = Face{opened, TTF_CloseFont};
        TTF_SetFontHinting(opened, TTF_HINTING_LIGHT);
        TTF_SetFontOutline(opened, outlinePixels);
    }
    if (faces->size() >= kMostFaces) faces->clear();
    return faces->emplace(key, face).first->second;
}

}  // namespace engine
