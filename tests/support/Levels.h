#pragma once

#include <string>

namespace support {

/// The game page of a shipped level; both numbers count from 0.
std::string levelUri(int masterLevel, int level);

/// Puts a level of the test's own in place of the first level of a master level, and returns its game page. It shows
/// that level's picture; `members` are those of its entry in a level file: `R"("gridId": "grid_3x2_a")"`.
std::string defineLevel(const std::string& members, int masterLevel = 1);

/// Goes to a page and runs its first frame.
void openPage(const std::string& uri);

}  // namespace support
