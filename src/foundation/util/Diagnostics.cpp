/*
 * Prints debugging lines to standard output, each closed with a newline, and hands window text
 * straight back.
 */
#include "foundation/util/Diagnostics.h"

#include <cstdio>

namespace QmApp::Common {

void Utilities::QMLog(const std::string& tag, const std::string& where, const std::string& function, int line,
                      const std::string& message) {
    std::printf("%s: %s : %s() :(%d): %s\n", tag.c_str(), where.c_str(), function.c_str(), line, message.c_str());
}

void Utilities::printIntegerVectorContents(const std::vector<int>& values) {
    // An empty vector still prints this label and the newline, so the call shows in the output.
    std::printf("Vector Contents: ");
    for (int value : values) std::printf("%d ", value);
    std::printf("\n");
}

std::string SendLogToWindow(std::string text) { return text; }

}  // namespace QmApp::Common
