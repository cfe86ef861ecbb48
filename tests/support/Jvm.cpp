/*
 * Runs the Java host inside the test process and scripts its answers over JNI. The first Jvm
 * starts the VM and registers it with the engine; later ones find it there and only install the
 * scripted platform anew. While a Jvm lives, its subscription has the host deliver answers ahead
 * of the frames. Subjects and answers cross to Java as strings.
 */
#include "support/Jvm.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/jni/Jni.h"
#include "support/EngineTest.h"

namespace jni = engine::jni;

// The VM keeps its memory to the end of the process, much of it where the leak checker cannot see a pointer to it, and
// so does the desktop's message bus that a window connects to.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\nleak:libjava.so\nleak:libjimage.so\nleak:libzip.so\nleak:libnet.so\nleak:libnio.so\n"
           "leak:libawt\nleak:libdbus-1.so\n";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

namespace support {
namespace {

constexpr const char* kPlatform = "com/quillmoor/testing/ScriptedPlatform";

// The names stand in the order of HostAnswer, whose value is the index: Cancel is 2 and gives
// "CANCELLED". A new answer needs its name at the same place, or at() throws.
std::string_view nameOf(HostAnswer answer) {
    constexpr std::array kNames = {"SUCCEEDED", "REFUSED", "CANCELLED", "NEVER"};
    return kNames.at(static_cast<size_t>(answer));
}

// Takes over the VM's printing and passes the text on to the stream, up to 4095 bytes a call. Only
// a piece that begins with "WARNING" fails the test, without stopping it.
[[gnu::format(printf, 2, 0)]] jint printForVm(FILE* stream, const char* format, va_list arguments) {
    std::array<char, 4096> text{};
    const int length = std::vsnprintf(text.data(), text.size(), format, arguments);
    std::fputs(text.data(), stream);
    if (std::string_view(text.data()).starts_with("WARNING")) ADD_FAILURE() << "-Xcheck:jni: " << text.data();
    return length;
}

/// A process can start a VM only once, and it stays to the end.
void startVm() {
    if (jni::javaVm()) return;
    const std::string build = buildDirectory();
    // Without the attach mechanism the VM leaves no socket in /tmp when a test ends abruptly.
    std::vector<std::string> flags = {"-Xcheck:jni",
                                      "-Xrs",
                                      "-Xmx64m",
                                      "-XX:+UseSerialGC",
                                      "-XX:TieredStopAtLevel=1",
                                      "-XX:-UsePerfData",
                                      "-XX:+DisableAttachMechanism",
                                      "-Djava.class.path=" + build + "/tessivo.jar:" + build + "/test_host.jar"};
    std::string printHook = "vfprintf";
    // The options point into `printHook` and `flags`, so neither may change until the VM is
    // created.
    std::vector<JavaVMOption> options = {{printHook.data(), reinterpret_cast<void*>(&printForVm)}};
    for (auto& flag : flags) options.push_back({flag.data(), nullptr});

    // JNI_FALSE makes the VM refuse to start on an option it does not know.
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&vm, &env, &arguments) != JNI_OK) throw std::runtime_error("cannot start the Java VM");
    jni::setJavaVm(vm);
}

// With `once` the answer serves a single request; otherwise it stands for the later ones.
void script(const std::string& subject, HostAnswer answer, int framesLate, bool once) {
    jni::callVoid({kPlatform, "script", "(Ljava/lang/String;Ljava/lang/String;IZ)V"},
                  {subject, nameOf(answer), framesLate, once});
}

}  // namespace

Jvm::Jvm(const HostOptions& options) {
    startVm();
    std::vector<std::string> arguments = {"--window", options.smallScreen ? "960x540" : "1366x768", "--language",
                                          options.language};
    if (options.sandbox) arguments.push_back("--sandbox");
    if (!jni::callVoid({kPlatform, "install", "(Ljava/lang/String;[Ljava/lang/String;)V"},
                       {buildDirectory() + "/libtessivo.so", arguments})) {
        throw std::runtime_error("cannot start the host");
    }
    // The language is set on both sides: the host got it in its arguments, the engine gets it
    // here.
    engine::Application::setLanguage(options.language);
    deliveries_ = beforeEachFrame([] { jni::callVoid({"com/quillmoor/host/Host", "deliverAnswers", "()V"}); });
}

void Jvm::answer(const std::string& subject, HostAnswer answer, int framesLate) {
    script(subject, answer, framesLate, false);
}

void Jvm::answerNext(const std::string& subject, HostAnswer answer, int framesLate) {
    script(subject, answer, framesLate, true);
}

bool Jvm::answerWaiting(const std::string& subject, HostAnswer answer) {
    return jni::callBool({kPlatform, "answerOldest", "(Ljava/lang/String;Ljava/lang/String;)Z"},
                         {subject, nameOf(answer)});
}

void Jvm::offer(const std::string& feature, bool offered) {
    jni::callVoid({kPlatform, "offer", "(Ljava/lang/String;Z)V"}, {feature, offered});
}

std::vector<std::string> Jvm::asked(const std::string& subject) const {
    std::istringstream text(
        jni::callString({kPlatform, "requests", "(Ljava/lang/String;)Ljava/lang/String;"}, {subject}));
    std::vector<std::string> requests;
    // Splitting at null characters keeps the spaces and line breaks within a request: "a b", a
    // null and "c" give two entries. An empty answer gives none.
    for (std::string request; std::getline(text, request, '\0');) requests.push_back(request);
    return requests;
}

}  // namespace support
