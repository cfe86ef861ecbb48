/*
 * Formats printf-style lines into a fixed buffer and passes them to stderr and to an optional
 * listener. The public logging functions differ in the level they hand to `write`, which reads the
 * verbosity and the listener from one process-wide state. That state is never destroyed, so static
 * destructors can still log.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "engine/core/Forever.h"

namespace engine {
namespace {

constexpr int kLongestLine = 4096;

struct LogState {
    bool verbose = false;
    std::function<void(LogLevel, std::string_view)> listener;
};

LogState& state() {
    static Forever<LogState> instance;
    return *instance;
}

[[gnu::format(printf, 2, 0)]] void write(LogLevel level, const char* format, va_list arguments) {
    const bool shown = state().verbose || level == LogLevel::Error;
    // With nobody to read it, the line is dropped before the cost of formatting.
    if (!shown && !state().listener) return;

    char line[kLongestLine];
    // vsnprintf returns the length that the whole line would have had, or a negative number on
    // failure. The clamp turns 5000 into the 4095 characters that fit and a failure into an empty
    // line.
    const int length = std::clamp(std::vsnprintf(line, sizeof line, format, arguments), 0, kLongestLine - 1);
    if (shown) std::fprintf(stderr, "%s%.*s\n", level == LogLevel::Error ? "error: " : "", length, line);
    // The view points into the stack buffer, so a listener that keeps the line must copy it.
    if (state().listener) state().listener(level, {line, static_cast<size_t>(length)});
}

}  // namespace

void logDebug(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write(LogLevel::Debug, format, arguments);
    va_end(arguments);
}

void logInfo(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write(LogLevel::Info, format, arguments);
    va_end(arguments);
}

void logError(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write(LogLevel::Error, format, arguments);
    va_end(arguments);
}

void setLogVerbose(bool verbose) { state().verbose = verbose; }

void setLogListener(std::function<void(LogLevel, std::string_view)> listener) {
    state().listener = std::move(listener);
}

}  // namespace engine
