#pragma once

#include <string>

#include "engine/storage/KeyValueTable.h"

namespace QmApp::Storage {

/// The raw key-value table in the writable directory, on which the data stores are built.
class KVStore {
public:
    /// The first call opens the table.
    static KVStore& getInstance();
    KVStore();

    /// Sets the row. False when it could not be written.
    bool add(const std::string& key, const std::string& value) { return table_.set(key, value); }
    /// The row's value, or "".
    std::string get(const std::string& key) const { return table_.get(key).value_or(""); }
    /// Keeps a copy of the table's file for a row that does not read.
    void keepCopy(const std::string& key) { table_.keepCopy(key); }
    /// Closes the table: later reads are empty and later writes fail.
    void release() { table_.close(); }

    /// These leave the table as it is: a store is emptied by changing its version.
    void clear() {}
    void clearit() {}

private:
    engine::KeyValueTable table_;
};

}  // namespace QmApp::Storage
