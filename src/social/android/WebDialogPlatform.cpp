#include "social/android/WebDialogPlatform.h"

#include "engine/app/Director.h"
#include "social/Errors.h"
#include "social/android/Helper.h"
#include "social/data/JsonUtils.h"

namespace jni = engine::jni;

namespace QmApp::Social {

void WebDialogPlatform::show(WebDialog& dialog) {
    const jlong code = remember(
        [held = engine::Ref(&dialog)](int error, const engine::ValueMap& result) { held->complete(error, result); });
    const Helper* host = Helper::get();
    JNIEnv* env = jni::currentEnv();
    if (host && Helper::call(env, host->jWebDialogClassID, host->jWebDialogShowMethodID, code,
                             Helper::string2jString(env, dialog.getDialog()).get(),
                             host->valueMap2jBundle(env, dialog.getParams()).get())) {
        return;
    }
    engine::Director::get().post([code] { onDialogComplete(code, kFailed, "", ""); });
}

void WebDialogPlatform::onDialogComplete(std::int64_t requestCode, int error, const std::string& /*message*/,
                                         const std::string& resultJson) {
    callOnce(requestCode, error, JsonUtils::parse(resultJson).asMap());
}

}  // namespace QmApp::Social

extern "C" JNIEXPORT void Java_com_quillmoor_facebook_WebDialog_nativeCompleteAppRequest(JNIEnv* env, jclass,
                                                                                         jlong requestCode, jint error,
                                                                                         jstring message,
                                                                                         jstring result) {
    QmApp::Social::WebDialogPlatform::onDialogComplete(requestCode, error, jni::toString(env, message),
                                                       jni::toString(env, result));
}
