#include "engine/jni/Jni.h"

#include <algorithm>
#include <type_traits>

#include "engine/core/Log.h"

namespace engine::jni {
namespace {

JavaVM* theVm = nullptr;

/// Java's own UTF-8 coder, which unlike JNI's handles emoji and zero bytes, and replaces what is malformed.
struct StringCoder {
    jclass stringClass;
    jobject utf8;
    jmethodID fromBytes;
    jmethodID getBytes;
};

const StringCoder& coder(JNIEnv* env) {
    static const StringCoder instance = [env] {
        const auto string = findClass(env, "java/lang/String");
        const auto charsets = findClass(env, "java/nio/charset/StandardCharsets");
        const jfieldID field = env->GetStaticFieldID(charsets.get(), "UTF_8", "Ljava/nio/charset/Charset;");
        const Local utf8(env, env->GetStaticObjectField(charsets.get(), field));
        return StringCoder{static_cast<jclass>(env->NewGlobalRef(string.get())), env->NewGlobalRef(utf8.get()),
                           env->GetMethodID(string.get(), "<init>", "([BLjava/nio/charset/Charset;)V"),
                           env->GetMethodID(string.get(), "getBytes", "(Ljava/nio/charset/Charset;)[B")};
    }();
    return instance;
}

Local<jclass> lookUpClass(JNIEnv* env, std::string_view classPath) {
    std::string path(classPath);
    std::ranges::replace(path, '.', '/');
    return {env, env->FindClass(path.c_str())};
}

struct FoundMethod {
    Local<jclass> owner;
    jmethodID id = nullptr;
};

/// Leaves the exception of a failed lookup pending.
FoundMethod lookUp(JNIEnv* env, const StaticMethod& method) {
    FoundMethod found;
    if (const auto* path = std::get_if<std::string_view>(&method.owner)) {
        found.owner = lookUpClass(env, *path);
    } else if (const jclass owner = std::get<jclass>(method.owner)) {
        found.owner = {env, static_cast<jclass>(env->NewLocalRef(owner))};
    }
    if (found.owner) found.id = env->GetStaticMethodID(found.owner.get(), method.name, method.signature);
    return found;
}

/// Arguments in Java's form; it owns the strings that it made.
class JavaArguments {
public:
    JavaArguments(JNIEnv* env, Arguments arguments) : env_(env) {
        for (const auto& argument : arguments) {
            values_.push_back(std::visit([this](const auto& value) { return convert(value); }, argument));
        }
    }
    const jvalue* values() const { return values_.data(); }

private:
    jvalue convert(bool value) { return {.z = value}; }
    jvalue convert(int value) { return {.i = value}; }
    jvalue convert(std::int64_t value) { return {.j = value}; }
    jvalue convert(jobject value) { return {.l = value}; }
    jvalue convert(std::string_view text) { return {.l = texts_.emplace_back(toJava(env_, text)).get()}; }
    jvalue convert(const std::vector<std::string>& texts) {
        return {.l = arrays_.emplace_back(toJava(env_, texts)).get()};
    }

    JNIEnv* env_;
    std::vector<jvalue> values_;
    std::vector<Local<jstring>> texts_;
    std::vector<Local<jobjectArray>> arrays_;
};

/// Hands the found method to `invoke`. True when that ran and nothing was thrown.
template <class Invoke>
bool call(const StaticMethod& method, Arguments arguments, Invoke invoke) {
    JNIEnv* env = currentEnv();
    if (!env) return false;
    const FoundMethod found = lookUp(env, method);
    if (found.id) invoke(env, found.owner.get(), found.id, JavaArguments(env, arguments).values());
    return !clearException(env, method.name) && found.id;
}

}  // namespace

void setJavaVm(JavaVM* vm) { theVm = vm; }

JavaVM* javaVm() { return theVm; }

JNIEnv* currentEnv() {
    void* env = nullptr;
    return theVm && theVm->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

std::string toString(JNIEnv* env, jstring text) {
    if (!text) return {};
    const StringCoder& java = coder(env);
    const Local bytes(env, static_cast<jbyteArray>(env->CallObjectMethod(text, java.getBytes, java.utf8)));
    if (clearException(env, "getBytes")) return {};
    const jsize length = env->GetArrayLength(bytes.get());
    std::string result(length, '\0');
    env->GetByteArrayRegion(bytes.get(), 0, length, reinterpret_cast<jbyte*>(result.data()));
    return result;
}

std::vector<std::string> toStrings(JNIEnv* env, jobjectArray texts) {
    std::vector<std::string> result(texts ? env->GetArrayLength(texts) : 0);
    for (jsize index = 0; auto& text : result) {
        const Local element(env, static_cast<jstring>(env->GetObjectArrayElement(texts, index++)));
        text = toString(env, element.get());
    }
    return result;
}

Local<jstring> toJava(JNIEnv* env, std::string_view text) {
    const StringCoder& java = coder(env);
    const auto length = static_cast<jsize>(text.size());
    const Local bytes(env, env->NewByteArray(length));
    if (clearException(env, "NewByteArray")) return {};
    env->SetByteArrayRegion(bytes.get(), 0, length, reinterpret_cast<const jbyte*>(text.data()));
    Local result(env, static_cast<jstring>(env->NewObject(java.stringClass, java.fromBytes, bytes.get(), java.utf8)));
    clearException(env, "String");
    return result;
}

Local<jobjectArray> toJava(JNIEnv* env, const std::vector<std::string>& texts) {
    Local array(env, env->NewObjectArray(static_cast<jsize>(texts.size()), coder(env).stringClass, nullptr));
    if (clearException(env, "NewObjectArray")) return {};
    for (jsize index = 0; const auto& text : texts) {
        env->SetObjectArrayElement(array.get(), index++, toJava(env, text).get());
    }
    return array;
}

bool clearException(JNIEnv* env, std::string_view what) {
    if (!env->ExceptionCheck()) return false;
    const Local thrown(env, env->ExceptionOccurred());
    env->ExceptionClear();

    const Local type(env, env->GetObjectClass(thrown.get()));
    const jmethodID describe = env->GetMethodID(type.get(), "toString", "()Ljava/lang/String;");
    const Local text(env, static_cast<jstring>(env->CallObjectMethod(thrown.get(), describe)));
    if (env->ExceptionCheck()) env->ExceptionClear();
    // JNI's own coder will do for a log line, and cannot throw again.
    const char* description = text ? env->GetStringUTFChars(text.get(), nullptr) : nullptr;
    logError("The host failed in %s: %s", std::string(what).c_str(), description ? description : "an exception");
    if (description) env->ReleaseStringUTFChars(text.get(), description);
    return true;
}

Local<jclass> findClass(JNIEnv* env, std::string_view classPath) {
    auto found = lookUpClass(env, classPath);
    clearException(env, classPath);
    return found;
}

bool hasMethod(const StaticMethod& method) {
    JNIEnv* env = currentEnv();
    if (!env) return false;
    const bool found = lookUp(env, method).id != nullptr;
    env->ExceptionClear();
    return found;
}

bool callVoid(const StaticMethod& method, Arguments arguments) {
    return call(method, arguments, [](JNIEnv* env, auto... target) { env->CallStaticVoidMethodA(target...); });
}

bool callBool(const StaticMethod& method, Arguments arguments) {
    bool answer = false;
    const auto invoke = [&](JNIEnv* env, auto... target) { answer = env->CallStaticBooleanMethodA(target...); };
    return call(method, arguments, invoke) && answer;
}

std::string callString(const StaticMethod& method, Arguments arguments) {
    Local<jstring> answer;
    const auto invoke = [&](JNIEnv* env, auto... target) {
        answer = {env, static_cast<jstring>(env->CallStaticObjectMethodA(target...))};
    };
    return call(method, arguments, invoke) ? toString(currentEnv(), answer.get()) : std::string();
}

}  // namespace engine::jni
