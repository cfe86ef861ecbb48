#pragma once

#include <string_view>

#include "engine/storage/Value.h"

namespace engine {

/// The dictionary in an XML property list; empty when the file is missing or holds anything else.
ValueMap readPropertyList(std::string_view name);

/// Writes the file whole or not at all. The format has no empty value, so those are left out.
bool writePropertyList(std::string_view path, const ValueMap& dictionary);

}  // namespace engine
