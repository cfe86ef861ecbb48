#pragma once

namespace QmApp::Social {

/// The error codes of requests and dialogs. The host may report others; all but 0 are failures.
inline constexpr int kNoError = 0;
inline constexpr int kFailed = 1;

}  // namespace QmApp::Social
