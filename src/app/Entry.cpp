#include "app/Entry.h"

#include "app/AppInit.h"
#include "app/AppLifecycle.h"
#include "engine/core/Forever.h"
#include "engine/core/Log.h"

namespace QmApp {

void nativeEntry(JNIEnv* /*env*/, jobject /*activity*/) {
    engine::logDebug("main: %s", __func__);
    Common::AppInit::getInstance();
    [[maybe_unused]] static engine::Forever<AppLifecycle> application;
}

}  // namespace QmApp
