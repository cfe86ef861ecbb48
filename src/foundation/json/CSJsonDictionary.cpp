/*
 * Reads JSON with RapidJSON into a document that is shared and never changed afterwards, and hands
 * out views of the values within it. Each view shares ownership of the whole document, so it may
 * outlive the object it came from. Lookups lead through a few helpers that accept a missing or
 * wrongly typed value, so chained calls end in defaults instead of failing. Besides the strict
 * parser there are lenient readers, which salvage objects, members or a string from damaged text.
 */
#include "foundation/json/CSJsonDictionary.h"

#include <rapidjson/document.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <algorithm>
#include <charconv>

#include "engine/core/Utf8.h"
#include "foundation/json/JsonLimits.h"

namespace QmApp::Services {
namespace {

using rapidjson::Value;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The explicit length keeps text whole that has a NUL character in it.
std::string_view textOf(const Value& value) { return {value.GetString(), value.GetStringLength()}; }

std::string stringOf(const Value* value) {
    return value && value->IsString() ? std::string{textOf(*value)} : std::string{};
}

// The cast holds because every pointer stored in `value_` is that of a RapidJSON value; keep to
// this when setting it.
const Value* objectOf(const std::shared_ptr<const void>& viewed) {
    const auto* value = static_cast<const Value*>(viewed.get());
    return value && value->IsObject() ? value : nullptr;
}

// The search runs in document order and the first of equal names wins: "a" in `{"a":1,"a":2}`
// gives 1.
const Value* memberOf(const std::shared_ptr<const void>& viewed, std::string_view name) {
    const Value* object = objectOf(viewed);
    if (!object) return nullptr;
    for (const auto& member : object->GetObject()) {
        if (textOf(member.name) == name) return &member.value;
    }
    return nullptr;
}

int sizeOf(const Value* array) { return array && array->IsArray() ? static_cast<int>(array->Size()) : 0; }

const Value* elementOf(const Value* array, int index) {
    // RapidJSON itself checks an index only by assertion, so the range is tested first. An array
    // that is missing or of another type has size 0 and thus no valid index.
    return index >= 0 && index < sizeOf(array) ? &(*array)[static_cast<rapidjson::SizeType>(index)] : nullptr;
}

// Mends the strings of the whole tree, member names included, by calling itself for every element
// and member.
void makeTextWhole(Value& value, rapidjson::Document::AllocatorType& allocator) {
    const auto mend = [&](Value& text) {
        if (engine::isWholeUtf8(textOf(text))) return;
        const std::string whole = engine::wholeUtf8(textOf(text));
        // Passing the allocator makes RapidJSON copy the bytes into the document; without it the
        // value would point into the local string.
        text.SetString(whole.data(), static_cast<rapidjson::SizeType>(whole.size()), allocator);
    };
    if (value.IsString()) mend(value);
    if (value.IsArray()) {
        for (Value& element : value.GetArray()) makeTextWhole(element, allocator);
    }
    if (value.IsObject()) {
        for (auto& member : value.GetObject()) {
            mend(member.name);
            makeTextWhole(member.value, allocator);
        }
    }
}

// Gives the size of the text when only space is left, so a caller has to check before it reads
// there.
std::size_t skipSpace(std::string_view text, std::size_t at) {
    while (at < text.size() && std::string_view{" \t\r\n"}.find(text[at]) != std::string_view::npos) ++at;
    return at;
}

template <class Writer>
std::string write(const Value* value) {
    rapidjson::StringBuffer buffer;
    Writer writer{buffer};
    if (!value || !value->Accept(writer)) return {};
    return {buffer.GetString(), buffer.GetSize()};
}

}  // namespace

bool CSJsonDictionary::initWithDescription(std::string_view text) { return parse(text, false); }

bool CSJsonDictionary::initWithAnswer(std::string_view text) { return parse(text, true); }

bool CSJsonDictionary::parse(std::string_view text, bool wholeText) {
    // A failed parse leaves this object empty. Views taken earlier keep the old document alive and
    // are not affected.
    value_.reset();
    if (text.empty() || !isWithinJsonLimits(text)) return false;
    // A whole byte-order mark, as editors write one, is let through; the parser's own check would let any of its
    // three bytes through on its own, so the text reaches it as a plain stream.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    rapidjson::MemoryStream stream(text.data(), text.size());
    auto document = std::make_shared<rapidjson::Document>();
    // The default flags demand a single JSON value, so anything but space after it is an error,
    // unlike in the readers below that stop when a value is done.
    if (document->ParseStream<rapidjson::kParseDefaultFlags, rapidjson::UTF8<>>(stream).HasParseError()) return false;
    if (wholeText) makeTextWhole(*document, document->GetAllocator());
    // The pointer is turned into one to a plain value before its type is erased, so the cast in
    // `objectOf` gets back what was stored. The document is still what will be destroyed.
    value_ = std::shared_ptr<const Value>{std::move(document)};
    return true;
}

// Collects the outermost objects that can be read, whatever stands between them. In
// `x{"a":1}y{"b":2}` the first starts at 1 and takes 7 characters, so the search moves to its
// closing brace at 7 and next finds the brace at 9.
std::vector<CSJsonDictionary> CSJsonDictionary::objectsWithin(std::string_view text) {
    std::vector<CSJsonDictionary> objects;
    if (!isWithinJsonLimits(text)) return objects;
    for (std::size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1)) {
        rapidjson::MemoryStream stream(text.data() + at, text.size() - at);
        auto document = std::make_shared<rapidjson::Document>();
        document->ParseStream<rapidjson::kParseStopWhenDoneFlag, rapidjson::UTF8<>>(stream);
        // After a failure the search goes on at the very next brace, so an intact object within a
        // broken one is still found: `{bad {"a":1}` yields `{"a":1}`.
        if (document->HasParseError() || !document->IsObject()) continue;
        CSJsonDictionary object;
        object.value_ = std::shared_ptr<const Value>{std::move(document)};
        objects.push_back(std::move(object));
        // What lies within an object that reads is in it already.
        at += stream.Tell() - 1;
    }
    return objects;
}

// Gathers every readable name and value pair into one flat object, which is empty but still an
// object if there are none. From `{"a":{"b":1` it gets `{"b":1}`, since the value of "a" breaks
// off and the search then goes on inside it.
CSJsonDictionary CSJsonDictionary::looseMembers(std::string_view text) {
    auto document = std::make_shared<rapidjson::Document>();
    document->SetObject();
    // One value at a time: a string for a name, then anything for its value.
    const auto valueAt = [&](std::size_t at, Value& value) -> std::size_t {
        rapidjson::MemoryStream stream(text.data() + at, text.size() - at);
        // Sharing the allocator lets the value move into the result without a copy, as its memory
        // belongs to the outer document and outlasts this one.
        rapidjson::Document one(&document->GetAllocator());
        one.ParseStream<rapidjson::kParseStopWhenDoneFlag, rapidjson::UTF8<>>(stream);
        // Zero can stand for failure because a value that reads takes up at least one character.
        if (one.HasParseError()) return 0;
        value = std::move(static_cast<Value&>(one));
        return stream.Tell();
    };
    if (isWithinJsonLimits(text)) {
        for (std::size_t at = text.find('"'); at != std::string_view::npos; at = text.find('"', at + 1)) {
            Value name;
            const std::size_t nameLength = valueAt(at, name);
            // Each quote is tried as an opening one, even if it closes a string. In `"a" "b":1`
            // the quote at 2 reads as the string `" "` with no colon after it, and the search
            // recovers at 4, where "b" begins.
            if (!nameLength || !name.IsString()) continue;
            std::size_t next = skipSpace(text, at + nameLength);
            if (next >= text.size() || text[next] != ':') continue;
            next = skipSpace(text, next + 1);
            Value value;
            const std::size_t valueLength = next < text.size() ? valueAt(next, value) : 0;
            if (!valueLength) continue;
            // The first of equal names is kept, as in lookups.
            if (!document->HasMember(name)) document->AddMember(name, value, document->GetAllocator());
            // Moves to the last character of the value, so that the loop goes on behind it and
            // names within the value are not taken for members of their own.
            at = next + valueLength - 1;
        }
    }
    CSJsonDictionary object;
    object.value_ = std::shared_ptr<const Value>{std::move(document)};
    return object;
}

// Reads a string whose inner quotes may lack their backslashes, up to a quote that a closing brace
// follows or else to the end of the text. From `"say "hi" now"}` it gets `say "hi" now`.
std::string CSJsonDictionary::looseStringAfter(std::string_view text, std::size_t at) {
    // Whatever stands where the opening quote goes is that quote, damaged.
    at = skipSpace(text, at) + 1;
    std::string bytes;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        // If only space follows the quote, the index is held at the last character, which is then
        // no brace, so such a quote is kept as text.
        if (c == '"' && text[std::min(skipSpace(text, at + 1), text.size() - 1)] == '}') break;
        if (c != '\\' || at + 1 == text.size()) {
            bytes += c;
            continue;
        }
        const char escaped = text[at + 1];
        if (const auto plain = std::string_view{"\"\\/bfnrt"}.find(escaped); plain != std::string_view::npos) {
            // Both lists have the same order: "n" is at 5 in the first, and 5 in the second is the
            // line feed.
            bytes += "\"\\/\b\f\n\r\t"[plain];
            ++at;
            continue;
        }
        unsigned code = 0;
        const auto hex = escaped == 'u' ? text.substr(at + 2, 4) : std::string_view{};
        // All four characters must be hex digits, so the conversion has to end exactly behind
        // them. Halves of surrogate pairs are left out, as no single one is a character that UTF-8
        // can encode.
        if (hex.size() == 4 && std::from_chars(hex.data(), hex.data() + 4, code, 16).ptr == hex.data() + 4 &&
            (code < 0xD800 || code > 0xDFFF)) {
            bytes += engine::encodeUtf8(std::u32string(1, static_cast<char32_t>(code)));
            at += 5;
            continue;
        }
        // The backslash of any other escape stays in the text, and the next round treats what
        // follows as ordinary characters.
        bytes += c;
    }
    return bytes;
}

bool CSJsonDictionary::isObject() const { return objectOf(value_) != nullptr; }

bool CSJsonDictionary::hasMember(std::string_view name) const { return memberOf(value_, name) != nullptr; }

int CSJsonDictionary::getItemIntValue(std::string_view name, int defaultValue) const {
    const Value* member = memberOf(value_, name);
    // Numbers with a fraction part or beyond 32 bits give the default: neither 2.0 nor 3000000000
    // counts as an int, though `getItemInt64Value` reads the latter.
    return member && member->IsInt() ? member->GetInt() : defaultValue;
}

std::int64_t CSJsonDictionary::getItemInt64Value(std::string_view name, std::int64_t defaultValue) const {
    const Value* member = memberOf(value_, name);
    return member && member->IsInt64() ? member->GetInt64() : defaultValue;
}

bool CSJsonDictionary::getItemBoolvalue(std::string_view name, bool defaultValue) const {
    const Value* member = memberOf(value_, name);
    // The default is only for a missing member. One of another type, such as 1 or "true", gives
    // false even if the default is true.
    return member ? member->IsTrue() : defaultValue;
}

double CSJsonDictionary::getItemDoubleValue(std::string_view name, double defaultValue) const {
    const Value* member = memberOf(value_, name);
    return member && member->IsNumber() ? member->GetDouble() : defaultValue;
}

std::string CSJsonDictionary::getItemStringValue(std::string_view name) const {
    return stringOf(memberOf(value_, name));
}

CSJsonDictionary CSJsonDictionary::getSubDictionary(std::string_view name) const {
    // A missing member gives an empty view, on which further lookups find nothing and return their
    // defaults.
    return viewOf(memberOf(value_, name));
}

bool CSJsonDictionary::hasArray(std::string_view name) const {
    const Value* member = memberOf(value_, name);
    return member && member->IsArray();
}

bool CSJsonDictionary::hasString(std::string_view name) const {
    const Value* member = memberOf(value_, name);
    return member && member->IsString();
}

bool CSJsonDictionary::hasInt(std::string_view name) const {
    const Value* member = memberOf(value_, name);
    return member && member->IsInt();
}

bool CSJsonDictionary::hasBool(std::string_view name) const {
    const Value* member = memberOf(value_, name);
    return member && member->IsBool();
}

bool CSJsonDictionary::hasNumber(std::string_view name) const {
    const Value* member = memberOf(value_, name);
    return member && member->IsNumber();
}

int CSJsonDictionary::getArrayItemCount(std::string_view name) const { return sizeOf(memberOf(value_, name)); }

std::string CSJsonDictionary::getSubStringFromArray(std::string_view name, int index) const {
    return stringOf(elementOf(memberOf(value_, name), index));
}

CSJsonDictionary CSJsonDictionary::getSubItemFromArray(std::string_view name, int index) const {
    return viewOf(elementOf(memberOf(value_, name), index));
}

std::vector<CSJsonDictionary> CSJsonDictionary::getSubItems(std::string_view name) const {
    const Value* array = memberOf(value_, name);
    std::vector<CSJsonDictionary> items;
    // Elements of any type get a view, so positions match those in the array; `getSubStrings`
    // likewise puts "" for an element that is no string.
    for (int index = 0; index < sizeOf(array); ++index) items.push_back(viewOf(elementOf(array, index)));
    return items;
}

std::vector<std::string> CSJsonDictionary::getSubStrings(std::string_view name) const {
    const Value* array = memberOf(value_, name);
    std::vector<std::string> strings;
    for (int index = 0; index < sizeOf(array); ++index) strings.push_back(stringOf(elementOf(array, index)));
    return strings;
}

std::map<std::string, std::string> CSJsonDictionary::getPairs(std::string_view name) const {
    std::map<std::string, std::string> pairs;
    for (const CSJsonDictionary& pair : getSubItems(name)) {
        // Of equal keys the last one wins, and an element without a string "key" goes under "".
        pairs[pair.getItemStringValue("key")] = pair.getItemStringValue("value");
    }
    return pairs;
}

std::string CSJsonDictionary::serilizeMapToJsonString(const std::map<std::string, std::string>& map) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer{buffer};
    writer.StartObject();
    // The writer escapes names and values where needed, and the members come out in the sorted
    // order of the map.
    for (const auto& [key, value] : map) {
        writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
        writer.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
    }
    writer.EndObject();
    return {buffer.GetString(), buffer.GetSize()};
}

std::map<std::string, std::string> CSJsonDictionary::deserilizeJsonStringPropertiesToMap(std::string_view text) {
    CSJsonDictionary root;
    root.initWithDescription(text);
    std::map<std::string, std::string> map;
    if (const Value* object = objectOf(root.value_)) {
        for (const auto& member : object->GetObject()) {
            // Members that are not strings are skipped. Of equal names the last string wins,
            // unlike in `memberOf`. Text that does not parse gives an empty map.
            if (member.value.IsString()) map[stringOf(&member.name)] = textOf(member.value);
        }
    }
    return map;
}

std::string CSJsonDictionary::getFirstResultJsonFromArrayJson(std::string_view text, std::string_view key) {
    CSJsonDictionary root;
    root.initWithDescription(text);
    // Gives "" if the text does not parse, the member is no array or the array is empty.
    return root.getSubItemFromArray(key, 0).getDescription(true);
}

std::string CSJsonDictionary::getDescription(bool indented) const {
    const auto* value = static_cast<const Value*>(value_.get());
    return indented ? write<rapidjson::PrettyWriter<rapidjson::StringBuffer>>(value)
                    : write<rapidjson::Writer<rapidjson::StringBuffer>>(value);
}

CSJsonDictionary CSJsonDictionary::viewOf(const void* value) const {
    CSJsonDictionary view;
    // This form of shared pointer owns the whole document but points at the inner value. A null
    // value therefore makes a view that reads as empty.
    view.value_ = {value_, value};
    return view;
}

}  // namespace QmApp::Services
