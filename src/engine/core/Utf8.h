#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Each byte that is not part of well-formed UTF-8 becomes U+FFFD.
std::u32string decodeUtf8(std::string_view bytes);
std::string encodeUtf8(std::u32string_view characters);

/// Whether the text is well-formed UTF-8 without a NUL, as a server's database takes text.
bool isWholeUtf8(std::string_view bytes);
/// The text with each NUL and each ill-formed sequence replaced by U+FFFD, as a web server's decoder replaces them:
/// the longest start of a sequence that could still have become a character counts once, as does a UTF-16 surrogate
/// written as UTF-8 (which a lone one in a JSON escape becomes).
std::string wholeUtf8(std::string_view bytes);

}  // namespace engine
