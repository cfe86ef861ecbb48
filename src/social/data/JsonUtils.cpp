#include "social/data/JsonUtils.h"

#include <rapidjson/document.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <limits>

#include "engine/core/Utf8.h"
#include "foundation/json/JsonLimits.h"

using engine::Value;

namespace QmApp::Social {
namespace {

/// Builds a value from rapidjson's parse events.
class JsonValueConverter : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, JsonValueConverter> {
public:
    bool Null() { return add({}); }
    bool Bool(bool value) { return add(value); }
    bool Int(int value) { return add(value); }
    /// Beyond the integer value's range a number is kept as its decimal text, as 64-bit ones are.
    bool Uint(unsigned value) {
        return value <= static_cast<unsigned>(std::numeric_limits<int>::max()) ? add(static_cast<int>(value))
                                                                               : add(std::to_string(value));
    }
    bool Int64(std::int64_t value) { return add(std::to_string(value)); }
    bool Uint64(std::uint64_t value) { return add(std::to_string(value)); }
    bool Double(double value) { return add(value); }
    bool String(const char* text, rapidjson::SizeType length, bool) { return add(engine::wholeUtf8({text, length})); }
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        open_.back().name = engine::wholeUtf8({text, length});
        return true;
    }
    bool StartObject() { return start(true); }
    bool StartArray() { return start(false); }
    bool EndObject(rapidjson::SizeType) { return end(std::move(open_.back().members)); }
    bool EndArray(rapidjson::SizeType) { return end(std::move(open_.back().items)); }

    Value takeResult() { return std::move(result_); }

private:
    /// Values are copied and freed recursively, so an answer must not nest without end.
    static constexpr size_t kDeepestNesting = 64;

    struct Container {
        bool isObject = false;
        engine::ValueMap members;
        engine::ValueVector items;
        std::string name;
    };

    bool start(bool isObject) {
        open_.push_back({isObject});
        return open_.size() <= kDeepestNesting;
    }

    bool end(Value container) {
        open_.pop_back();
        if (!open_.empty()) return add(std::move(container));
        result_ = std::move(container);
        return true;
    }

    bool add(Value value) {
        if (open_.empty()) return true;
        Container& top = open_.back();
        (top.isObject ? top.members[top.name] : top.items.emplace_back()) = std::move(value);
        return true;
    }

    std::vector<Container> open_;
    Value result_;
};

/// Writes a value as JSON.
class ValueJsonStringVisitor {
public:
    void visit(const Value& value) {
        switch (value.type()) {
            case Value::Type::None:
                writer_.Null();
                break;
            case Value::Type::String:
                writeText(value.asString());
                break;
            case Value::Type::Vector:
                writer_.StartArray();
                for (const auto& item : value.asVector()) visit(item);
                writer_.EndArray();
                break;
            case Value::Type::Map:
            case Value::Type::IntMap:
                writer_.StartObject();
                for (const auto& [name, member] : value.asMap()) writeMember(name, member);
                for (const auto& [key, member] : value.asIntMap()) writeMember(std::to_string(key), member);
                writer_.EndObject();
                break;
            default:
                const std::string text = std::isfinite(value.asDouble()) ? value.asString() : "null";
                writer_.RawValue(text.data(), text.size(), rapidjson::kNumberType);
        }
    }

    std::string text() const { return {buffer_.GetString(), buffer_.GetSize()}; }

private:
    void writeText(const std::string& text) { writer_.String(text.data(), text.size()); }
    void writeMember(const std::string& name, const Value& member) {
        writeText(name);
        visit(member);
    }

    rapidjson::StringBuffer buffer_;
    rapidjson::Writer<rapidjson::StringBuffer> writer_{buffer_};
};

}  // namespace

Value JsonUtils::parse(std::string_view text, bool* ok) {
    rapidjson::MemoryStream stream(text.data(), text.size());
    JsonValueConverter converter;
    const bool parsed = Services::isWithinJsonLimits(text) && !rapidjson::Reader().Parse(stream, converter).IsError();
    if (ok) *ok = parsed;
    return parsed ? converter.takeResult() : Value();
}

bool JsonUtils::parse(std::string_view text, engine::ValueMap& map) {
    bool ok = false;
    Value value = parse(text, &ok);
    if (value.type() == Value::Type::Map) map = std::move(value.editMap());
    return ok;
}

Value JsonUtils::json2Value(const rapidjson::Value& json) {
    JsonValueConverter converter;
    json.Accept(converter);
    return converter.takeResult();
}

std::string JsonUtils::toJsonString(const Value& value) {
    ValueJsonStringVisitor visitor;
    visitor.visit(value);
    return visitor.text();
}

}  // namespace QmApp::Social
