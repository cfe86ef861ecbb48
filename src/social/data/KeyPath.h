#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Value.h"

// A key path names a member of nested maps, outermost first: "a/b/c".

/// Reads by key path. A path that leads nowhere reads as the empty value, "", 0 or false.
namespace QmApp::Social::ValueGetter {

/// The one empty value that all such paths share.
extern const engine::Value NonConstNull;

const engine::Value& get(const engine::Value& root, std::string_view path);
const engine::Value& get(const engine::Value& root, const std::vector<std::string>& components);
bool getBool(const engine::Value& root, std::string_view path);
int getInt(const engine::Value& root, std::string_view path);
/// Reads the value's text, so numbers that were stored as text come back whole.
long getLong(const engine::Value& root, std::string_view path);
float getFloat(const engine::Value& root, std::string_view path);
double getDouble(const engine::Value& root, std::string_view path);
std::string getString(const engine::Value& root, std::string_view path);

}  // namespace QmApp::Social::ValueGetter

/// Writes by key path. Whatever is not a map on the way is replaced by one.
namespace QmApp::Social::ValueSetter {

void set(engine::Value& root, std::string_view path, engine::Value value);
void set(engine::Value& root, std::string_view path, int value);
void set(engine::Value& root, std::string_view path, bool value);
void set(engine::Value& root, std::string_view path, const char* value);
/// These three are stored as text.
void set(engine::Value& root, std::string_view path, long value);
void set(engine::Value& root, std::string_view path, float value);
void set(engine::Value& root, std::string_view path, double value);
void clear(engine::Value& root, std::string_view path);

}  // namespace QmApp::Social::ValueSetter

namespace QmApp::Social {

/// Whether an id from the network can stand as one component of a key path, of a file's path or of a URL's path, and
/// is whole text without control characters.
bool isUsableId(std::string_view id);

/// A value that is read and written by key path. It starts as an empty map.
class Properties {
public:
    const engine::Value& getValue() const { return value_; }
    const engine::Value& get(std::string_view path) const { return ValueGetter::get(value_, path); }
    bool hasProperty(std::string_view path) const { return !get(path).isNull(); }
    bool getBool(std::string_view path) const { return ValueGetter::getBool(value_, path); }
    int getInt(std::string_view path) const { return ValueGetter::getInt(value_, path); }
    long getLong(std::string_view path) const { return ValueGetter::getLong(value_, path); }
    float getFloat(std::string_view path) const { return ValueGetter::getFloat(value_, path); }
    double getDouble(std::string_view path) const { return ValueGetter::getDouble(value_, path); }
    std::string getString(std::string_view path) const { return ValueGetter::getString(value_, path); }

    template <class T>
    void set(std::string_view path, T value) {
        ValueSetter::set(value_, path, std::move(value));
    }
    void clear(std::string_view path) { ValueSetter::clear(value_, path); }

protected:
    Properties() = default;
    ~Properties() = default;

    engine::Value value_ = engine::ValueMap{};
};

}  // namespace QmApp::Social
