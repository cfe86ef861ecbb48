#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace QmApp::Services {

/// The JSON reader: a parsed document, or a view of one value inside it.
///
/// Copies and views are cheap values that keep the document alive. Nothing fails: a member that is absent or of
/// another type, or an index out of range, reads as the default, "" or an empty dictionary.
class CSJsonDictionary {
public:
    /// A dictionary without members.
    CSJsonDictionary() = default;

    /// Parses the text. On false (malformed or absurdly nested text) the dictionary is left without members.
    bool initWithDescription(std::string_view text);
    /// Parses what a service answered. Each string and member name that is not whole UTF-8 without NUL is read as a
    /// web server reads such text (see `engine::wholeUtf8`), so that what is kept of it here is what the server keeps.
    bool initWithAnswer(std::string_view text);
    /// The objects that read whole within a text that does not, the outer ones of those first: what a damaged text
    /// still holds.
    static std::vector<CSJsonDictionary> objectsWithin(std::string_view text);
    /// An object of the members that still read, one by one, in the damaged text of an object: a name and a value
    /// next to each other, the first of each name. A damaged byte then costs only the member that it falls in.
    static CSJsonDictionary looseMembers(std::string_view text);
    /// The text of a string value that may be damaged, after `at` and its spaces: from after its opening quote, or the
    /// byte in its place, to the quote that only spaces part from the closing brace of its object. The escapes that
    /// still read are taken back.
    static std::string looseStringAfter(std::string_view text, std::size_t at);

    /// Whether the text, or the viewed value, is an object.
    bool isObject() const;
    bool hasMember(std::string_view name) const;
    int getItemIntValue(std::string_view name, int defaultValue = 0) const;
    std::int64_t getItemInt64Value(std::string_view name, std::int64_t defaultValue = 0) const;
    /// The default stands in for an absent member only: any value but the literal `true` reads as false.
    bool getItemBoolvalue(std::string_view name, bool defaultValue = false) const;
    /// Integers convert.
    double getItemDoubleValue(std::string_view name, double defaultValue = 0) const;
    std::string getItemStringValue(std::string_view name) const;
    CSJsonDictionary getSubDictionary(std::string_view name) const;

    bool hasArray(std::string_view name) const;
    bool hasString(std::string_view name) const;
    /// An integer that `getItemIntValue` reads as it is.
    bool hasInt(std::string_view name) const;
    bool hasBool(std::string_view name) const;
    bool hasNumber(std::string_view name) const;
    int getArrayItemCount(std::string_view name) const;
    std::string getSubStringFromArray(std::string_view name, int index) const;
    CSJsonDictionary getSubItemFromArray(std::string_view name, int index) const;
    /// Every element of an array member, for range loops.
    std::vector<CSJsonDictionary> getSubItems(std::string_view name) const;
    std::vector<std::string> getSubStrings(std::string_view name) const;
    /// An array member of {"key": ..., "value": ...} objects, as a map.
    std::map<std::string, std::string> getPairs(std::string_view name) const;

    /// Always empty.
    std::string getString() const { return {}; }
    /// The viewed value as JSON text, compact or indented; "" when there is none.
    std::string getDescription(bool indented = false) const;

    /// One compact object with string members, in key order.
    static std::string serilizeMapToJsonString(const std::map<std::string, std::string>& map);
    /// The string members of the object in the text.
    static std::map<std::string, std::string> deserilizeJsonStringPropertiesToMap(std::string_view text);
    /// The first element of the array member `key`, pretty-printed; "" when there is none.
    static std::string getFirstResultJsonFromArrayJson(std::string_view text, std::string_view key);

private:
    bool parse(std::string_view text, bool wholeText);
    CSJsonDictionary viewOf(const void* value) const;

    /// Points at the viewed value and owns its document. Untyped, to keep the parser out of this header.
    std::shared_ptr<const void> value_;
};

}  // namespace QmApp::Services
