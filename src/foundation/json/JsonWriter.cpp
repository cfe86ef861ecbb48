#include "foundation/json/JsonWriter.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <cmath>

namespace QmApp::Services {

struct JsonWriter::Output {
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer{buffer};
};

std::string JsonWriter::write(const std::function<void(JsonWriter&)>& writeMembers) {
    Output output;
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
    output_.writer.Int64(value);
}

void JsonWriter::addBool(std::string_view name, bool value) {
    writeString(name);
    output_.writer.Bool(value);
}

void JsonWriter::addDouble(std::string_view name, double value) {
    writeString(name);
    output_.writer.Double(std::isfinite(value) ? value : 0);
}

void JsonWriter::addObject(std::string_view name, const std::function<void()>& writeMembers) {
    writeString(name);
    writeObject(writeMembers);
}

void JsonWriter::addPairs(std::string_view name, const std::map<std::string, std::string>& pairs) {
    addObjects(name, pairs, [this](const auto& pair) {
        addString("key", pair.first);
        addString("value", pair.second);
    });
}

void JsonWriter::addArray(std::string_view name, const std::function<void()>& writeElements) {
    writeString(name);
    output_.writer.StartArray();
    writeElements();
    output_.writer.EndArray();
}

void JsonWriter::writeObject(const std::function<void()>& writeMembers) {
    output_.writer.StartObject();
    writeMembers();
    output_.writer.EndObject();
}

void JsonWriter::writeString(std::string_view text) {
    output_.writer.String(text.empty() ? "" : text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

}  // namespace QmApp::Services
