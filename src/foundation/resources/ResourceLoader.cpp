#include "foundation/resources/ResourceLoader.h"

#include <tinyxml2.h>

#include "engine/core/Forever.h"
#include "foundation/config/ConfigurationBase.h"
#include "foundation/platform/DeviceInfoBase.h"
#include "foundation/services/AppManager.h"
#include "foundation/util/AppProfiler.h"
#include "foundation/util/Text.h"
#include "foundation/util/Xlf.h"

namespace QmApp::Common {
namespace {

using Services::AppManager;

constexpr char kEnglish[] = "en";
constexpr char kUnknownSound[] = "common/chrome/effects/effect_swish.mp3";
constexpr std::string_view kIdentifierPrefix = "qm-resource-";
constexpr char kTagStart[] = "{qmres:";
constexpr char kKeyPrefix[] = "qmres:";

ResourceLoader::Table readTables(const std::vector<std::string>& patterns, const std::string& language,
                                 ResourceLoader::Table table = {}) {
    for (const std::string& pattern : patterns) {
        const auto document = Utilities::loadResPath(Utilities::format(pattern, language, language),
                                                     Utilities::format(pattern, kEnglish, kEnglish));
        ResourceLoader::generateResourceMapFromXlf(*document, table);
    }
    return table;
}

std::string fillPlaceholders(std::string text, const std::vector<std::string>& arguments) {
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        text = Utilities::replaceFirst(std::move(text), "{" + std::to_string(index) + "}", arguments[index]);
    }
    return text;
}

}  // namespace

ResourceLoader& ResourceLoader::getInstance() {
    static engine::Forever<ResourceLoader> instance{getLangNameFromType(AppManager::device().getLangCode())};
    return *instance;
}

ResourceLoader::ResourceLoader(const std::string& language) { load(language); }

void ResourceLoader::load(const std::string& language) {
    const ProfiledScope profiled{"ResourceLoader::load"};
    const ConfigurationBase& config = AppManager::config();
    english_ = readTables(config.getLanguageUriList(), kEnglish);
    local_ = language == kEnglish ? Table{} : readTables(config.getLanguageUriList(), language);
    audio_ = readTables(config.getAudioUriList(), language, std::move(audio_));
}

std::string ResourceLoader::getLocString(const std::string& key) const {
    if (key.empty()) return {};
    for (const Table* table : {&local_, &english_}) {
        if (const auto found = table->find(key); found != table->end()) return found->second.target;
    }
    return "#" + key;
}

std::string ResourceLoader::getAudio(const std::string& id) const {
    const auto found = audio_.find(id);
    return found == audio_.end() ? kUnknownSound : found->second.target + ".mp3";
}

std::string ResourceLoader::locStringContainingResTags(std::string text) const {
    auto start = text.find(kTagStart);
    while (start != std::string::npos) {
        const auto end = text.find('}', start);
        if (end == std::string::npos) break;
        const std::string resolved = resolveResFormat(text.substr(start + 1, end - start - 1));
        text.replace(start, end - start + 1, resolved);
        start = text.find(kTagStart, start + resolved.size());
    }
    return text;
}

std::string ResourceLoader::resolveResFormat(const std::string& tagBody) const {
    std::vector<std::string> tokens = Utilities::convertStringToListString(tagBody, ",");
    if (tokens.empty()) return {};
    for (std::string& token : tokens) {
        if (Utilities::contains(token, kKeyPrefix))
            token = getLocString(Utilities::replaceFirst(token, kKeyPrefix, ""));
    }
    return fillPlaceholders(tokens.front(), {tokens.begin() + 1, tokens.end()});
}

std::string ResourceLoader::getLangNameFromType(LanguageType language) {
    const bool hasTables = language != LanguageType::Dutch && language != LanguageType::Norwegian;
    return hasTables ? codeOfLanguage(language) : kEnglish;
}

bool ResourceLoader::isEnMarket() { return AppManager::device().getLangCode() == LanguageType::English; }

std::string ResourceLoader::format(std::string text, const std::string& a0, const std::string& a1,
                                   const std::string& a2) {
    return fillPlaceholders(std::move(text), {a0, a1, a2});
}

bool ResourceLoader::generateResourceMapFromXlf(const tinyxml2::XMLDocument& document, Table& table) {
    const ProfiledScope profiled{"ResourceLoader::generateResourceMapFromXlf"};
    if (document.Error()) return false;
    const auto* group = XlfUtils::findElement(&document, {"xliff", "file", "body", "group"});
    for (const auto* unit : XlfUtils::getChildren(group, "trans-unit")) {
        const std::string id = XlfUtils::getAttribute(unit, "id");
        table[id] = {id, XlfUtils::getXlfNodeStringValue(unit, "source"),
                     XlfUtils::getXlfNodeStringValue(unit, "target")};
    }
    return true;
}

ResourceLoader::Document ResourceLoader::loadResPath(const std::string& primary, const std::string& fallback) {
    return Utilities::loadResPath(primary, fallback);
}

ResourceLoader::Document ResourceLoader::loadLanguageDoc(const std::string& primary, const std::string& fallback) {
    return loadResPath(primary, fallback);
}

ResourceLoader::Document ResourceLoader::loadAudioDoc(const std::string& primary, const std::string& fallback) {
    return loadResPath(primary, fallback);
}

ResourceLoader::Document ResourceLoader::loadDoc(const std::string& primary, const std::string& fallback) {
    return loadResPath(primary, fallback);
}

std::string Utilities::localized(const std::string& key) { return ResourceLoader::getInstance().getLocString(key); }

std::string Utilities::getLocalizedStringFromIdentifier(const std::string& id) {
    return contains(id, kIdentifierPrefix) ? localized(id.substr(kIdentifierPrefix.size())) : id;
}

}  // namespace QmApp::Common
