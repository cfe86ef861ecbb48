#pragma once

#include <list>
#include <string>
#include <string_view>
#include <vector>

/// The text forms in which the social layer stores things.
namespace QmApp::Social::StringUtils {

/// "1" or "0".
std::string toString(bool value);
std::string toString(int value);
std::string toString(long value);
/// With 7 decimals.
std::string toString(float value);
/// With 16 decimals.
std::string toString(double value);

/// Keeps empty pieces, so there is always at least one. An empty separator splits nothing.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& items, std::string_view separator);
std::string join(const std::list<std::string>& items, std::string_view separator);

}  // namespace QmApp::Social::StringUtils
