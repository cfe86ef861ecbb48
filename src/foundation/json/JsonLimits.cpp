/*
 * Reads the text once, character by character, and stops at the first limit broken; brackets and
 * exponents inside strings do not count.
 */
#include "foundation/json/JsonLimits.h"

namespace QmApp::Services {
namespace {

constexpr int kMaxDepth = 128;
constexpr std::size_t kMaxExponentLength = 6;

}  // namespace

bool isWithinJsonLimits(std::string_view text) {
    if (text.find('\0') != text.npos) return false;
    int depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (inString) {
            // Skips the escaped character, so that \" does not end the string.
            if (c == '\\') ++at;
            if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > kMaxDepth) return false;
        } else if (c == '}' || c == ']') {
            if (--depth < 0) return false;
        } else if (c == 'e' || c == 'E') {
            // One character more than allowed is taken: 1e123456 passes with six, 1e1234567 is
            // refused with seven.
            const std::string_view exponent = text.substr(at + 1, kMaxExponentLength + 1);
            if (exponent.size() > kMaxExponentLength && exponent.find_first_not_of("+-0123456789") == text.npos) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace QmApp::Services
