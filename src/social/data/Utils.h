/*
 * Gives the wall clock in whole seconds; the division drops the rest, so 1999 ms reads as 1.
 */
#pragma once

#include <cstdint>

#include "engine/core/Clock.h"

namespace QmApp::Social::Utils {

inline constexpr std::int64_t kMillisPerSecond = 1000;

/// Whole seconds since 1970.
inline std::int64_t getTimestamp() { return engine::Clock::get().wallMillis() / kMillisPerSecond; }

}  // namespace QmApp::Social::Utils
