#pragma once

#include <string>
#include <vector>

#include "engine/jni/Jni.h"
#include "engine/storage/Value.h"

namespace QmApp::Social {

/// The host's social classes and methods, looked up once, and the conversions of values into Java objects.
class Helper {
public:
    using Class = engine::jni::Global<jclass>;
    template <class T>
    using Local = engine::jni::Local<T>;

    static constexpr char kSessionClass[] = "com/quillmoor/facebook/Session";

    static void initialize(JNIEnv* env);
    /// Null until the host has reported its session.
    static const Helper* get();
    explicit Helper(JNIEnv* env);

    static std::string jString2String(JNIEnv* env, jstring text) { return engine::jni::toString(env, text); }
    static Local<jstring> string2jString(JNIEnv* env, const std::string& text) {
        return engine::jni::toJava(env, text);
    }
    static std::vector<std::string> jStringArray2StringList(JNIEnv* env, jobjectArray texts) {
        return engine::jni::toStrings(env, texts);
    }
    static Local<jobjectArray> stringList2jStringArray(JNIEnv* env, const std::vector<std::string>& texts) {
        return engine::jni::toJava(env, texts);
    }
    static std::vector<std::string> valueVector2StringList(const engine::ValueVector& values);
    /// A list becomes a String[], a map a nested Bundle, and anything else its text.
    Local<jobject> valueMap2jBundle(JNIEnv* env, const engine::ValueMap& map) const;
    /// An Object[] of nested arrays, Bundles and texts.
    Local<jobjectArray> valueVector2jObjectArray(JNIEnv* env, const engine::ValueVector& values) const;

    /// Calls a static method that was looked up here. False when it is missing or throws.
    template <class... Args>
    static bool call(JNIEnv* env, const Class& owner, jmethodID method, Args... arguments) {
        if (method) env->CallStaticVoidMethod(owner.get(), method, arguments...);
        return method && !engine::jni::clearException(env, "a social dialog");
    }

    /// Whatever the host lacks is null.
    Class jObjectClassID;
    Class jStringClassID;
    Class jBundleClassID;
    Class jSessionClassID;
    Class jRequestClassID;
    Class jWebDialogClassID;
    Class jDialogClassID;
    Class jTwitterClassID;
    jmethodID jBundleConstructor;
    jmethodID jBundlePutStringMethodID;
    jmethodID jBundlePutBundleMethodID;
    jmethodID jBundlePutStringArrayMethodID;
    jmethodID jRequestRequestMethodID;
    jmethodID jWebDialogShowMethodID;
    jmethodID jDialogCanPresentShareDialogMethodID;
    jmethodID jDialogCanPresentShareActionDialogMethodID;
    jmethodID jDialogPresentShareDialogMethodID;
    jmethodID jDialogPresentShareActionDialogMethodID;
    jmethodID jTwitterTweetMethodID;
};

}  // namespace QmApp::Social
