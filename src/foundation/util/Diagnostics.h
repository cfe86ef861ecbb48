#pragma once

#include <string>
#include <vector>

/// Debugging aids, which print to standard output.
namespace QmApp::Common::Utilities {

void QMLog(const std::string& tag, const std::string& where, const std::string& function, int line,
           const std::string& message);
void printIntegerVectorContents(const std::vector<int>& values);

}  // namespace QmApp::Common::Utilities

namespace QmApp::Common {

/// Returns its argument: this platform has no log window.
std::string SendLogToWindow(std::string text);

}  // namespace QmApp::Common
