// The library's side of the host's launcher: com.quillmoor.tessivoapp.Tessivo and its helpers.

#include <array>
#include <string>

#include "app/Entry.h"
#include "engine/app/Application.h"
#include "engine/app/Director.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/jni/Jni.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueTable.h"

namespace jni = engine::jni;

namespace {

constexpr const char* kWindowTitle = "Tessivo";
// prepareDirectories looks for these in order and reports the first that is missing, so a folder
// added here becomes a condition for starting the game.
constexpr std::array kAssetFolders = {"audio_mid", "config", "fonts", "ipad", "iphone", "json", "language"};

/// Returns what is wrong, or an empty text.
std::string prepareDirectories(const std::string& assets, const std::string& data) {
    // The root is set first because the loop reads it back. Folder names are appended with no
    // separator, so assetRoot() has to end in one.
    auto& files = engine::Files::get();
    files.setAssetRoot(assets);
    for (const char* folder : kAssetFolders) {
        const std::string path = files.assetRoot() + folder;
        if (!files.isDirectory(path)) return "the assets in " + path + " are missing; scripts/build makes them";
    }
    if (!files.setWritableDirectory(data)) return "cannot write to the data directory " + data;
    // The lock belongs to the directory set just above, so it can only be taken after that. It
    // keeps two running games from writing to the same data.
    if (!files.lockWritableDirectory()) return "the game is already running on the data directory " + data;
    return {};
}

// Runs the window until the director returns, then closes the sound device and passes on the
// director's text about what went wrong.
std::string runFrames(JNIEnv* env, int width, int height) {
    // The class and the method id are looked up once, not per frame. The frame callback holds them
    // and env by reference, which works because runInWindow returns before they go out of scope. A
    // JNIEnv belongs to its thread, so the callback must run on this one.
    const auto host = jni::findClass(env, "com/quillmoor/host/Host");
    const jmethodID deliverAnswers = env->GetStaticMethodID(host.get(), "deliverAnswers", "()V");

    // The splash plays no sound, so the sound device opens after its first frame rather than before it.
    int framesBeforeSound = 1;
    std::string problem = engine::Director::get().runInWindow({kWindowTitle, width, height}, [&] {
        // Opens the device on the second call. The counter goes from 1 to 0 on the first call,
        // matches 0 on the second and becomes -1, and from then on the left-hand test fails, so it
        // neither matches again nor counts further down.
        if (framesBeforeSound >= 0 && framesBeforeSound-- == 0) engine::Audio::get().useDevice();
        env->CallStaticVoidMethod(host.get(), deliverAnswers);
        // A Java exception left pending would make most of the JNI calls that follow illegal, so
        // it is cleared within the frame.
        jni::clearException(env, "deliverAnswers");
    });
    engine::Audio::get().closeDevice();
    return problem;
}

}  // namespace

extern "C" {

// The Java VM calls this as it loads the library. The VM pointer is what can be kept, as a JNIEnv
// is valid only on its own thread.
JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    jni::setJavaVm(vm);
    return JNI_VERSION_1_6;
}

JNIEXPORT jstring Java_com_quillmoor_tessivoapp_Tessivo_nativePrepare(JNIEnv* env, jclass, jstring assets, jstring data,
                                                                      jstring language, jboolean verbose) {
    engine::setLogVerbose(verbose);
    engine::Application::setLanguage(jni::toString(env, language));
    engine::logInfo("Language: %s", engine::Application::language().c_str());
    // Here, before the engine thread starts, as it sets what SDL reads from the environment.
    engine::Director::prepareDisplay(kWindowTitle);
    // release() gives up ownership of the local reference, which must still be alive when it is
    // returned to Java.
    return jni::toJava(env, prepareDirectories(jni::toString(env, assets), jni::toString(env, data))).release();
}

JNIEXPORT void Java_com_quillmoor_tessivoapp_Tessivo_nativeConnectDisplay(JNIEnv*, jclass) {
    engine::Director::connectDisplay();
}

JNIEXPORT void Java_com_quillmoor_tessivoapp_Tessivo_nativeEntry(JNIEnv* env, jobject activity) {
    QmApp::nativeEntry(env, activity);
}

JNIEXPORT jstring Java_com_quillmoor_tessivoapp_Tessivo_nativeRunFrames(JNIEnv* env, jclass, jint width, jint height) {
    return jni::toJava(env, runFrames(env, width, height)).release();
}

JNIEXPORT void Java_com_quillmoor_host_Host_logDebug(JNIEnv* env, jclass, jstring line) {
    engine::logDebug("%s", jni::toString(env, line).c_str());
}

JNIEXPORT void Java_com_quillmoor_host_Host_logError(JNIEnv* env, jclass, jstring line) {
    engine::logError("%s", jni::toString(env, line).c_str());
}

JNIEXPORT void Java_com_quillmoor_android_common_QMLocalStorage_nativeClear(JNIEnv* env, jclass, jstring fileName) {
    const std::string path = engine::Files::get().writableDirectory() + jni::toString(env, fileName);
    engine::KeyValueTable table;
    // Opening any other file would move it aside as a damaged database.
    if (path.ends_with(".sqlite") && engine::Files::get().exists(path) && table.open(path)) table.clear();
}

}  // extern "C"
