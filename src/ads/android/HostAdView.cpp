/*
 * Drives the host's Java ad helpers through JNI. A helper registers its class under a name, and
 * each call to the host looks that name up afresh, so a view may be made before its helper
 * registers. `start` picks one of the two `init` forms and so begins the loading; it has to come
 * before the other calls.
 */
#include "ads/android/HostAdView.h"

#include <map>

#include "engine/core/Forever.h"
#include "engine/core/Log.h"
#include "engine/jni/Jni.h"
#include "foundation/android/JAVAEnv.h"

namespace {

namespace jni = engine::jni;
using QmApp::Common::JAVAEnv;

struct RegisteredHelper {
    jni::Global<jclass> type;
    jni::Global<jobject> object;
};

// An unknown name gets an empty entry, whose class is null until `registerHelper` fills it.
RegisteredHelper& registrationOf(std::string_view className) {
    static engine::Forever<std::map<std::string, RegisteredHelper>> helpers;
    return (*helpers)[std::string{className}];
}

jni::StaticMethod methodOf(const AdHelperTraits& helper, const char* name, const char* signature) {
    return {registrationOf(helper.className).type.get(), name, signature};
}

// The signature must agree with both the helper's static method and the arguments: the default
// "()V" means no arguments and no result.
void call(const AdHelperTraits& helper, const char* name, const char* signature = "()V",
          jni::Arguments arguments = {}) {
    const JAVAEnv attached;
    jni::callVoid(methodOf(helper, name, signature), arguments);
}

void logLines(const AdHelperTraits::LogLines& lines) {
    for (const char* line : lines) {
        // A list with one text leaves its second slot null.
        if (line) engine::logDebug("%s", line);
    }
}

}  // namespace

void HostAdView::registerHelper(std::string_view className, JNIEnv* env, jobject helper, jobject registered) {
    // `GetObjectClass` gives a local reference, which does not outlast the native call, so a
    // global one is stored.
    const jni::Local type(env, env->GetObjectClass(helper));
    registrationOf(className) = {{env, type.get()}, {env, registered}};
}

bool HostAdView::start(const QmApp::Common::AdsCoreSchema& config) {
    logLines(helper_.createLog);
    // `kAdcolony` points `extra` at `zoneId`, so its config goes through the form with three
    // texts.
    return helper_.extra ? init(config.adUnitId, config.adId, config.*helper_.extra)
                         : init(config.adUnitId, config.adId);
}

bool HostAdView::init(const std::string& unitId, const std::string& adId) {
    logLines(helper_.initLog);
    call(helper_, "nativeInit", "(Ljava/lang/String;Ljava/lang/String;)V", {unitId, adId});
    return true;
}

bool HostAdView::init(const std::string& unitId, const std::string& adId, const std::string& extra) {
    logLines(helper_.initLog);
    call(helper_, "nativeInit", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", {unitId, adId, extra});
    return true;
}

void HostAdView::loadAd() { call(helper_, "nativeLoadAd"); }

void HostAdView::disposeAd() {
    logLines(helper_.disposeLog);
    call(helper_, "nativeDispose");
}

void HostAdView::hideAd() { call(helper_, "nativeHide"); }

bool HostAdView::isLoaded() const {
    // Tested first, so a helper without the method is never asked for it.
    if (!helper_.hasProbe) return true;
    const JAVAEnv attached;
    return jni::callBool(methodOf(helper_, "isLoaded", "()Z"));
}
