#pragma once

#include "foundation/platform/SocialPlatform.h"
#include "social/CallbackTable.h"
#include "social/dialogs/Dialog.h"

namespace QmApp::Social {

/// The share dialog of a platform that has none.
class DialogPlatformBase : public DialogImpl, protected CallbackTable<DialogPlatformBase, DialogCallback> {
public:
    static bool canPresent(const GraphObject& /*params*/) { return false; }
    static void present(const GraphObject& /*params*/, const DialogCallback&) {}
    static void onDialogComplete(std::int64_t /*requestCode*/, bool /*didCancel*/, const std::string& /*gesture*/,
                                 const std::string& /*postId*/, int /*error*/) {}
};

}  // namespace QmApp::Social
