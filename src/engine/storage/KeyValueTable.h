#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace engine {

struct LeftoverLog;

/// Texts by key in an SQLite file, table `data(key, value)`. The table is read whole when it opens, and each change
/// replaces the file whole: the file is always the table as it was before a change or after it, and needs nothing
/// beside it. Each write is on disk when it returns true; a failed one is logged, returns false and leaves the table
/// as the file holds it. Tables open on one file share their rows. A closed table holds nothing and refuses writes.
class KeyValueTable {
public:
    struct Shared;

    /// Opens or makes the file. One that is not a sound database, or not one that this version reads, is moved aside
    /// and a new one takes its place, with the rows that still read from it. A log that an earlier version left beside
    /// it is taken in; when it holds more than the database could take in, both files are kept aside as they were and
    /// the table goes on with what could be read. A log beside a file of this version, which keeps none, is another
    /// file's and goes aside untouched, as does anything that is not a file where a companion file goes.
    bool open(const std::string& path);
    void close() { shared_.reset(); }
    bool isOpen() const;

    /// A read that fails closes the table, or the caller would take the row for a missing one and write over it.
    std::optional<std::string> get(std::string_view key) const;
    bool set(std::string_view key, std::string_view value);
    bool remove(std::string_view key);
    /// Removes every row.
    bool clear();
    /// Keeps a copy of the file for a row that the caller cannot read and would replace: the copy is what the
    /// player had, whatever the table is saved as next.
    void keepCopy(std::string_view row);

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    /// Reads the file's database into `image`, once SQLite has taken in what earlier versions left beside it.
    static int load(Shared& table, const char* firstStatements, LeftoverLog& leftover, std::string& image);
    static int takeInLog(Shared& table, sqlite3* file, LeftoverLog& leftover);
    /// Makes the rows in memory from an image of the file.
    static int keep(Shared& table, std::string image);
    static bool save(Shared& table);
    bool commit(const char* sql, std::initializer_list<std::string_view> parameters);

    std::shared_ptr<Shared> shared_;
};

}  // namespace engine
