#pragma once

#include "social/CallbackTable.h"
#include "social/dialogs/WebDialog.h"

namespace QmApp::Social {

/// The web dialogs of a platform that has none.
class WebDialogPlatformBase : public WebDialogImpl,
                              protected CallbackTable<WebDialogPlatformBase, WebDialog::Callback> {
public:
    void show(WebDialog&) override {}
    static void onDialogComplete(std::int64_t /*requestCode*/, int /*error*/, const std::string& /*message*/,
                                 const std::string& /*resultJson*/) {}
};

}  // namespace QmApp::Social
