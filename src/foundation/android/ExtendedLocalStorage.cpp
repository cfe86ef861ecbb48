/*
 * Passes requests to clear a path on to the host's QMLocalStorage class over JNI.
 */
#include "foundation/android/ExtendedLocalStorage.h"

#include "engine/core/Forever.h"
#include "engine/jni/Jni.h"
#include "foundation/util/Text.h"

namespace QmApp::Storage {

ExtendedLocalStorage& ExtendedLocalStorage::getInstance() {
    static engine::Forever<ExtendedLocalStorage> instance;
    return *instance;
}

void ExtendedLocalStorage::clear(const std::string& path) {
    // An empty path never reaches the host.
    if (path.empty()) return;
    // The host gets the result of splitFilename(), not the path as given, and the fixed second
    // argument "data".
    engine::jni::callVoid(
        {"com/quillmoor/android/common/QMLocalStorage", "clear", "(Ljava/lang/String;Ljava/lang/String;)V"},
        {splitFilename(path), std::string_view{"data"}});
}

std::string ExtendedLocalStorage::splitFilename(const std::string& path) {
    return Common::Utilities::getFileName(path);
}

}  // namespace QmApp::Storage
