#pragma once

#include <jni.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

/// Calls into the Java host. Without a Java VM every call quietly does nothing; a failed lookup or a Java exception is
/// cleared and logged.
namespace engine::jni {

void setJavaVm(JavaVM* vm);
/// Null when the library was not loaded by a host.
JavaVM* javaVm();
/// Null without a Java VM, and on a thread that is not attached to it.
JNIEnv* currentEnv();

/// Owns a local reference. The engine thread never returns to Java, so nothing else would free one.
template <typename T = jobject>
class Local {
public:
    Local() = default;
    Local(JNIEnv* env, T object) : env_(env), object_(object) {}
    Local(Local&& other) noexcept : env_(other.env_), object_(std::exchange(other.object_, nullptr)) {}
    Local& operator=(Local other) noexcept {
        std::swap(env_, other.env_);
        std::swap(object_, other.object_);
        return *this;
    }
    ~Local() {
        if (object_) env_->DeleteLocalRef(object_);
    }

    T get() const { return object_; }
    /// Hands the reference on, as the result of a native method.
    T release() { return std::exchange(object_, nullptr); }
    explicit operator bool() const { return object_ != nullptr; }

private:
    JNIEnv* env_ = nullptr;
    T object_ = nullptr;
};

/// Owns a global reference.
template <typename T = jobject>
class Global {
public:
    Global() = default;
    Global(JNIEnv* env, T object) : object_(static_cast<T>(env->NewGlobalRef(object))) {}
    Global(Global&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    Global& operator=(Global other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~Global() {
        if (JNIEnv* env = object_ ? currentEnv() : nullptr) env->DeleteGlobalRef(object_);
    }

    T get() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    T object_ = nullptr;
};

/// Real UTF-8, not Java's modified form. A null string reads as empty.
std::string toString(JNIEnv* env, jstring text);
std::vector<std::string> toStrings(JNIEnv* env, jobjectArray texts);
/// Bytes that are not UTF-8 become U+FFFD.
Local<jstring> toJava(JNIEnv* env, std::string_view text);
Local<jobjectArray> toJava(JNIEnv* env, const std::vector<std::string>& texts);

/// Clears a pending Java exception and logs it with `what`. True when there was one.
bool clearException(JNIEnv* env, std::string_view what);

/// The path may be written with dots or with slashes.
Local<jclass> findClass(JNIEnv* env, std::string_view classPath);

/// A static method of a class given by its path, or by a reference (a null one makes calls do nothing).
struct StaticMethod {
    std::variant<std::string_view, jclass> owner;
    const char* name;
    const char* signature;
};

/// In the order of the signature: Z, I, J, String, String[] or any object.
using Argument = std::variant<bool, int, std::int64_t, std::string_view, std::vector<std::string>, jobject>;
using Arguments = std::initializer_list<Argument>;

/// Whether the host has the method. Its absence is not logged.
bool hasMethod(const StaticMethod& method);
/// True when the method ran to its end.
bool callVoid(const StaticMethod& method, Arguments arguments = {});
/// False when the call failed.
bool callBool(const StaticMethod& method, Arguments arguments = {});
/// Empty when the call failed.
std::string callString(const StaticMethod& method, Arguments arguments = {});

}  // namespace engine::jni
