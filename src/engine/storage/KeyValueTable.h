#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace engine {

struct LeftoverLog;

/// Texts by key in an SQLite file, table `data(key, value)`. Each write is on disk, in the main file, when it returns
/// true; a failed one is logged and returns false. A closed table holds nothing and refuses writes.
class KeyValueTable {
public:
    /// Opens or makes the file. One that is not a sound database is moved aside and a new one takes its place. A log
    /// that an earlier version left beside it is taken in; when it holds more than the database could take in, both
    /// files are kept aside as they were and the table goes on with what could be read.
    bool open(const std::string& path);
    void close() { database_.reset(); }
    bool isOpen() const { return database_ != nullptr; }

    /// A read that fails closes the table, or the caller would take the row for a missing one and write over it.
    std::optional<std::string> get(std::string_view key) const;
    bool set(std::string_view key, std::string_view value);
    bool remove(std::string_view key);
    /// Removes every row.
    bool clear();

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    int connect(const std::string& path, const char* firstStatements, LeftoverLog& leftover);
    int takeInLog(const std::string& path, LeftoverLog& leftover);
    bool commit(const char* sql, std::initializer_list<std::string_view> parameters);

    mutable std::unique_ptr<sqlite3, Closer> database_;
    /// Whether a full disk has kept the log of an earlier version from ending.
    bool keepsLog_ = false;
};

}  // namespace engine
