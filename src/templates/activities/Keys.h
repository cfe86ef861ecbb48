#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/json/CSJsonDictionary.h"

namespace QmApp::Schema {

/// Fills a record from a JSON object. Each record declares its keys once, beside its fields:
///
///     inline void declare(const Keys& keys, Spot& spot) { keys("name", spot.name)("x", spot.x); }
///
/// The field's type decides how a key is read. A number or a flag keeps the value it had when its key is absent.
class Keys {
public:
    explicit Keys(Services::CSJsonDictionary json) : json_(std::move(json)) {}

    template <class Field>
    const Keys& operator()(std::string_view key, Field& field) const {
        read(key, field);
        return *this;
    }

    template <class Record>
    Record as() const {
        Record record;
        declare(*this, record);
        return record;
    }

    /// The objects of an array, for lists that need more than `declare` can say.
    std::vector<Keys> each(std::string_view key) const;

private:
    void read(std::string_view key, std::string& text) const { text = json_.getItemStringValue(key); }
    void read(std::string_view key, int& number) const { number = json_.getItemIntValue(key, number); }
    void read(std::string_view key, double& number) const { number = json_.getItemDoubleValue(key, number); }
    void read(std::string_view key, float& number) const { number = json_.getItemDoubleValue(key, number); }
    void read(std::string_view key, bool& flag) const { flag = json_.getItemBoolvalue(key, flag); }
    void read(std::string_view key, std::vector<std::string>& texts) const { texts = json_.getSubStrings(key); }
    /// An array of {"name": ..., "value": ...}; a later pair replaces an earlier one of the same name.
    void read(std::string_view key, std::map<std::string, std::string>& pairs) const;

    template <class Record>
    void read(std::string_view key, Record& record) const {
        declare(Keys{json_.getSubDictionary(key)}, record);
    }
    template <class Record>
    void read(std::string_view key, std::vector<Record>& records) const {
        for (const Keys& element : each(key)) records.push_back(element.as<Record>());
    }

    Services::CSJsonDictionary json_;
};

}  // namespace QmApp::Schema
