#pragma once

#include <string_view>

namespace QmApp::Services {

/// The parser and the writer recurse once per level, and the parser's exponent arithmetic overflows on absurd
/// exponents, so both are bounded before it sees the text.
bool isWithinJsonLimits(std::string_view text);

}  // namespace QmApp::Services
