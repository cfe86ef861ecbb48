/*
 * Runs a web dialog from show to its callback. Showing puts a reference into a shared list, and
 * completing takes it out again, so the list both keeps the dialog alive and tells whether it
 * still awaits its result.
 */
#include "social/dialogs/WebDialog.h"

#include <algorithm>

#include "engine/app/Director.h"
#include "engine/core/Forever.h"
#include "foundation/platform/PlatformInteropBase.h"
#include "foundation/services/AppManager.h"
#include "social/Errors.h"

namespace QmApp::Social {
namespace {

engine::Forever<std::vector<engine::Ref<WebDialog>>> _dialogs;

}  // namespace

WebDialog* WebDialog::create(std::string name, engine::ValueMap params, Callback callback) {
    auto* dialog = engine::make<WebDialog>();
    dialog->setDialog(std::move(name));
    dialog->setParams(std::move(params));
    dialog->setCallback(std::move(callback));
    return dialog;
}

WebDialog::WebDialog() : platform_(Services::AppManager::platform().createFacebookWebDialogObject()) {}

void WebDialog::show() {
    _dialogs->emplace_back(this);
    if (platform_) {
        platform_->show(*this);
    } else {
        // Without a platform object the failure is posted, so the callback does not run inside
        // show.
        engine::Director::get().post(engine::whileAlive(this, [this] { complete(kFailed, {}); }));
    }
}

void WebDialog::complete(int error, const engine::ValueMap& result) {
    const auto shown = std::ranges::find(*_dialogs, this, &engine::Ref<WebDialog>::get);
    // A completion for a dialog that is not in the list is dropped.
    if (shown == _dialogs->end()) return;
    // The list may hold the last reference, and erasing it would destroy the dialog before its
    // callback is read.
    const engine::Ref<WebDialog> held(this);
    _dialogs->erase(shown);
    if (const Callback callback = callback_) callback(error, result);
}

}  // namespace QmApp::Social
