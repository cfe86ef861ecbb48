#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;
using ValueIntMap = std::map<int, Value>;

/// Nothing, a scalar, or a container of further values. Scalars convert into one another; whatever does not convert
/// reads as 0, false or empty.
class Value {
public:
    enum class Type { None, Byte, Integer, Float, Double, Boolean, String, Vector, Map, IntMap };

    Value() = default;
    Value(std::uint8_t value) : data_(value) {}
    Value(int value) : data_(value) {}
    Value(float value) : data_(value) {}
    Value(double value) : data_(value) {}
    Value(bool value) : data_(value) {}
    Value(const char* value) : data_(std::string(value)) {}
    Value(std::string value) : data_(std::move(value)) {}
    Value(ValueVector value) : data_(std::move(value)) {}
    Value(ValueMap value) : data_(std::move(value)) {}
    Value(ValueIntMap value) : data_(std::move(value)) {}

    Type type() const { return static_cast<Type>(data_.index()); }
    bool isNull() const { return type() == Type::None; }
    bool isContainer() const { return type() >= Type::Vector; }

    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    /// A text is true unless it is empty, "0" or "false".
    bool asBool() const;
    std::string asString() const;

    const ValueVector& asVector() const;
    const ValueMap& asMap() const;
    const ValueIntMap& asIntMap() const;
    /// The map, to change it. Any other content is first replaced by an empty map.
    ValueMap& editMap();

    /// An indented listing, for people to read.
    std::string description() const;

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, std::uint8_t, int, float, double, bool, std::string, ValueVector, ValueMap,
                 ValueIntMap>
        data_;
};

}  // namespace engine
