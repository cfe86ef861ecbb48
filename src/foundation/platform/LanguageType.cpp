#include "foundation/platform/LanguageType.h"

#include <algorithm>
#include <array>

namespace QmApp::Common {
namespace {

/// In the order of `LanguageType`.
constexpr std::array<std::string_view, 16> kCodes{"en", "zh", "fr", "it", "de", "es", "nl", "ru",
                                                  "ko", "ja", "hu", "pt", "ar", "nb", "pl", "tr"};

}  // namespace

LanguageType languageOfCode(std::string_view code) {
    const auto found = std::find(kCodes.begin(), kCodes.end(), code);
    return found == kCodes.end() ? LanguageType::English : static_cast<LanguageType>(found - kCodes.begin());
}

std::string codeOfLanguage(LanguageType language) {
    const auto index = static_cast<std::size_t>(language);
    return std::string{index < kCodes.size() ? kCodes[index] : kCodes.front()};
}

}  // namespace QmApp::Common
