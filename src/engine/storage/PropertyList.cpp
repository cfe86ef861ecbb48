/*
 * Converts between XML property lists and Value trees through libplist. Reading parses the text
 * into nodes and copies them out, with fromNode and fromDictionary calling each other for nested
 * containers; writing builds nodes with toNode and prints them. A round trip can change types: an
 * integer-keyed map comes back keyed by text.
 */
#include "engine/storage/PropertyList.h"

#include <plist/plist.h>

#include <cstdlib>
#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

/// Far beyond any real document; a damaged file must not exhaust the stack.
constexpr int kDeepestNesting = 128;

using Document = std::unique_ptr<void, decltype(&plist_free)>;
template <class T>
using Allocated = std::unique_ptr<T, decltype(&std::free)>;

// Turns a getter that writes through a pointer into one that returns its result. The value starts
// at zero, so a getter that writes nothing yields 0 or null.
template <class T>
T scalar(plist_t node, void (*getter)(plist_t, T*)) {
    T value{};
    getter(node, &value);
    return value;
}

Value fromNode(plist_t node, int depth);

ValueMap fromDictionary(plist_t node, int depth) {
    ValueMap map;
    const Allocated<void> cursor{scalar(node, plist_dict_new_iter), std::free};
    while (true) {
        char* name = nullptr;
        plist_t item = nullptr;
        plist_dict_next_item(node, cursor.get(), &name, &item);
        // The library allocates each key for the caller to free, while the item still belongs to
        // the dictionary.
        const Allocated<char> ownedName{name, std::free};
        if (!item || !name) return map;
        map[name] = fromNode(item, depth + 1);
    }
}

Value fromNode(plist_t node, int depth) {
    // The root has depth 0, so nodes at depth 128 are still converted; a deeper one becomes an
    // empty value.
    if (depth > kDeepestNesting) return {};
    switch (plist_get_node_type(node)) {
        case PLIST_BOOLEAN:
            return scalar(node, plist_get_bool_val) != 0;
        case PLIST_UINT: {
            // Negative numbers pass through the unsigned getter as two's complement, and the cast
            // restores them. What does not fit an int is kept as text: 3000000000 becomes
            // "3000000000".
            const auto number = static_cast<std::int64_t>(scalar(node, plist_get_uint_val));
            return std::in_range<int>(number) ? Value(static_cast<int>(number)) : Value(std::to_string(number));
        }
        case PLIST_REAL:
            return scalar(node, plist_get_real_val);
        case PLIST_STRING:
            return plist_get_string_ptr(node, nullptr);
        case PLIST_ARRAY: {
            ValueVector items;
            for (std::uint32_t i = 0; i < plist_array_get_size(node); ++i) {
                items.push_back(fromNode(plist_array_get_item(node, i), depth + 1));
            }
            return items;
        }
        case PLIST_DICT:
            return fromDictionary(node, depth);
        default:
            return {};
    }
}

/// Null for the empty value.
plist_t toNode(const Value& value) {
    switch (value.type()) {
        case Value::Type::None:
            return nullptr;
        case Value::Type::Byte:
        case Value::Type::Integer:
            return plist_new_uint(static_cast<std::int64_t>(value.asInt()));
        case Value::Type::Float:
        case Value::Type::Double:
            return plist_new_real(value.asDouble());
        case Value::Type::Boolean:
            return plist_new_bool(value.asBool());
        case Value::Type::String:
            return plist_new_string(value.asString().c_str());
        case Value::Type::Vector: {
            plist_t array = plist_new_array();
            for (const auto& item : value.asVector()) {
                // The array takes ownership of the node. A skipped item leaves no gap: 1, empty, 3
                // is written as 1, 3.
                if (plist_t node = toNode(item)) plist_array_append_item(array, node);
            }
            return array;
        }
        case Value::Type::Map:
        case Value::Type::IntMap:
            break;
    }
    plist_t dictionary = plist_new_dict();
    const auto add = [dictionary](const std::string& name, const Value& item) {
        if (plist_t node = toNode(item)) plist_dict_set_item(dictionary, name.c_str(), node);
    };
    // At most one of these loops runs, as the getter for the kind not held returns an empty map.
    for (const auto& [name, item] : value.asMap()) add(name, item);
    for (const auto& [key, item] : value.asIntMap()) add(std::to_string(key), item);
    return dictionary;
}

}  // namespace

ValueMap readPropertyList(std::string_view name) {
    const auto text = Files::get().read(name);
    if (!text) return {};
    plist_t root = nullptr;
    plist_from_xml(text->data(), text->size(), &root);
    const Document document{root, plist_free};
    // Text that does not parse leaves the root null, which is no dictionary either, so both cases
    // are logged.
    if (plist_get_node_type(root) == PLIST_DICT) return fromDictionary(root, 0);
    logError("%s is not a property list", std::string(name).c_str());
    return {};
}

bool writePropertyList(std::string_view path, const ValueMap& dictionary) {
    const Document document{toNode(dictionary), plist_free};
    char* text = nullptr;
    std::uint32_t length = 0;
    plist_to_xml(document.get(), &text, &length);
    const Allocated<char> ownedText{text, std::free};
    // When the library gives no text, the write is not attempted and an existing file stays.
    return text && Files::get().write(path, {text, length});
}

}  // namespace engine
