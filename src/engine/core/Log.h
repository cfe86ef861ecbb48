#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Error };

/// printf-style lines on stderr. Errors always show; the rest only when the log is verbose.
[[gnu::format(printf, 1, 2)]] void logDebug(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logInfo(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logError(const char* format, ...);

void setLogVerbose(bool verbose);

/// Hears every line, whatever its level, as well as stderr. An empty function ends that.
void setLogListener(std::function<void(LogLevel, std::string_view)> listener);

}  // namespace engine
