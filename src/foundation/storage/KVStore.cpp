/*
 * Opens a single table on first use, in a file named "qm", the lower-cased app name and ".sqlite".
 * The directory is joined without a separator, so it must end in one.
 */
#include "foundation/storage/KVStore.h"

#include "engine/core/Forever.h"
#include "engine/storage/Files.h"
#include "foundation/services/AppManager.h"
#include "foundation/util/Text.h"

namespace QmApp::Storage {

KVStore& KVStore::getInstance() {
    static engine::Forever<KVStore> instance;
    return *instance;
}

KVStore::KVStore() {
    std::string appName = Services::AppManager::get().appName();
    Common::Utilities::tolower(appName);
    table_.open(engine::Files::get().writableDirectory() + "qm" + appName + ".sqlite");
}

}  // namespace QmApp::Storage
