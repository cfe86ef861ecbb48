#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace engine {

/// Texts by key in an SQLite file, table `data(key, value)`. Each write is on disk when it returns true; a failed one
/// is logged and returns false. A closed table holds nothing and refuses writes.
class KeyValueTable {
public:
    /// Opens or makes the file. One that is not a sound database is moved aside and a new one takes its place.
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

    int connect(const std::string& path, const char* firstStatements);

    mutable std::unique_ptr<sqlite3, Closer> database_;
};

}  // namespace engine
