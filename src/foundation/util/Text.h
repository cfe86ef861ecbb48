#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// Text helpers: placeholders, conversions, splitting and joining.
namespace QmApp::Common::Utilities {

/// Fills "{0}" to "{6}" in index order, the first occurrence of each. A placeholder without an argument is
/// removed, and text inserted for one placeholder is searched by the later ones.
std::string format(std::string text, std::string_view a0 = {}, std::string_view a1 = {}, std::string_view a2 = {},
                   std::string_view a3 = {}, std::string_view a4 = {}, std::string_view a5 = {},
                   std::string_view a6 = {});

/// Replaces every occurrence of `from`. An empty `from` changes nothing.
std::string strReplace(std::string text, std::string_view from, std::string_view to);
/// Replaces the first occurrence of `from`, if there is one.
std::string replaceFirst(std::string text, std::string_view from, std::string_view to);
bool contains(std::string_view text, std::string_view part);

std::string itos(int value);
std::string i64tos(std::int64_t value);
/// Six significant digits, in the shortest form.
std::string ftos(float value);
/// The decimal number that the text starts with: 0 when there is none, the nearest int when it is too large.
int toInt(const std::string& text);
std::string charTostring(char character);

/// These change the text in place, and know ASCII only.
void toupper(std::string& text);
void tolower(std::string& text);
void ltrim(std::string& text);
void rtrim(std::string& text);
void trim(std::string& text);

/// The file name without its folders.
std::string getFileName(std::string_view path);
/// The file name without its folders and its extension.
std::string getAbsFileName(std::string_view path);

/// Splits at any of the delimiters and drops empty tokens.
std::vector<std::string> convertStringToListString(std::string_view text, std::string_view delimiters);
std::string convertStringListToString(const std::vector<std::string>& items, std::string_view separator);
std::string convertStringListToString(const std::list<std::string>& items, std::string_view separator);

/// The id without any occurrence of `prefix` + "_".
std::string getCanonicalName(const std::string& prefix, const std::string& id);
std::string getCanonicalNameFromId(const std::string& prefix, const std::string& id);

/// 31 * h + byte over the signed bytes, wrapping round.
int hash(std::string_view text);
/// 32-bit MurmurHash2 with the seed 0.
std::uint32_t murmurHash(std::string_view bytes);

/// Two upper-case hex digits.
std::string char2hex(char byte);
/// Percent-encodes everything but ASCII letters, digits and "-_.~".
std::string urlencode(std::string_view text);
/// Whether an id can stand as one segment of a URL's path once it is percent-encoded. An empty one cannot, and
/// neither can "." or "..", which the encoding leaves alone and every HTTP client then resolves away.
bool isUrlSegmentId(std::string_view id);
/// The query parameters of a URI, undecoded. The first of two equal keys wins; a token without "=" maps to itself.
std::map<std::string, std::string> getArgMap(std::string_view uri);

/// "MM:SS", with "HH:" and "DD:" in front when they are above zero. Negative times read as zero.
std::string FormatTimeDHMS(std::int64_t seconds);

}  // namespace QmApp::Common::Utilities
