#pragma once

#include "social/dialogs/DialogPlatformBase.h"

namespace QmApp::Social {

/// The host's share dialog. One that cannot reach the host fails on the next frame.
class DialogPlatform : public DialogPlatformBase {
public:
    static bool canPresent(const GraphObject& params);
    static void present(const ShareDialogParams& params, DialogCallback callback);
    static void present(const OpenGraphActionShareDialogParams& params, DialogCallback callback);
    static void onDialogComplete(std::int64_t requestCode, bool didCancel, const std::string& gesture,
                                 const std::string& postId, int error);
};

}  // namespace QmApp::Social
