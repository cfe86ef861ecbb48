/*
 * Looks up the host's Java classes and method IDs in one pass and converts engine values into Java
 * objects with them. `initialize` builds the single Helper, and `get` hands it out from then on. A
 * failed lookup leaves a null entry and doesn't stop the others, so users of an ID test it before
 * calling. The two container conversions call themselves, and the array one also calls the Bundle
 * one, to follow nested values down.
 */
#include "social/android/Helper.h"

#include <optional>

#include "engine/core/Forever.h"

namespace jni = engine::jni;
using engine::Value;

namespace QmApp::Social {
namespace {

engine::Forever<std::optional<Helper>> _initialized;

// The local reference from `findClass` lasts until the end of this statement, long enough for the
// global one to be made from it.
Helper::Class classAt(JNIEnv* env, const char* path) { return {env, jni::findClass(env, path).get()}; }

}  // namespace

// A repeated call destroys the previous Helper and looks everything up again.
void Helper::initialize(JNIEnv* env) { _initialized->emplace(env); }

const Helper* Helper::get() { return *_initialized ? &**_initialized : nullptr; }

Helper::Helper(JNIEnv* env)
    : jObjectClassID(classAt(env, "java/lang/Object")),
      jStringClassID(classAt(env, "java/lang/String")),
      jBundleClassID(classAt(env, "android/os/Bundle")),
      jSessionClassID(classAt(env, kSessionClass)),
      jRequestClassID(classAt(env, "com/quillmoor/facebook/Request")),
      jWebDialogClassID(classAt(env, "com/quillmoor/facebook/WebDialog")),
      jDialogClassID(classAt(env, "com/quillmoor/facebook/Dialog")),
      jTwitterClassID(classAt(env, "com/quillmoor/twitter/Twitter")) {
    // `lookUp` is a pointer to a JNIEnv member, so instance and static lookups share this code. A
    // missing class gives null without a JNI call. A missing method throws in Java, and that must
    // be cleared before the next lookup.
    const auto find = [env](auto lookUp, const Class& owner, const char* name, const char* signature) {
        const jmethodID method = owner ? (env->*lookUp)(owner.get(), name, signature) : nullptr;
        jni::clearException(env, name);
        return method;
    };
    const auto ofBundle = [&](const char* name, const char* signature) {
        return find(&JNIEnv::GetMethodID, jBundleClassID, name, signature);
    };
    const auto of = [&](const Class& owner, const char* name, const char* signature) {
        return find(&JNIEnv::GetStaticMethodID, owner, name, signature);
    };

    jBundleConstructor = ofBundle("<init>", "()V");
    jBundlePutStringMethodID = ofBundle("putString", "(Ljava/lang/String;Ljava/lang/String;)V");
    jBundlePutBundleMethodID = ofBundle("putBundle", "(Ljava/lang/String;Landroid/os/Bundle;)V");
    jBundlePutStringArrayMethodID = ofBundle("putStringArray", "(Ljava/lang/String;[Ljava/lang/String;)V");
    jRequestRequestMethodID = of(jRequestClassID, "request", "(JLjava/lang/String;Landroid/os/Bundle;I)V");
    jWebDialogShowMethodID = of(jWebDialogClassID, "show", "(JLjava/lang/String;Landroid/os/Bundle;)V");
    jDialogCanPresentShareDialogMethodID = of(jDialogClassID, "canPresentShareDialog", "()Z");
    // One host check answers for both kinds of share dialog.
    jDialogCanPresentShareActionDialogMethodID = jDialogCanPresentShareDialogMethodID;
    jDialogPresentShareDialogMethodID = of(jDialogClassID, "presentShareDialog", "(JLandroid/os/Bundle;)V");
    jDialogPresentShareActionDialogMethodID =
        of(jDialogClassID, "presentShareOpenGraphActionDialog", "(JLandroid/os/Bundle;)V");
    jTwitterTweetMethodID = of(jTwitterClassID, "tweet", "(Ljava/lang/String;Ljava/lang/String;)V");
}

std::vector<std::string> Helper::valueVector2StringList(const engine::ValueVector& values) {
    std::vector<std::string> texts;
    for (const auto& value : values) texts.push_back(value.asString());
    return texts;
}

jni::Local<jobject> Helper::valueMap2jBundle(JNIEnv* env, const engine::ValueMap& map) const {
    if (!jBundleConstructor) return {};
    Local<jobject> bundle(env, env->NewObject(jBundleClassID.get(), jBundleConstructor));
    if (jni::clearException(env, "Bundle")) return {};

    // An entry whose method is missing is left out. An exception from one entry is cleared so that
    // the next can still be put.
    const auto put = [&](jmethodID method, const std::string& name, const auto& object) {
        if (method) env->CallVoidMethod(bundle.get(), method, string2jString(env, name).get(), object.get());
        jni::clearException(env, "Bundle");
    };
    // For example, {"link": "x", "tags": ["a", "b"], "action": {"type": "y"}} becomes one
    // `putString`, one `putStringArray` with two texts and one `putBundle`, whose inner Bundle is
    // built by the same method.
    for (const auto& [name, value] : map) {
        if (value.type() == Value::Type::Vector) {
            put(jBundlePutStringArrayMethodID, name,
                stringList2jStringArray(env, valueVector2StringList(value.asVector())));
        } else if (value.type() == Value::Type::Map) {
            put(jBundlePutBundleMethodID, name, valueMap2jBundle(env, value.asMap()));
        } else {
            put(jBundlePutStringMethodID, name, string2jString(env, value.asString()));
        }
    }
    return bundle;
}

jni::Local<jobjectArray> Helper::valueVector2jObjectArray(JNIEnv* env, const engine::ValueVector& values) const {
    Local<jobjectArray> array(env,
                              env->NewObjectArray(static_cast<jsize>(values.size()), jObjectClassID.get(), nullptr));
    if (jni::clearException(env, "NewObjectArray")) return {};

    jsize index = 0;
    // Must run exactly once per value, so that `index` matches the value's position and stays
    // within the array's size. A conversion that failed stores null and still uses up its slot.
    const auto append = [&](const auto& object) { env->SetObjectArrayElement(array.get(), index++, object.get()); };
    // For example, ["a", ["b"], {}] gives a String in slot 0, an Object[] of one in slot 1 and an
    // empty Bundle in slot 2.
    for (const auto& value : values) {
        if (value.type() == Value::Type::Vector) {
            append(valueVector2jObjectArray(env, value.asVector()));
        } else if (value.type() == Value::Type::Map) {
            append(valueMap2jBundle(env, value.asMap()));
        } else {
            append(string2jString(env, value.asString()));
        }
    }
    return array;
}

}  // namespace QmApp::Social
