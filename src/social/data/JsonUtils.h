#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <string_view>

#include "engine/storage/Value.h"

/// Between JSON and values. Only an object or an array makes a value; an integer beyond 32 bits becomes its text. The
/// JSON comes from the social network, and its text is read as a web server reads it (see `engine::wholeUtf8`).
namespace QmApp::Social::JsonUtils {

/// The empty value, with `ok` false, for what is not JSON.
engine::Value parse(std::string_view text, bool* ok = nullptr);
/// Fills `map` when the text is an object. False for what is not JSON.
bool parse(std::string_view text, engine::ValueMap& map);
engine::Value json2Value(const rapidjson::Value& json);

/// Without any whitespace.
std::string toJsonString(const engine::Value& value);

}  // namespace QmApp::Social::JsonUtils
