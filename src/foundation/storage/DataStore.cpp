#include "foundation/storage/DataStore.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Director.h"
#include "engine/core/Log.h"
#include "foundation/config/ConfigurationBase.h"
#include "foundation/json/CSJsonDictionary.h"
#include "foundation/json/JsonWriter.h"
#include "foundation/services/AppManager.h"
#include "foundation/storage/KVStore.h"
#include "foundation/storage/KeyMapper.h"
#include "foundation/util/AppProfiler.h"
#include "foundation/util/Text.h"

namespace QmApp::Storage {
namespace {

using Common::ProfiledScope;
using Common::SharedObject;
using Common::Utilities::format;

/// How often a save that the disk refused is tried again while the game runs.
constexpr float kSecondsBetweenTries = 5;

bool isStorageDisabled() { return Services::AppManager::config().disablePersistentStorage(); }

/// How many bytes of two texts of one length differ.
std::size_t bytesApart(std::string_view one, std::string_view other) {
    std::size_t differing = 0;
    for (std::size_t at = 0; at < one.size(); ++at) differing += one[at] != other[at] ? 1 : 0;
    return differing;
}

}  // namespace

DataStore::DataStore(const std::string& name, DataStoreType type, const std::string& version, bool purge) {
    Initialize(name, type, version, purge);
}

DataStore::~DataStore() { engine::Director::get().serviceNode().unschedule(retryKey()); }

void DataStore::Initialize(const std::string& name, DataStoreType type, const std::string& version, bool purge) {
    type_ = type;
    version_ = version;
    storeKey_ = GetDataStoreTypeString(type) + "_" + name + "_" + version;
    if (purge) purgeStore();
    packet_ = type == DataStoreType::InMemory ? deserialize({}) : pullFromPersistentStore(purge);
}

std::string DataStore::getKey(const std::string& key) const {
    if (isStorageDisabled()) return {};
    const std::string canonical = getCanonicalKey(key);
    const bool isCache = type_ == DataStoreType::ResponseCache;
    const auto& inMemory = isCache ? unsavedRows_ : packet_.dataMap;

    std::string value;
    if (const auto found = inMemory.find(canonical); found != inMemory.end()) {
        value = found->second;
    } else if (isCache) {
        value = KVStore::getInstance().get(canonical);
    }
    engine::logDebug(value.empty() ? "QmLog:DataStore::getKey:miss: [%s]" : "QmLog:DataStore::getKey:hit: [%s]",
                     canonical.c_str());
    return value;
}

int DataStore::getIntKey(const std::string& key, int defaultValue) const {
    const std::string value = getKey(key);
    return value.empty() ? defaultValue : Common::Utilities::toInt(value);
}

bool DataStore::setKey(const std::string& key, const std::string& value) {
    if (isStorageDisabled()) return true;
    if (key.empty()) {
        engine::logError("QmLog:DataStore::setKey: a value without a key is not kept");
        return false;
    }
    const std::string canonical = getCanonicalKey(key);
    if (type_ == DataStoreType::ResponseCache) {
        packet_.dataMap[canonical] = canonical;
        unsavedRows_[canonical] = value;
    } else {
        packet_.dataMap[canonical] = value;
    }
    unsaved_ = type_ != DataStoreType::InMemory && !pushToPersistentStore();
    if (!unsaved_) return true;
    engine::logError("QmLog:DataStore::setKey: [%s] could not be saved", canonical.c_str());
    // A player may free room and play on for a long time, or be killed, before the game next goes to the background.
    engine::Director::get().serviceNode().schedule(retryKey(), kSecondsBetweenTries, [this] { saveUnsaved(); });
    return false;
}

void DataStore::saveUnsaved() {
    unsaved_ = unsaved_ && !pushToPersistentStore();
    if (!unsaved_) engine::Director::get().serviceNode().unschedule(retryKey());
}

void DataStore::keepDamaged(const std::string& key) const { KVStore::getInstance().keepCopy(getCanonicalKey(key)); }

std::string DataStore::retryKey() const {
    // Two stores may stand for one row, as a restart makes them in tests.
    return format("DataStore.saveUnsaved.{0}.{1}", storeKey_, std::to_string(reinterpret_cast<std::uintptr_t>(this)));
}

SharedObject DataStore::getObject(const std::string& key, const Parser& parser) {
    const std::string canonical = getCanonicalKey(key);
    if (const auto found = objects_.find(canonical); found != objects_.end()) return found->second;

    const std::string text = parser ? getKey(key) : std::string{};
    if (text.empty()) return nullptr;
    SharedObject object = parser(text);
    if (object) {
        objects_[canonical] = object;
    } else {
        setKey(key, "");
    }
    return object;
}

bool DataStore::setObject(const std::string& key, SharedObject object, const Serializer& serializer) {
    if (!object) {
        objects_.erase(getCanonicalKey(key));
        return true;
    }
    const std::string text = serializer ? serializer(object) : std::string{};
    objects_[getCanonicalKey(key)] = std::move(object);
    return text.empty() || setKey(key, text);
}

std::string DataStore::GetDataStoreTypeString(DataStoreType type) {
    switch (type) {
        case DataStoreType::InMemory:
            return "DataStoreType_InMemory";
        case DataStoreType::ResponseCache:
            return "DataStoreType_ResponseCache";
        case DataStoreType::LocalSettings:
            return "DataStoreType_LocalSettings";
        case DataStoreType::UserSettings:
            return "DataStoreType_UserSettings";
        case DataStoreType::CloudSettings:
            return "DataStoreType_CloudSettings";
    }
    return {};
}

std::string DataStore::getCanonicalKey(const std::string& key) const { return storeKey_ + "_" + key; }

std::string DataStore::serialize(const DataStorePacket& packet) {
    std::string text = Services::JsonWriter::write([&](Services::JsonWriter& json) {
        json.addString("packetName", packet.packetName);
        json.addString("version", packet.version);
        json.addPairs("dataMap", packet.dataMap);
    });
    engine::logDebug("QmLog:DataStore::serialize:size: %lu", text.size());
    return text;
}

DataStorePacket DataStore::deserialize(const std::string& text) const {
    Services::CSJsonDictionary json;
    if (!json.initWithDescription(text)) return {storeKey_, version_, {}};
    DataStorePacket packet{json.getItemStringValue("packetName"), json.getItemStringValue("version"),
                           json.getPairs("dataMap")};
    // Earlier versions kept a count under an empty key; nothing reads it.
    packet.dataMap.erase(getCanonicalKey(""));
    return packet;
}

bool DataStore::pushToPersistentStore() {
    const ProfiledScope profiled{format("DataStore::pushToPersistentStore()::{0}", storeKey_)};
    KVStore& table = KVStore::getInstance();
    // The index goes first: a purge finds only the rows that it lists.
    if (!table.add(storeKey_, serialize(packet_))) return false;
    std::erase_if(unsavedRows_, [&](const auto& row) { return table.add(row.first, row.second); });
    return unsavedRows_.empty();
}

DataStorePacket DataStore::pullFromPersistentStore(bool force) const {
    const ProfiledScope profiled{format("DataStore::pullFromPersistentStore()::{0}", storeKey_)};
    const std::string row = KVStore::getInstance().get(storeKey_);
    if (row.empty() && !force) return migrateAndGetDeprecatedSettings();
    engine::logDebug("QmLog:DataStore::pullFromPersistentStore:[%s]:size: %lu", storeKey_.c_str(), row.size());
    if (!row.empty() && !isWholePacket(row)) {
        // The next save replaces the row with what is read here, so the file goes aside first.
        KVStore::getInstance().keepCopy(storeKey_);
        DataStorePacket packet = salvage(row);
        restoreKeyPrefixes(packet);
        return packet;
    }
    DataStorePacket packet = deserialize(row);
    if (restoreKeyPrefixes(packet)) KVStore::getInstance().keepCopy(storeKey_);
    return packet;
}

bool DataStore::isWholePacket(const std::string& row) {
    Services::CSJsonDictionary json;
    if (!json.initWithDescription(row)) return false;
    // A damaged name of an entry's member leaves the text readable, but not the entry.
    return std::ranges::all_of(json.getSubItems("dataMap"), [](const Services::CSJsonDictionary& entry) {
        return entry.hasString("key") && entry.hasString("value");
    });
}

bool DataStore::recoverDamagedKey(const std::string& key) {
    const std::string canonical = getCanonicalKey(key);
    if (packet_.dataMap.contains(canonical)) return false;
    std::optional<std::string> damaged;
    for (const auto& entry : packet_.dataMap) {
        if (entry.first.size() != canonical.size() || bytesApart(entry.first, canonical) != 1) continue;
        // Two such keys leave no way to tell which was damaged.
        if (damaged) return false;
        damaged = entry.first;
    }
    if (!damaged) return false;
    keepDamaged(key);
    auto entry = packet_.dataMap.extract(*damaged);
    entry.key() = canonical;
    packet_.dataMap.insert(std::move(entry));
    return true;
}

bool DataStore::restoreKeyPrefixes(DataStorePacket& packet) const {
    // Every key starts with the store's name, so a key one byte away from that start is one that was damaged there.
    const std::string prefix = getCanonicalKey("");
    std::vector<std::string> damaged;
    for (const auto& entry : packet.dataMap) {
        if (entry.first.size() > prefix.size() && bytesApart(entry.first.substr(0, prefix.size()), prefix) == 1) {
            damaged.push_back(entry.first);
        }
    }
    for (const std::string& key : damaged) {
        auto value = std::move(packet.dataMap.at(key));
        packet.dataMap.erase(key);
        packet.dataMap.try_emplace(prefix + key.substr(prefix.size()), std::move(value));
    }
    return !damaged.empty();
}

DataStorePacket DataStore::salvage(const std::string& row) const {
    DataStorePacket packet = deserialize({});
    for (const auto& entry : Services::CSJsonDictionary::objectsWithin(row)) {
        const std::string key = entry.getItemStringValue("key");
        if (key.starts_with(storeKey_ + "_") && entry.hasMember("value")) {
            packet.dataMap.try_emplace(key, entry.getItemStringValue("value"));
        }
    }
    // An entry that does not read whole keeps what its value still holds: a document stored there then reads in part.
    // Its key is found by the store's name that every key starts with, and its value after the next colon, so that a
    // damaged byte in the names or the marks between them costs nothing.
    constexpr std::size_t kMostBetweenKeyAndValue = 32;
    const std::string keyStart = '"' + getCanonicalKey("");
    for (std::size_t at = row.find(keyStart); at != std::string::npos; at = row.find(keyStart, at + 1)) {
        const std::size_t end = row.find('"', at + 1);
        if (end == std::string::npos) break;
        const std::size_t colon = row.find(':', end);
        // A value's text that looks like a key has its entry's end, not a value, after it.
        if (colon == std::string::npos || colon - end > kMostBetweenKeyAndValue || row.find('}', end) < colon) {
            continue;
        }
        packet.dataMap.try_emplace(row.substr(at + 1, end - at - 1),
                                   Services::CSJsonDictionary::looseStringAfter(row, colon + 1));
    }
    packet.dataMap.erase(getCanonicalKey(""));
    return packet;
}

DataStorePacket DataStore::migrateAndGetDeprecatedSettings() const {
    DataStorePacket packet = deserialize({});
    for (const std::string& key : KeyMapper::GetPersistenceKeys()) {
        std::string value = KVStore::getInstance().get(key);
        if (!value.empty()) packet.dataMap[getCanonicalKey(key)] = std::move(value);
    }
    return packet;
}

void DataStore::purgeStore() {
    KVStore& table = KVStore::getInstance();
    if (type_ == DataStoreType::ResponseCache) {
        for (const auto& entry : deserialize(table.get(storeKey_)).dataMap) table.add(entry.first, "");
    }
    table.add(storeKey_, "");
}

}  // namespace QmApp::Storage
