#pragma once

#include "social/dialogs/WebDialogPlatformBase.h"

namespace QmApp::Social {

/// The host's web dialogs. One that cannot reach the host fails on the next frame.
class WebDialogPlatform : public WebDialogPlatformBase {
public:
    void show(WebDialog& dialog) override;
    static void onDialogComplete(std::int64_t requestCode, int error, const std::string& message,
                                 const std::string& resultJson);
};

}  // namespace QmApp::Social
