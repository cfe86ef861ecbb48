#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/util/SharedObject.h"

namespace QmApp::Storage {

enum class DataStoreType { InMemory = 0, ResponseCache = 1, LocalSettings = 2, UserSettings = 3, CloudSettings = 4 };

/// The contents of a store, which are saved as one JSON row.
struct DataStorePacket {
    std::string packetName;
    std::string version;
    /// By canonical key. The response cache maps each key to itself and keeps the value in a row of that name.
    std::map<std::string, std::string> dataMap;
};

/// A named store of strings, saved on every change, and of decoded objects, which last for the process.
/// Reach one through `AppManager::userSettings()`, `AppManager::getCache()` or the `DataStoreManager`.
class DataStore {
public:
    using Parser = std::function<Common::SharedObject(const std::string& text)>;
    using Serializer = std::function<std::string(const Common::SharedObject& object)>;

    static constexpr char kDefaultVersion[] = "v1";

    DataStore(const std::string& name, DataStoreType type, const std::string& version = kDefaultVersion,
              bool purge = false);
    ~DataStore();
    DataStore(const DataStore&) = delete;
    DataStore& operator=(const DataStore&) = delete;

    /// The value, or "".
    std::string getKey(const std::string& key) const;
    /// The value as a decimal number, or the default when it is empty.
    int getIntKey(const std::string& key, int defaultValue) const;
    /// False when the table could not be written. The value can then still be read; it goes out with the next write,
    /// or when it is tried again every few seconds while the game runs. An empty key keeps nothing.
    bool setKey(const std::string& key, const std::string& value);
    /// Tries again to write what could not be saved, if there is any.
    void saveUnsaved();
    /// Keeps a copy of the saved data, before anything replaces it, for a value that the caller cannot read.
    void keepDamaged(const std::string& key) const;
    /// For a key that has no value: takes as its own the value of the one key that a damaged byte has turned it into,
    /// keeping the saved data aside first. False where there is no such key, or more than one.
    bool recoverDamagedKey(const std::string& key);

    /// The object kept under the key: `getObject(key).as<Pieces>()`. When there is none, the parser makes one from
    /// the stored text, and a text that it refuses is cleared.
    Common::SharedObject getObject(const std::string& key, const Parser& parser = {});
    /// Keeps the object (any shared or unique pointer; null forgets it). With a serializer its text is saved too.
    bool setObject(const std::string& key, Common::SharedObject object, const Serializer& serializer = {});

    /// Fixed answers, whatever the store holds.
    bool hasKey(const std::string&) const { return true; }
    std::vector<std::string> getKeys() const { return {}; }
    bool reset() { return true; }
    std::string getData() const { return {}; }
    std::string setData() { return {}; }

    static std::string GetDataStoreTypeString(DataStoreType type);
    std::string getCanonicalKey(const std::string& key) const;
    static std::string serialize(const DataStorePacket& packet);
    DataStorePacket deserialize(const std::string& text) const;

private:
    void Initialize(const std::string& name, DataStoreType type, const std::string& version, bool purge);
    bool pushToPersistentStore();
    DataStorePacket pullFromPersistentStore(bool force) const;
    DataStorePacket migrateAndGetDeprecatedSettings() const;
    /// The entries that still read from a row that does not.
    /// Whether the row reads whole, each of its entries with its key and value.
    static bool isWholePacket(const std::string& row);
    DataStorePacket salvage(const std::string& row) const;
    /// Gives back their store's name to keys that a damaged byte in it has taken out of the store; true for any.
    bool restoreKeyPrefixes(DataStorePacket& packet) const;
    void purgeStore();
    std::string retryKey() const;

    std::string storeKey_;
    std::string version_;
    DataStoreType type_ = DataStoreType::InMemory;
    DataStorePacket packet_;
    bool unsaved_ = false;
    /// Values of the response cache that have not reached their rows yet.
    std::map<std::string, std::string> unsavedRows_;
    std::map<std::string, Common::SharedObject> objects_;
};

}  // namespace QmApp::Storage
