#include "engine/draw/FontLibrary.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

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
// Second choice after the family asked for: it has Japanese, and its bold weight suits the bundled fonts.
constexpr char kPreferredFamily[] = "M PLUS 2";

template <class T, void (*destroy)(T*)>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(destroy), destroy>>;

const FcChar8* fcText(const std::string& text) { return reinterpret_cast<const FcChar8*>(text.c_str()); }

std::string matchSystemFont(const std::string& family, const std::string& language, char32_t needed) {
    const Owned<FcConfig, FcConfigDestroy> config{FcInitLoadConfigAndFonts()};
    const Owned<FcPattern, FcPatternDestroy> wanted{FcPatternCreate()};
    const Owned<FcCharSet, FcCharSetDestroy> characters{FcCharSetCreate()};
    if (!config || !wanted || !characters) return {};

    FcCharSetAddChar(characters.get(), needed);
    FcPatternAddCharSet(wanted.get(), FC_CHARSET, characters.get());
    FcPatternAddString(wanted.get(), FC_FAMILY, fcText(family));
    FcPatternAddString(wanted.get(), FC_FAMILY, fcText(kPreferredFamily));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
    FcPatternAddString(wanted.get(), FC_LANG, fcText(language));
    FcPatternAddBool(wanted.get(), FC_OUTLINE, FcTrue);
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result;
    const Owned<FcPattern, FcPatternDestroy> match{FcFontMatch(config.get(), wanted.get(), &result)};
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return {};
    return reinterpret_cast<const char*>(file);
}

const std::string& systemFontFile(const std::string& family, char32_t needed = U'a') {
    // Neighbouring characters belong to one script, so one answer serves a block of them.
    constexpr int kBlockBits = 8;
    static Forever<std::map<std::tuple<std::string, std::string, char32_t>, std::string>> files;
    const auto [entry, isNew] = files->try_emplace({family, Application::language(), needed >> kBlockBits});
    if (isNew) entry->second = matchSystemFont(family, Application::language(), needed);
    return entry->second;
}

const std::string& assetFontFile(const std::string& name) {
    static Forever<std::map<std::string, std::string>> files;
    const auto [entry, isNew] = files->try_emplace(name);
    if (isNew) {
        entry->second = Files::get().fullPath(name);
        if (!openFace(entry->second, kProbeSize)) {
            logError("The font \"%s\" is missing or broken", name.c_str());
            entry->second = systemFontFile("sans-serif");
        }
    }
    return entry->second;
}

std::u32string lackedBy(const std::string& file, std::u32string_view text) {
    std::u32string lacked;
    for (const char32_t character : text) {
        if (character < kFirstBeyondAscii) continue;
        const Face face = openFace(file, kProbeSize);
        if (!face || !TTF_GlyphIsProvided32(face.get(), character)) lacked += character;
    }
    return lacked;
}

}  // namespace

std::string fontFileFor(const Font& font, std::u32string_view text) {
    const std::string& own = font.source == Font::Source::File ? assetFontFile(font.name) : systemFontFile(font.name);
    const std::u32string lacked = lackedBy(own, text);
    if (lacked.empty()) return own;
    const std::string& standIn = systemFontFile("sans-serif", lacked.front());
    return lackedBy(standIn, text).size() < lacked.size() ? standIn : own;
}

Face openFace(const std::string& file, float pixelSize, int outlinePixels) {
    static Forever<std::map<std::tuple<std::string, int, int>, Face>> faces;
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;

    const int steps = std::max<int>(std::lround(pixelSize * kStepsAPixel), kStepsAPixel);
    const std::tuple key{file, steps, outlinePixels};
    if (const auto found = faces->find(key); found != faces->end()) return found->second;

    Face face;
    if (TTF_Font* opened = TTF_OpenFontDPI(file.c_str(), steps, kDotsAnInch, kDotsAnInch)) {
        face = Face{opened, TTF_CloseFont};
        TTF_SetFontHinting(opened, TTF_HINTING_LIGHT);
        TTF_SetFontOutline(opened, outlinePixels);
    }
    if (faces->size() >= kMostFaces) faces->clear();
    return faces->emplace(key, face).first->second;
}

}  // namespace engine
