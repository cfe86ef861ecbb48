#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Each byte that is not part of well-formed UTF-8 becomes U+FFFD.
std::u32string decodeUtf8(std::string_view bytes);
std::string encodeUtf8(std::u32string_view characters);

}  // namespace engine
