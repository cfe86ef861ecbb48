#pragma once

#include <jni.h>

namespace QmApp::Common {

/// The JNI environment of the current thread, which is attached to the Java VM for this scope if it has to be.
class JAVAEnv {
public:
    JAVAEnv();
    ~JAVAEnv();
    JAVAEnv(const JAVAEnv&) = delete;
    JAVAEnv& operator=(const JAVAEnv&) = delete;

    /// False without a Java VM.
    explicit operator bool() const { return env_ != nullptr; }
    JNIEnv* operator->() const { return env_; }
    JNIEnv* get() const { return env_; }

private:
    JNIEnv* env_;
    bool attached_ = false;
};

}  // namespace QmApp::Common
