/*
 * Offers each share to the host's own dialog first. Link and status shares fall back to a web feed
 * dialog when the host can't present one, while the open-graph share has no fallback. The two
 * calls that take a link pass the outcome to `announceShare`, which raises the global event; the
 * other two raise nothing. Only `shareAsync` reads and sets `sharePending_`, so the other calls
 * neither wait for it nor block it.
 */
#include "engine/core/Log.h"
#include "foundation/services/GlobalEventHub.h"
#include "social/Errors.h"
#include "social/FacebookManagerBase.h"
#include "social/dialogs/Dialog.h"
#include "social/dialogs/DialogBuilders.h"

using engine::logDebug;

namespace QmApp::Social {
namespace {

constexpr char kShareTag[] = "QmLog::FacebookManagerBase::shareAsync";

ShareDialogParams& paramsFor(const std::string& link) {
    auto* params = ShareDialogParams::create();
    params->setLink(link);
    return *params;
}

/// What stands in for the share dialog where the host has none.
void showFeedDialog(const ShareDialogParams& params, const std::string& to, FeedDialogBuilder::Callback callback) {
    FeedDialogBuilder builder;
    builder.setLink(params.getLink())
        .setDescription(params.getDescription())
        .setTo(to)
        .setCallback(std::move(callback));
    builder.build()->show();
}

void announceShare(int error) {
    Common::GlobalEventHub::getInstance().executeEvent(Common::FacebookShareResult, error);
}

}  // namespace

engine::Ref<Common::Promise> FacebookManagerBase::shareAsync(const std::string& appId, const std::string& link,
                                                             ShareCallback callback) {
    logDebug("%s:start", kShareTag);
    // The refusal comes before the flag is set, so a second call leaves the first share's state,
    // promise and callback untouched.
    if (sharePending_) {
        if (callback) callback(false);
        logDebug("%s:end[ShareRequestAlreadyPending]", kShareTag);
        return nullptr;
    }
    sharePending_ = true;
    const engine::Ref promise = Common::Promise::create();
    // Both dialog branches end in this one function. The callback is moved into it, so `callback`
    // must not be used below.
    auto finish = engine::whileAlive(this, [this, promise, callback = std::move(callback)](int error) {
        // Cleared before the callback runs, so that the callback can start another share without
        // being refused as pending.
        sharePending_ = false;
        // `complete()` gates only the callback; the event below is raised either way. An error
        // equal to `kNoError` gives `callback(true)`, any other gives `callback(false)`.
        if (promise->complete() && callback) callback(error == kNoError);
        announceShare(error);
    });

    const ShareDialogParams& params = paramsFor(link);
    if (Dialog::canPresent(params)) {
        logDebug("%s:canPresentDialog", kShareTag);
        Dialog::present(params, [finish](GraphObject*, int error) mutable { finish(error); });
    } else {
        logDebug("%s:showWebView", kShareTag);
        logDebug("%s:app link is %s", kShareTag, link.c_str());
        logDebug("%s:app id is %s", kShareTag, appId.c_str());
        showFeedDialog(params, appId, [finish](int error, const std::string&) mutable { finish(error); });
    }
    return promise;
}

void FacebookManagerBase::shareLink(const std::string& to, const std::string& link) {
    const ShareDialogParams& params = paramsFor(link);
    const bool canPresent = Dialog::canPresent(params);
    logDebug("shareLinkLog Dialog::[%s]", canPresent ? "can present" : "can not present");
    if (canPresent) {
        // Returning here keeps the web dialog below from opening as well.
        return Dialog::present(params, [](GraphObject* result, int error) {
            logDebug("shareLinkLog Share link dialog callback: result = %s\nerror = %d",
                     result ? result->getValue().description().c_str() : "(null)", error);
            announceShare(error);
        });
    }
    logDebug("shareLinkLog Cannot show share dialog, fallback to webview");
    showFeedDialog(params, to, [](int error, const std::string& postId) {
        logDebug("shareLinkLog Share link web dialog result: error = %d, rid = %s", error, postId.c_str());
        announceShare(error);
    });
}

void FacebookManagerBase::shareStatus() {
    const ShareDialogParams& params = *ShareDialogParams::create();
    if (Dialog::canPresent(params)) {
        // The empty callback drops the outcome, so nothing in the game hears how this share ended.
        Dialog::present(params, {});
    } else {
        FeedDialogBuilder().build()->show();
    }
}

void FacebookManagerBase::shareOpenGraph() {
    // This one name is both the key of the puzzle inside the action and the value of the preview
    // property. The two must match for the preview to point at the puzzle.
    constexpr char kObjectName[] = "puzzle";
    auto* puzzle = GraphObject::createForPost();
    puzzle->set("type", "tessivo:puzzle");
    puzzle->set("title", "A Tessivo puzzle");
    auto* action = OpenGraphAction::create();
    action->set(kObjectName, puzzle->getValue());

    auto* params = OpenGraphActionShareDialogParams::create();
    params->set(OpenGraphActionShareDialogParams::kActionType, "tessivo:solve");
    params->set(OpenGraphActionShareDialogParams::kPreviewPropertyName, kObjectName);
    params->set(OpenGraphActionShareDialogParams::kAction, action->getValue());
    // Ends silently: no web dialog, no event.
    if (!Dialog::canPresent(*params)) return;
    Dialog::present(*params, [](GraphObject* result, int) {
        logDebug("The open-graph share ended with [%s]", result->getString("completionGesture").c_str());
    });
}

}  // namespace QmApp::Social
