#include "app/Entry.h"

#include <malloc.h>

#include "app/AppInit.h"
#include "app/AppLifecycle.h"
#include "engine/core/Forever.h"
#include "engine/core/Log.h"

namespace QmApp {
namespace {

/// Each level frees a few megabytes of pixels and takes as many again. Left to itself the allocator hands them back to
/// the system in between, and getting the pages again takes five times as long as the cut.
void keepFreedMemory() {
    constexpr int kLargestImageBytes = 8 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargestImageBytes);
    mallopt(M_TRIM_THRESHOLD, 2 * kLargestImageBytes);
}

}  // namespace

void nativeEntry(JNIEnv* /*env*/, jobject /*activity*/) {
    engine::logDebug("main: %s", __func__);
    keepFreedMemory();
    Common::AppInit::getInstance();
    [[maybe_unused]] static engine::Forever<AppLifecycle> application;
}

}  // namespace QmApp
