#pragma once

#include <jni.h>

namespace QmApp {

/// Wires the services together and makes the application object. The launcher calls it while the host's activity is
/// being created: after the asset root and the writable directory are set, before there is anything to draw on.
void nativeEntry(JNIEnv* env, jobject activity);

}  // namespace QmApp
