// The native methods of the host's class com.quillmoor.common.Common. The host calls them on the engine thread.

#include "engine/jni/Jni.h"
#include "foundation/services/AppManager.h"
#include "foundation/services/GlobalEventHub.h"
#include "foundation/storage/DataStore.h"

namespace {

using namespace QmApp::Common;
using engine::jni::toString;

// Both purchase outcomes raise the same event, so listeners tell them apart by the code alone.
void reportPurchase(int code, const std::string& productId) {
    GlobalEventHub::getInstance().executeEvent(ConsumablePurchaseResult, code, productId);
}

}  // namespace

extern "C" {

// The JVM finds this function by its name, which spells out package, class and method, so renaming
// either side breaks the call. The value goes into userSettings() under the given key.
JNIEXPORT void JNICALL Java_com_quillmoor_common_Common_updateAndroidPreferences(JNIEnv* env, jclass, jstring key,
                                                                                 jstring value) {
    QmApp::Services::AppManager::userSettings().setKey(toString(env, key), toString(env, value));
}

// Reports success with the product id; the product itself is not granted here.
JNIEXPORT void JNICALL Java_com_quillmoor_common_Common_OnConsumableProductPurchaseComplete(JNIEnv* env, jclass,
                                                                                            jstring productId) {
    reportPurchase(kEventSucceeded, toString(env, productId));
}

// Carries the product id but no reason for the failure.
JNIEXPORT void JNICALL Java_com_quillmoor_common_Common_OnConsumableProductPurchaseError(JNIEnv* env, jclass,
                                                                                         jstring productId) {
    reportPurchase(kEventFailed, toString(env, productId));
}

}  // extern "C"
