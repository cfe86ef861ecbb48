/*
 * Carries share requests to the host's Java dialog class and brings the answers back. `present`
 * stores its callback through `remember`, and the resulting code travels to Java with the
 * parameters. The host returns that code through the native function at the end, and
 * `onDialogComplete` uses it to find the callback. A request that can't be delivered takes the
 * same way back with `kFailed`.
 */
#include "social/android/DialogPlatform.h"

#include "engine/app/Director.h"
#include "social/Errors.h"
#include "social/android/Helper.h"
#include "social/data/JsonUtils.h"

namespace jni = engine::jni;

namespace QmApp::Social {
namespace {

void askHost(jmethodID Helper::*method, std::int64_t code, const engine::ValueMap& params) {
    const Helper* host = Helper::get();
    JNIEnv* env = jni::currentEnv();
    // `host` is tested first because the method lookup and the Bundle conversion both need it. The
    // temporary Bundle lives until the whole condition is evaluated, so its reference stays valid
    // during the call.
    if (host && Helper::call(env, host->jDialogClassID, host->*method, jlong{code},
                             host->valueMap2jBundle(env, params).get())) {
        return;
    }
    // Posted, so `present` returns before its callback runs. Only the code is captured, since the
    // callback is already stored under it.
    engine::Director::get().post([code] { DialogPlatform::onDialogComplete(code, false, "", "", kFailed); });
}

}  // namespace

bool DialogPlatform::canPresent(const GraphObject&) {
    const Helper* host = Helper::get();
    if (!host || !host->jDialogCanPresentShareDialogMethodID) return false;
    JNIEnv* env = jni::currentEnv();
    const bool can =
        env->CallStaticBooleanMethod(host->jDialogClassID.get(), host->jDialogCanPresentShareDialogMethodID);
    // The exception check stands first so that it runs even when `can` is false; a pending Java
    // exception would break later JNI calls.
    return !jni::clearException(env, "canPresentShareDialog") && can;
}

void DialogPlatform::present(const ShareDialogParams& params, DialogCallback callback) {
    askHost(&Helper::jDialogPresentShareDialogMethodID, remember(std::move(callback)), params.getValue().asMap());
}

void DialogPlatform::present(const OpenGraphActionShareDialogParams& params, DialogCallback callback) {
    engine::ValueMap members = params.getValue().asMap();
    if (const auto action = members.find(OpenGraphActionShareDialogParams::kAction); action != members.end()) {
        // As a map, the action would reach the host as a nested Bundle; as JSON text it goes in
        // with `putString`. `members` is a separate map, so `params` keeps its own action.
        action->second = JsonUtils::toJsonString(action->second);
    }
    askHost(&Helper::jDialogPresentShareActionDialogMethodID, remember(std::move(callback)), members);
}

void DialogPlatform::onDialogComplete(std::int64_t requestCode, bool didCancel, const std::string& gesture,
                                      const std::string& postId, int error) {
    const engine::ValueMap result{{"didCancel", didCancel}, {"completionGesture", gesture}, {"postId", postId}};
    callOnce(requestCode, GraphObject::create(result), error);
}

}  // namespace QmApp::Social

// The Java runtime finds this function by its name, which spells out the package, class and
// method, so a rename on either side must be made on both.
extern "C" JNIEXPORT void Java_com_quillmoor_facebook_Dialog_nativeCompleteDialog(JNIEnv* env, jclass,
                                                                                  jlong requestCode, jboolean didCancel,
                                                                                  jstring gesture, jstring postId,
                                                                                  jint error) {
    QmApp::Social::DialogPlatform::onDialogComplete(requestCode, didCancel, jni::toString(env, gesture),
                                                    jni::toString(env, postId), error);
}
