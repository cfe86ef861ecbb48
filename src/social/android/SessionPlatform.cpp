#include "social/android/SessionPlatform.h"

#include "engine/core/Log.h"
#include "social/android/Helper.h"
#include "social/session/Session.h"

namespace jni = engine::jni;

namespace QmApp::Social {

void SessionPlatform::nativeSessionStart() { jni::callVoid({Helper::kSessionClass, "start", "()V"}); }

void SessionPlatform::open(bool allowLoginUi, const Permissions& permissions, DefaultAudience audience,
                           LoginBehavior behavior) {
    jni::callVoid({Helper::kSessionClass, "open", "(Z[Ljava/lang/String;II)V"},
                  {allowLoginUi, permissions, static_cast<int>(audience), static_cast<int>(behavior)});
}

void SessionPlatform::close() { jni::callVoid({Helper::kSessionClass, "close", "()V"}); }

}  // namespace QmApp::Social

using QmApp::Social::Helper;
using QmApp::Social::Session;

extern "C" {

JNIEXPORT void Java_com_quillmoor_facebook_Session_nativeInit(JNIEnv* env, jclass, jint state, jstring appId,
                                                              jobjectArray permissions, jstring token, jlong expiry) {
    Helper::initialize(env);
    Session::initActiveSession(static_cast<Session::State>(state), Helper::jString2String(env, appId),
                               Helper::jStringArray2StringList(env, permissions), Helper::jString2String(env, token),
                               expiry);
}

JNIEXPORT void Java_com_quillmoor_facebook_Session_nativeUpdateState(JNIEnv* env, jclass, jint state,
                                                                     jobjectArray permissions, jstring token,
                                                                     jlong expiry) {
    engine::logDebug("Java_com_quillmoor_facebook_Session_nativeUpdateState current start is [%d]", state);
    if (!Helper::get()) return;
    Session::getActiveSession()->updateState(static_cast<Session::State>(state),
                                             Helper::jStringArray2StringList(env, permissions), nullptr,
                                             Helper::jString2String(env, token), expiry);
}

}  // extern "C"
