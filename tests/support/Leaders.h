#pragma once

#include <string>
#include <vector>

/// Leaderboards without a backend.
namespace support {

/// Leaves a global leaderboard in the response cache, as the last fetch would have, so that the board shows it even
/// offline. The players rank in the order given.
void cacheGlobalLeaders(const std::vector<std::string>& names);

/// A name of 300 characters without a space, of one and two bytes each.
std::string longestName();

}  // namespace support
