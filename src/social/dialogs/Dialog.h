#pragma once

#include <functional>

#include "social/dialogs/DialogParams.h"

namespace QmApp::Social {

/// The result holds "didCancel", "completionGesture" and "postId".
using DialogCallback = std::function<void(GraphObject* result, int error)>;

/// The social network's own share dialog. One that is presented completes exactly once, on a later frame.
namespace Dialog {

bool canPresent(const ShareDialogParams& params);
bool canPresent(const OpenGraphActionShareDialogParams& params);
void present(const ShareDialogParams& params, DialogCallback callback);
void present(const OpenGraphActionShareDialogParams& params, DialogCallback callback);
void presentShareLink(const std::string& link, const std::string& name, const std::string& caption,
                      const std::string& description, const std::string& picture, DialogCallback callback);

}  // namespace Dialog
}  // namespace QmApp::Social
