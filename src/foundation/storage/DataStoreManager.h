#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "foundation/storage/DataStore.h"

namespace QmApp::Storage {

/// The versions under which a store was last opened.
struct DataStoreMeta {
    std::string storeKey;
    std::string appVersion;
    std::string storeVersion;
};

/// The versions of every store, by store name.
struct DataStoreMetaWrapper {
    std::map<std::string, DataStoreMeta> metaInfoMap;
};

/// Opens the named stores on first use, and empties one whose version has changed.
class DataStoreManager {
public:
    static DataStoreManager& getInstance();
    DataStoreManager();

    /// Settings and progress.
    DataStore& getUser();
    /// What can be fetched or read again. A new app version empties it.
    DataStore& getCache();
    /// Never saved.
    DataStore& getMemory();
    DataStore& getLocal();
    DataStore& getCloud();

    std::unique_ptr<DataStore> createStore(const std::string& name, DataStoreType type, const std::string& version);

private:
    DataStore& getStore(const std::string& name, DataStoreType type);
    const DataStoreMeta& setMetaInfo(const std::string& name, const std::string& version);
    static bool shouldPurge(DataStoreType type, const std::optional<DataStoreMeta>& previous,
                            const DataStoreMeta& current);
    void pullMetaInfoFromStore();
    void pushMetaInfoToStore() const;
    static std::string serializeMetaInfo(const DataStoreMetaWrapper& wrapper);
    static DataStoreMetaWrapper deSerializeMetaInfo(const std::string& text);

    std::map<DataStoreType, std::unique_ptr<DataStore>> stores_;
    DataStoreMetaWrapper meta_;
};

}  // namespace QmApp::Storage
