/*
 * Turns key paths such as "a/b/c" into walks through nested maps. The getters split the path and
 * descend one map per component, then convert what they find. The setters share one descent that
 * builds the maps it lacks, and clear looks before it descends so that it builds nothing.
 */
#include "social/data/KeyPath.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Utf8.h"
#include "foundation/util/Text.h"
#include "social/data/StringUtils.h"

using engine::Value;

namespace QmApp::Social {
namespace {

// An empty path gives one empty component, so it names the member "" and not the root itself.
std::vector<std::string> componentsOf(std::string_view path) { return StringUtils::split(path, "/"); }

}  // namespace

bool isUsableId(std::string_view id) {
    // The length is given because the literal holds a NUL, where a plain conversion would stop and
    // leave only the two slashes.
    constexpr std::string_view kForbidden("/\\\0", 3);
    // A control character or a replaced one was no part of any real id.
    const auto isControl = [](unsigned char byte) { return byte < 0x20 || byte == 0x7F; };
    return Common::Utilities::isUrlSegmentId(id) && id.find_first_of(kForbidden) == id.npos &&
           id.find("..") == id.npos && engine::isWholeUtf8(id) && std::ranges::none_of(id, isControl) &&
           id.find("\xEF\xBF\xBD") == id.npos;
}

namespace ValueGetter {

const Value NonConstNull;

const Value& get(const Value& root, std::string_view path) { return get(root, componentsOf(path)); }

// The result refers into `root` or to the shared `NonConstNull`, so it must not be kept across a
// change to `root`. With no components it is `root` itself.
const Value& get(const Value& root, const std::vector<std::string>& components) {
    const Value* current = &root;
    for (const auto& name : components) {
        const auto member = current->asMap().find(name);
        if (member == current->asMap().end()) return NonConstNull;
        current = &member->second;
    }
    return *current;
}

bool getBool(const Value& root, std::string_view path) { return get(root, path).asBool(); }
int getInt(const Value& root, std::string_view path) { return get(root, path).asInt(); }
// Text without leading digits gives 0, "12ab" gives 12, and a number out of range is clamped to
// the limits of long.
long getLong(const Value& root, std::string_view path) {
    return std::strtol(getString(root, path).c_str(), nullptr, 10);
}
float getFloat(const Value& root, std::string_view path) { return get(root, path).asFloat(); }
double getDouble(const Value& root, std::string_view path) { return get(root, path).asDouble(); }
std::string getString(const Value& root, std::string_view path) { return get(root, path).asString(); }

}  // namespace ValueGetter

namespace ValueSetter {
namespace {

// Creates members that are missing, so even before the caller assigns anything the whole path
// exists.
Value& reach(Value& root, const std::vector<std::string>& components) {
    Value* current = &root;
    for (const auto& name : components) current = &current->editMap()[name];
    return *current;
}

}  // namespace

void set(Value& root, std::string_view path, Value value) { reach(root, componentsOf(path)) = std::move(value); }
void set(Value& root, std::string_view path, int value) { set(root, path, Value(value)); }
void set(Value& root, std::string_view path, bool value) { set(root, path, Value(value)); }
void set(Value& root, std::string_view path, const char* value) { set(root, path, Value(value)); }
void set(Value& root, std::string_view path, long value) { set(root, path, StringUtils::toString(value)); }
void set(Value& root, std::string_view path, float value) { set(root, path, StringUtils::toString(value)); }
void set(Value& root, std::string_view path, double value) { set(root, path, StringUtils::toString(value)); }

void clear(Value& root, std::string_view path) {
    // Splitting gives at least one piece, so back() is valid; for "a" the parent is then empty and
    // means the root.
    auto parent = componentsOf(path);
    const std::string name = parent.back();
    parent.pop_back();
    // The read comes first because reach would turn whatever stands in the way into maps. Clearing
    // "a/b" while "a" holds text leaves that text alone.
    if (ValueGetter::get(root, parent).type() == Value::Type::Map) reach(root, parent).editMap().erase(name);
}

}  // namespace ValueSetter
}  // namespace QmApp::Social
