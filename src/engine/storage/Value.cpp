/*
 * Reads a variant as whichever type the caller asks for; a kind that does not convert gives zero,
 * empty text or an empty container. The numeric getters go through asDouble, so they share one set
 * of parsing rules. Equality and editMap go by the type actually held.
 */
#include "engine/storage/Value.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

#include "engine/core/Forever.h"

namespace engine {
namespace {

// One static empty container per type lets the getters return a reference even when another kind
// is held.
template <class Container, class Variant>
const Container& heldOrEmpty(const Variant& data) {
    static Forever<Container> empty;
    const auto* held = std::get_if<Container>(&data);
    return held ? *held : *empty;
}

/// The shortest text that reads back as the same number, in every locale.
template <class Number>
std::string numberText(Number number) {
    std::array<char, 32> text{};
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), number).ptr};
}

void describe(const Value& value, const std::string& indent, std::string& out) {
    const auto member = [&](const std::string& label, const Value& item) {
        out += "\n" + indent + label + ": ";
        describe(item, indent + "  ", out);
    };
    // A container's own text is empty, so only its members show, each on a new line that
    // description trims at the start.
    out += value.isNull() ? "(none)" : value.asString();
    for (int index = 0; const auto& item : value.asVector()) member(std::to_string(index++), item);
    for (const auto& [name, item] : value.asMap()) member(name, item);
    for (const auto& [key, item] : value.asIntMap()) member(std::to_string(key), item);
}

}  // namespace

int Value::asInt() const {
    using Limits = std::numeric_limits<int>;
    const double number = asDouble();
    // Casting NaN or an out-of-range number to int is undefined, so NaN gives 0 and "3000000000"
    // gives 2147483647.
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

float Value::asFloat() const { return static_cast<float>(asDouble()); }

double Value::asDouble() const {
    return std::visit(
        []<class T>(const T& held) {
            double number = 0;
            if constexpr (std::is_arithmetic_v<T>) number = held;
            // Takes the longest numeric prefix, so "12px" gives 12. On failure the number stays 0,
            // as for "true" or " 5".
            if constexpr (std::is_same_v<T, std::string>)
                std::from_chars(held.data(), held.data() + held.size(), number);
            return number;
        },
        data_);
}

bool Value::asBool() const {
    // Text is judged by spelling, not as a number, so "0.0" is true.
    if (const auto* text = std::get_if<std::string>(&data_)) return !text->empty() && *text != "0" && *text != "false";
    return asDouble() != 0;
}

std::string Value::asString() const {
    return std::visit(
        []<class T>(const T& held) -> std::string {
            if constexpr (std::is_same_v<T, std::string>) {
                return held;
            } else if constexpr (std::is_same_v<T, bool>) {
                // Must precede the arithmetic case, which bool also matches but to_chars does not
                // accept.
                return held ? "true" : "false";
            } else if constexpr (std::is_arithmetic_v<T>) {
                return numberText(held);
            } else {
                return {};
            }
        },
        data_);
}

const ValueVector& Value::asVector() const { return heldOrEmpty<ValueVector>(data_); }

const ValueMap& Value::asMap() const { return heldOrEmpty<ValueMap>(data_); }

const ValueIntMap& Value::asIntMap() const { return heldOrEmpty<ValueIntMap>(data_); }

// Anything but a Map, even an IntMap, is discarded for an empty one.
ValueMap& Value::editMap() { return type() == Type::Map ? std::get<ValueMap>(data_) : data_.emplace<ValueMap>(); }

std::string Value::description() const {
    std::string text;
    describe(*this, "", text);
    return text.starts_with('\n') ? text.substr(1) : text;
}

// Kinds must match too: the integer 1 differs from the text "1".
bool Value::operator==(const Value& other) const { return data_ == other.data_; }

}  // namespace engine
