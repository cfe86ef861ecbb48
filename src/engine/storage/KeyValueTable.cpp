#include "engine/storage/KeyValueTable.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <initializer_list>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr mode_t kPrivateFile = 0600;
constexpr int kBusyWaitMillis = 1000;

// With a write-ahead log a durable commit costs one flush instead of three.
constexpr const char* kSetUp =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
    "CREATE TABLE IF NOT EXISTS data(key TEXT PRIMARY KEY, value TEXT);";
// Keeps the log's index in memory, so that a full disk can still be read.
constexpr const char* kWithoutSharedIndex = "PRAGMA locking_mode = EXCLUSIVE;";

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement prepare(sqlite3* database, const char* sql, std::initializer_list<std::string_view> parameters) {
    sqlite3_stmt* statement = nullptr;
    if (database && sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) == SQLITE_OK) {
        int index = 0;
        for (const auto text : parameters) {
            sqlite3_bind_text64(statement, ++index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                                SQLITE_UTF8);
        }
    }
    return {statement, sqlite3_finalize};
}

bool change(sqlite3* database, const char* sql, std::initializer_list<std::string_view> parameters) {
    const Statement statement = prepare(database, sql, parameters);
    if (statement && sqlite3_step(statement.get()) == SQLITE_DONE) return true;
    logError("Cannot save: %s", database ? sqlite3_errmsg(database) : "the database is not open");
    return false;
}

/// SQLITE_CORRUPT unless every page is sound. The table is small, and one bad page would fail every later save.
int checkPages(sqlite3* database) {
    const Statement check = prepare(database, "PRAGMA quick_check(1)", {});
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return sqlite3_errcode(database);
    const std::string_view verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    return verdict == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

bool moveAside(const std::string& path) {
    std::string aside = path + ".damaged";
    for (int count = 2; ::access(aside.c_str(), F_OK) == 0; ++count) aside = path + ".damaged" + std::to_string(count);
    if (std::rename(path.c_str(), aside.c_str()) != 0) return false;
    for (const char* companion : {"-wal", "-shm"}) std::rename((path + companion).c_str(), (aside + companion).c_str());
    logError("The saved data is damaged; it is kept as %s", aside.c_str());
    return true;
}

}  // namespace

void KeyValueTable::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

bool KeyValueTable::open(const std::string& path) {
    int result = connect(path, "");
    if (result == SQLITE_IOERR || result == SQLITE_FULL) result = connect(path, kWithoutSharedIndex);
    if ((result == SQLITE_NOTADB || result == SQLITE_CORRUPT) && moveAside(path)) result = connect(path, "");
    if (result != SQLITE_OK) logError("Cannot open %s: %s", path.c_str(), sqlite3_errstr(result));
    return result == SQLITE_OK;
}

int KeyValueTable::connect(const std::string& path, const char* firstStatements) {
    close();
    // SQLite would make the file readable by all; its companion files copy the mode that it finds.
    if (const int made = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kPrivateFile); made >= 0) {
        ::close(made);
    }
    sqlite3* database = nullptr;
    int result = sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr);
    database_.reset(database);
    if (result == SQLITE_OK) result = sqlite3_busy_timeout(database, kBusyWaitMillis);
    for (const char* sql : {firstStatements, kSetUp}) {
        if (result == SQLITE_OK) result = sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
    }
    if (result == SQLITE_OK) result = checkPages(database);
    if (result != SQLITE_OK) close();
    return result;
}

std::optional<std::string> KeyValueTable::get(std::string_view key) const {
    if (!database_) return std::nullopt;
    Statement query = prepare(database_.get(), "SELECT value FROM data WHERE key = ?", {key});
    const int result = query ? sqlite3_step(query.get()) : sqlite3_errcode(database_.get());
    if (result == SQLITE_DONE) return std::nullopt;
    if (result != SQLITE_ROW) {
        logError("Cannot read the saved data: %s", sqlite3_errstr(result));
        query.reset();
        database_.reset();
        return std::nullopt;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(query.get(), 0));
    return text ? std::string(text, sqlite3_column_bytes(query.get(), 0)) : std::string();
}

bool KeyValueTable::set(std::string_view key, std::string_view value) {
    return change(database_.get(), "INSERT OR REPLACE INTO data(key, value) VALUES (?, ?)", {key, value});
}

bool KeyValueTable::remove(std::string_view key) {
    return change(database_.get(), "DELETE FROM data WHERE key = ?", {key});
}

bool KeyValueTable::clear() { return change(database_.get(), "DELETE FROM data", {}); }

}  // namespace engine
