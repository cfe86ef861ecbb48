/*
 * Makes a real SQLite database whose rows stay in the write-ahead log, and keeps both files as
 * bytes. make() fills the database in a temporary directory and reads the files back before
 * closing it. writeTo() can then lay the same bytes down elsewhere, as often as needed.
 */
#include "support/LoggedTable.h"

#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "support/Paths.h"

namespace support {
namespace {

std::string contentsOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void run(sqlite3* database, const std::string& sql) {
    if (sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw std::runtime_error(sqlite3_errmsg(database));
    }
}

// Doubles single quotes, as SQL needs within a literal: it's becomes 'it''s'.
std::string quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

LoggedTable LoggedTable::make(const std::map<std::string, std::string>& rows) {
    const TemporaryDirectory directory;
    const std::string path = directory.path() + "/old.sqlite";
    sqlite3* database = nullptr;
    sqlite3_open(path.c_str(), &database);
    // A threshold of 0 turns automatic checkpoints off, so that no commit moves rows into the main
    // file.
    run(database, "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;");
    run(database, "CREATE TABLE data(key TEXT PRIMARY KEY, value TEXT)");
    for (const auto& [key, value] : rows) {
        run(database, "INSERT INTO data(key, value) VALUES (" + quoted(key) + ", " + quoted(value) + ")");
    }
    // Read while the database is open: closing it would take the log in.
    LoggedTable table{contentsOf(path), contentsOf(path + "-wal")};
    sqlite3_close(database);
    return table;
}

void LoggedTable::writeTo(const std::string& path) const {
    std::ofstream(path, std::ios::binary) << mainFile;
    // SQLite looks for the log under the database's own name with "-wal" added.
    std::ofstream(path + "-wal", std::ios::binary) << log;
}

}  // namespace support
