#pragma once

#include <string>
#include <string_view>

namespace QmApp::Common {

/// The languages that a device can report.
enum class LanguageType {
    English = 0,
    Chinese = 1,
    French = 2,
    Italian = 3,
    German = 4,
    Spanish = 5,
    Dutch = 6,
    Russian = 7,
    Korean = 8,
    Japanese = 9,
    Hungarian = 10,
    Portuguese = 11,
    Arabic = 12,
    Norwegian = 13,
    Polish = 14,
    Turkish = 15,
};

/// The language of an ISO 639-1 code; English for one that is not listed.
LanguageType languageOfCode(std::string_view code);
std::string codeOfLanguage(LanguageType language);

}  // namespace QmApp::Common
