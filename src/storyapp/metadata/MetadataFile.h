#pragma once

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "foundation/data/DataController.h"
#include "foundation/services/AppManager.h"
#include "foundation/util/Text.h"

namespace QmApp::StoryAppCommon {

/// The record that `parse` makes of a file in the app's metadata folder; an empty one when the file is missing or
/// broken.
template <class Record>
Record loadMetadata(const std::string& file, Record (*parse)(const Services::CSJsonDictionary&)) {
    const std::string path =
        Common::Utilities::format("json/storyApps/{0}/{1}", Services::AppManager::get().appName(), file);
    const auto record = Services::DataController::getInstance().Request(
        {.uri = path, .type = Services::QueryType::Custom},
        [parse](const Services::CSJsonDictionary& json) { return std::make_shared<Record>(parse(json)); });
    if (record) return *record;
    engine::logError("QmLog::StoryAppCommon::loadMetadata: %s is missing or broken", path.c_str());
    return {};
}

/// What `parse` makes of each element of an array member.
template <class Parse>
auto parseEach(const Services::CSJsonDictionary& json, std::string_view name, Parse parse) {
    std::vector<decltype(parse(json))> records;
    for (const auto& item : json.getSubItems(name)) records.push_back(parse(item));
    return records;
}

inline float readFloat(const Services::CSJsonDictionary& json, std::string_view name, float defaultValue = 0) {
    return static_cast<float>(json.getItemDoubleValue(name, defaultValue));
}

/// The first record whose `field` equals the value, or null.
template <class Record>
const Record* findBy(const std::vector<Record>& records, std::string Record::*field, const std::string& value) {
    for (const Record& record : records) {
        if (record.*field == value) return &record;
    }
    return nullptr;
}

}  // namespace QmApp::StoryAppCommon
