/*
 * Turns calls that add members into JSON text through one of two rapidjson writers.
 * `writeDocument` opens the outer object, lets the callback add to it and closes it. Each add
 * method writes the name and then one value, an order that the writers rely on to place colons and
 * commas.
 */
#include "foundation/json/JsonWriter.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <cmath>

namespace QmApp::Services {

// Both writers append to the one buffer, which is declared first because they are built from it.
// Only the writer that `compact` selects is used.
struct JsonWriter::Output {
    template <class Write>
    void put(Write write) {
        // The writers are of different types, so `write` must be a generic lambda that compiles
        // for both.
        compact ? write(compactWriter) : write(prettyWriter);
    }

    bool compact;
    rapidjson::StringBuffer buffer{};
    rapidjson::Writer<rapidjson::StringBuffer> compactWriter{buffer};
    rapidjson::PrettyWriter<rapidjson::StringBuffer> prettyWriter{buffer};
};

std::string JsonWriter::writeDocument(bool compact, const std::function<void(JsonWriter&)>& writeMembers) {
    Output output{compact};
    // The writer refers to this local output, so a callback must not keep it for later use.
    JsonWriter json{output};
    json.writeObject([&] { writeMembers(json); });
    return {output.buffer.GetString(), output.buffer.GetSize()};
}

void JsonWriter::addString(std::string_view name, std::string_view value) {
    writeString(name);
    writeString(value);
}

void JsonWriter::addInt(std::string_view name, std::int64_t value) {
    writeString(name);
    output_.put([&](auto& writer) { writer.Int64(value); });
}

void JsonWriter::addBool(std::string_view name, bool value) {
    writeString(name);
    output_.put([&](auto& writer) { writer.Bool(value); });
}

void JsonWriter::addDouble(std::string_view name, double value) {
    writeString(name);
    // By default rapidjson refuses NaN and infinities, which would leave the name without a value.
    output_.put([&](auto& writer) { writer.Double(std::isfinite(value) ? value : 0); });
}

void JsonWriter::addObject(std::string_view name, const std::function<void()>& writeMembers) {
    writeString(name);
    writeObject(writeMembers);
}

void JsonWriter::addStrings(std::string_view name, const std::vector<std::string>& values) {
    addArray(name, [&] {
        for (const std::string& value : values) writeString(value);
    });
}

void JsonWriter::addPairs(std::string_view name, const std::map<std::string, std::string>& pairs) {
    addObjects(name, pairs, [this](const auto& pair) {
        addString("key", pair.first);
        addString("value", pair.second);
    });
}

void JsonWriter::addArray(std::string_view name, const std::function<void()>& writeElements) {
    writeString(name);
    output_.put([&](auto& writer) { writer.StartArray(); });
    writeElements();
    output_.put([&](auto& writer) { writer.EndArray(); });
}

void JsonWriter::writeObject(const std::function<void()>& writeMembers) {
    output_.put([&](auto& writer) { writer.StartObject(); });
    writeMembers();
    output_.put([&](auto& writer) { writer.EndObject(); });
}

void JsonWriter::writeString(std::string_view text) {
    output_.put([&](auto& writer) {
        // An empty view may hold a null pointer, which rapidjson does not accept even with length
        // 0.
        writer.String(text.empty() ? "" : text.data(), static_cast<rapidjson::SizeType>(text.size()));
    });
}

}  // namespace QmApp::Services
