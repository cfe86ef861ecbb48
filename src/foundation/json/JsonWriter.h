#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace QmApp::Services {

/// Writes the members of a JSON object in the order given, indented by four spaces a level.
///
///     JsonWriter::write([&](JsonWriter& json) {
///         json.addString("name", name);
///         json.addObjects("levels", levels, [&](const Level& level) { json.addInt("stars", level.stars); });
///     });
class JsonWriter {
public:
    /// The text of the object whose members `writeMembers` adds.
    static std::string write(const std::function<void(JsonWriter&)>& writeMembers) {
        return writeDocument(false, writeMembers);
    }
    /// The same without spaces or line breaks.
    static std::string writeCompact(const std::function<void(JsonWriter&)>& writeMembers) {
        return writeDocument(true, writeMembers);
    }

    void addString(std::string_view name, std::string_view value);
    void addInt(std::string_view name, std::int64_t value);
    void addBool(std::string_view name, bool value);
    /// A value that is not finite is written as 0.
    void addDouble(std::string_view name, double value);
    void addStrings(std::string_view name, const std::vector<std::string>& values);
    void addObject(std::string_view name, const std::function<void()>& writeMembers);

    /// An array with one object for each item, whose members `writeMembers(item)` adds.
    template <class Items, class WriteMembers>
    void addObjects(std::string_view name, const Items& items, WriteMembers writeMembers) {
        addArray(name, [&] {
            for (const auto& item : items) writeObject([&] { writeMembers(item); });
        });
    }

    /// An array of {"key": ..., "value": ...} objects in key order.
    void addPairs(std::string_view name, const std::map<std::string, std::string>& pairs);

private:
    struct Output;

    static std::string writeDocument(bool compact, const std::function<void(JsonWriter&)>& writeMembers);

    explicit JsonWriter(Output& output) : output_(output) {}
    void addArray(std::string_view name, const std::function<void()>& writeElements);
    void writeObject(const std::function<void()>& writeMembers);
    void writeString(std::string_view text);

    Output& output_;
};

}  // namespace QmApp::Services
