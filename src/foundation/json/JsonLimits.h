#pragma once

#include <string_view>

namespace QmApp::Services {

/// The parser and the writer recurse once per level, and the parser's exponent arithmetic overflows on absurd
/// exponents, so both are bounded before it sees the text. The parser also stops at a NUL byte as at the end of the
/// text, which JSON never holds outside a string nor unescaped inside one, so a text that holds one is refused: what
/// follows it would otherwise go unread.
bool isWithinJsonLimits(std::string_view text);

}  // namespace QmApp::Services
