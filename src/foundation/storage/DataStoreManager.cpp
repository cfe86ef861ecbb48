/*
 * Opens each kind of store once and decides at that moment whether its old contents are emptied. A
 * getter looks in stores_ and makes the store if it is missing. Making one compares the versions
 * remembered in meta_ with the present ones, opens the store with the verdict, and then writes
 * meta_ back to the KVStore as one JSON row. The constructor reads that row, because every later
 * comparison rests on it.
 */
#include "foundation/storage/DataStoreManager.h"

#include "engine/core/Forever.h"
#include "foundation/config/ConfigurationBase.h"
#include "foundation/json/CSJsonDictionary.h"
#include "foundation/json/JsonWriter.h"
#include "foundation/services/AppManager.h"
#include "foundation/storage/KVStore.h"

namespace QmApp::Storage {
namespace {

using Services::AppManager;

constexpr char kMetaInfoKey[] = "DataStoreManager.MetaInfoKey";

}  // namespace

DataStoreManager& DataStoreManager::getInstance() {
    static engine::Forever<DataStoreManager> instance;
    return *instance;
}

DataStoreManager::DataStoreManager() { pullMetaInfoFromStore(); }

DataStore& DataStoreManager::getUser() { return getStore("UserSettings", DataStoreType::UserSettings); }

DataStore& DataStoreManager::getCache() { return getStore("ResponseCache", DataStoreType::ResponseCache); }

DataStore& DataStoreManager::getMemory() { return getStore("InMemory", DataStoreType::InMemory); }

DataStore& DataStoreManager::getLocal() { return getStore("LocalSettings", DataStoreType::LocalSettings); }

DataStore& DataStoreManager::getCloud() { return getStore("CloudSettings", DataStoreType::CloudSettings); }

// The type alone is the key, so `name` and the default version matter only on the first call for a
// type. The pointer is filled once and not replaced here, so the returned reference stays good
// while the manager lives.
DataStore& DataStoreManager::getStore(const std::string& name, DataStoreType type) {
    std::unique_ptr<DataStore>& store = stores_[type];
    if (!store) store = createStore(name, type, DataStore::kDefaultVersion);
    return *store;
}

// The caller owns the result. A store made directly through here is not entered in stores_, though
// its versions are recorded under its name.
std::unique_ptr<DataStore> DataStoreManager::createStore(const std::string& name, DataStoreType type,
                                                         const std::string& version) {
    std::optional<DataStoreMeta> previous;
    // This has to be a copy taken before setMetaInfo, which overwrites the same entry; a reference
    // would compare the new versions with themselves. Testing with contains keeps operator[] from
    // adding an empty entry that would pass for an earlier version.
    if (meta_.metaInfoMap.contains(name)) previous = meta_.metaInfoMap[name];
    const bool purge = shouldPurge(type, previous, setMetaInfo(name, version));
    auto store = std::make_unique<DataStore>(name, type, version, purge);
    // After the purge, so that one which is interrupted runs again at the next start.
    pushMetaInfoToStore();
    return store;
}

const DataStoreMeta& DataStoreManager::setMetaInfo(const std::string& name, const std::string& version) {
    return meta_.metaInfoMap[name] = {name, AppManager::config().appVersion(), version};
}

bool DataStoreManager::shouldPurge(DataStoreType type, const std::optional<DataStoreMeta>& previous,
                                   const DataStoreMeta& current) {
    // A store without a record is kept, even when the configuration asks for a purge on restart.
    // With a record, going from app version 1.0 to 1.1 under the same store version empties the
    // ResponseCache but leaves UserSettings alone.
    if (!previous) return false;
    return AppManager::config().purgeAllStatesOnRestart() || previous->storeVersion != current.storeVersion ||
           (type == DataStoreType::ResponseCache && previous->appVersion != current.appVersion);
}

void DataStoreManager::pullMetaInfoFromStore() {
    KVStore& table = KVStore::getInstance();
    const std::string row = table.get(kMetaInfoKey);
    meta_ = deSerializeMetaInfo(row);
    // An empty row has nothing to rescue, and a row that parses was already taken in by
    // deSerializeMetaInfo.
    if (row.empty() || Services::CSJsonDictionary{}.initWithDescription(row)) return;
    // The row is written again as soon as a store is made, so the file goes aside first, and the stores' versions that
    // still read decide what is emptied.
    table.keepCopy(kMetaInfoKey);
    for (const auto& item : Services::CSJsonDictionary::objectsWithin(row)) {
        const std::string name = item.getItemStringValue("storeKey");
        // An item cut off before its storeVersion is skipped: an empty version would differ from
        // the current one and empty the store, while no record keeps it.
        if (item.hasMember("storeVersion")) {
            // try_emplace leaves an entry that is already there, so the first of several items
            // with one name counts.
            meta_.metaInfoMap.try_emplace(name, DataStoreMeta{name, item.getItemStringValue("appVersion"),
                                                              item.getItemStringValue("storeVersion")});
        }
    }
}

void DataStoreManager::pushMetaInfoToStore() const {
    KVStore::getInstance().add(kMetaInfoKey, serializeMetaInfo(meta_));
}

std::string DataStoreManager::serializeMetaInfo(const DataStoreMetaWrapper& wrapper) {
    return Services::JsonWriter::write([&](Services::JsonWriter& json) {
        json.addObjects("metaInfoMap", wrapper.metaInfoMap, [&](const auto& entry) {
            json.addString("storeKey", entry.second.storeKey);
            json.addString("appVersion", entry.second.appVersion);
            json.addString("storeVersion", entry.second.storeVersion);
        });
    });
}

DataStoreMetaWrapper DataStoreManager::deSerializeMetaInfo(const std::string& text) {
    Services::CSJsonDictionary json;
    json.initWithDescription(text);
    DataStoreMetaWrapper wrapper;
    for (const auto& item : json.getSubItems("metaInfoMap")) {
        const std::string name = item.getItemStringValue("storeKey");
        wrapper.metaInfoMap[name] = {name, item.getItemStringValue("appVersion"),
                                     item.getItemStringValue("storeVersion")};
    }
    return wrapper;
}

}  // namespace QmApp::Storage
