/*
 * Passes the share dialog's calls on to the platform's implementation, for links and for actions
 * alike. The link shortcut packs its texts into parameters first and then takes the same way.
 */
#include "social/dialogs/Dialog.h"

#include "social/android/DialogPlatform.h"

namespace QmApp::Social::Dialog {

bool canPresent(const ShareDialogParams& params) { return DialogPlatform::canPresent(params); }

bool canPresent(const OpenGraphActionShareDialogParams& params) { return DialogPlatform::canPresent(params); }

void present(const ShareDialogParams& params, DialogCallback callback) {
    DialogPlatform::present(params, std::move(callback));
}

void present(const OpenGraphActionShareDialogParams& params, DialogCallback callback) {
    DialogPlatform::present(params, std::move(callback));
}

void presentShareLink(const std::string& link, const std::string& name, const std::string& caption,
                      const std::string& description, const std::string& picture, DialogCallback callback) {
    auto* params = ShareDialogParams::create();
    // All five members are set even when their texts are empty, so an empty picture is present as
    // "" and not missing.
    params->init(engine::ValueMap{
        {"link", link}, {"name", name}, {"caption", caption}, {"description", description}, {"picture", picture}});
    present(*params, std::move(callback));
}

}  // namespace QmApp::Social::Dialog
