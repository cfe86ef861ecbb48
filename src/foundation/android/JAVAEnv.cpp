/*
 * Finds the thread's JNI environment, attaching the thread to the Java VM if it has none.
 */
#include "foundation/android/JAVAEnv.h"

#include "engine/jni/Jni.h"

namespace QmApp::Common {

JAVAEnv::JAVAEnv() : env_(engine::jni::currentEnv()) {
    JavaVM* vm = engine::jni::javaVm();
    if (env_ || !vm) return;
    void* env = nullptr;
    attached_ = vm->AttachCurrentThread(&env, nullptr) == JNI_OK;
    if (attached_) env_ = static_cast<JNIEnv*>(env);
}

JAVAEnv::~JAVAEnv() {
    // A thread that was attached beforehand stays so, because other code on it may still use its
    // environment.
    if (attached_) engine::jni::javaVm()->DetachCurrentThread();
}

}  // namespace QmApp::Common
