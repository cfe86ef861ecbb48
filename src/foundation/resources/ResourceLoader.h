#pragma once

#include <map>
#include <memory>
#include <string>

#include "foundation/platform/LanguageType.h"

namespace tinyxml2 {
class XMLDocument;
}

namespace QmApp::Common {

/// One trans-unit of an XLF table.
struct ResourceEntrySchema {
    std::string id;
    std::string source;
    std::string target;
};

/// Turns keys into texts in the device's language, and sound ids into file names.
class ResourceLoader {
public:
    using Table = std::map<std::string, ResourceEntrySchema>;
    using Document = std::unique_ptr<tinyxml2::XMLDocument>;

    /// The first call loads the tables of the device's language.
    static ResourceLoader& getInstance();
    explicit ResourceLoader(const std::string& language);

    /// Fills the tables for a language name such as "fr".
    void load(const std::string& language);

    /// The text in the device's language, else in English, else "#" and the key. An empty key gives "".
    std::string getLocString(const std::string& key) const;
    /// The id's file within the audio folder; a swish for an id that is not known.
    std::string getAudio(const std::string& id) const;

    /// Replaces each tag "{qmres:key,argument,qmres:otherKey}" by the key's text, filled with the arguments.
    std::string locStringContainingResTags(std::string text) const;
    /// The text of one tag, given without its braces.
    std::string resolveResFormat(const std::string& tagBody) const;

    /// The name under which the language's tables are shipped; "en" for a language that has none.
    static std::string getLangNameFromType(LanguageType language);
    static bool isEnMarket();
    /// As `Utilities::format`, for "{0}" to "{2}" only.
    static std::string format(std::string text, const std::string& a0 = {}, const std::string& a1 = {},
                              const std::string& a2 = {});

    /// Adds the trans-units of the document's first group. False when the document did not parse.
    static bool generateResourceMapFromXlf(const tinyxml2::XMLDocument& document, Table& table);
    /// Each gives the first of the two files that parses.
    static Document loadResPath(const std::string& primary, const std::string& fallback);
    static Document loadLanguageDoc(const std::string& primary, const std::string& fallback);
    static Document loadAudioDoc(const std::string& primary, const std::string& fallback);
    static Document loadDoc(const std::string& primary, const std::string& fallback);

private:
    Table local_;
    Table english_;
    Table audio_;
};

namespace Utilities {

/// Short for `ResourceLoader::getInstance().getLocString(key)`.
std::string localized(const std::string& key);
/// The text of an id that starts "qm-resource-"; any other id is its own text.
std::string getLocalizedStringFromIdentifier(const std::string& id);

}  // namespace Utilities
}  // namespace QmApp::Common
