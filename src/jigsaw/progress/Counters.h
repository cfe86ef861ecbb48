#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

#include "foundation/services/GlobalEventHub.h"

namespace QmApp::JigsawCommon {

/// Changes a counter without overflow, since a record from the cloud may hold any number.
inline void addTo(int& counter, std::int64_t change) {
    counter = static_cast<int>(std::clamp<std::int64_t>(counter + change, INT_MIN, INT_MAX));
}

/// Tells the screens that a counter has changed, or that a login has been aligned.
inline void announce(Common::GlobalEvent event) {
    Common::GlobalEventHub::getInstance().executeEvent(event, Common::kEventSucceeded);
}

}  // namespace QmApp::JigsawCommon
