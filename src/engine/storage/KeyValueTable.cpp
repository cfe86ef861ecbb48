#include "engine/storage/KeyValueTable.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <initializer_list>

#include "engine/core/Log.h"
#include "engine/storage/LeftoverLog.h"

namespace engine {
namespace {

constexpr mode_t kPrivateFile = 0600;
constexpr int kBusyWaitMillis = 1000;

// A rollback journal leaves the whole table in the main file after every commit, so that a copy of that file alone,
// as backups and phone transfers make, holds all that was saved. The journal lives only while a commit is under way.
constexpr const char* kSetUp =
    "PRAGMA synchronous = FULL; CREATE TABLE IF NOT EXISTS data(key TEXT PRIMARY KEY, value TEXT);";
// Takes the write-ahead log that earlier versions kept into the main file, and ends it.
constexpr const char* kRollbackJournal = "PRAGMA journal_mode = DELETE";
// Keeps the index of such a log in memory, so that a full disk can still be read.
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

std::string freeAsideName(const std::string& path) {
    std::string aside = path + ".damaged";
    for (int count = 2; ::access(aside.c_str(), F_OK) == 0; ++count) aside = path + ".damaged" + std::to_string(count);
    return aside;
}

bool moveAside(const std::string& path) {
    const std::string aside = freeAsideName(path);
    if (std::rename(path.c_str(), aside.c_str()) != 0) return false;
    for (const char* companion : {"-journal", "-wal", "-shm"}) {
        std::rename((path + companion).c_str(), (aside + companion).c_str());
    }
    logError("The saved data is damaged; it is kept as %s", aside.c_str());
    return true;
}

bool writePrivate(const std::string& path, std::string_view bytes) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kPrivateFile);
    if (file < 0) return false;
    bool written = true;
    for (std::size_t done = 0; written && done < bytes.size();) {
        const ssize_t count = ::write(file, bytes.data() + done, bytes.size() - done);
        written = count > 0 || (count < 0 && errno == EINTR);
        done += std::max<ssize_t>(count, 0);
    }
    return ::close(file) == 0 && written;
}

/// Keeps the files as they were before the database took in less of its log than the log claims.
void keepAside(const std::string& path, const LeftoverLog& leftover) {
    const std::string aside = freeAsideName(path);
    const bool kept = writePrivate(aside, leftover.mainFile) && writePrivate(aside + "-wal", leftover.log);
    logError(kept ? "The saved data's log is damaged or cut; it is kept with its database as %s"
                  : "The saved data's log is damaged or cut, and could not be kept as %s",
             aside.c_str());
}

/// False while the database still keeps a write-ahead log, which happens when the disk has no room to end it.
bool endLog(sqlite3* database) {
    const Statement mode = prepare(database, kRollbackJournal, {});
    if (!mode || sqlite3_step(mode.get()) != SQLITE_ROW) return false;
    return std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(mode.get(), 0))) != "wal";
}

}  // namespace

void KeyValueTable::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

bool KeyValueTable::open(const std::string& path) {
    LeftoverLog leftover = LeftoverLog::read(path);
    int result = connect(path, "", leftover);
    if (result == SQLITE_IOERR || result == SQLITE_FULL) result = connect(path, kWithoutSharedIndex, leftover);
    if ((result == SQLITE_NOTADB || result == SQLITE_CORRUPT) && moveAside(path)) {
        leftover = {};
        result = connect(path, "", leftover);
    }
    if (result != SQLITE_OK) logError("Cannot open %s: %s", path.c_str(), sqlite3_errstr(result));
    return result == SQLITE_OK;
}

int KeyValueTable::takeInLog(const std::string& path, LeftoverLog& leftover) {
    sqlite3* database = database_.get();
    // The first read finds the log, if there is one.
    const int result = sqlite3_exec(database, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) return result;
    int framesTaken = -1;
    int framesCopied = -1;
    if (leftover.exists() && sqlite3_wal_checkpoint_v2(database, nullptr, SQLITE_CHECKPOINT_PASSIVE, &framesTaken,
                                                       &framesCopied) == SQLITE_OK) {
        if (leftover.claimsMoreThan(std::max(framesTaken, 0))) keepAside(path, leftover);
        leftover = {};
    }
    keepsLog_ = !endLog(database);
    return SQLITE_OK;
}

int KeyValueTable::connect(const std::string& path, const char* firstStatements, LeftoverLog& leftover) {
    close();
    // SQLite would make the file readable by all; its companion files copy the mode that it finds.
    if (const int made = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kPrivateFile); made >= 0) {
        ::close(made);
    }
    sqlite3* database = nullptr;
    int result = sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr);
    database_.reset(database);
    if (result == SQLITE_OK) result = sqlite3_busy_timeout(database, kBusyWaitMillis);
    if (result == SQLITE_OK) result = sqlite3_exec(database, firstStatements, nullptr, nullptr, nullptr);
    if (result == SQLITE_OK) result = takeInLog(path, leftover);
    if (result == SQLITE_OK) result = sqlite3_exec(database, kSetUp, nullptr, nullptr, nullptr);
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
    return commit("INSERT OR REPLACE INTO data(key, value) VALUES (?, ?)", {key, value});
}

bool KeyValueTable::remove(std::string_view key) { return commit("DELETE FROM data WHERE key = ?", {key}); }

bool KeyValueTable::clear() { return commit("DELETE FROM data", {}); }

bool KeyValueTable::commit(const char* sql, std::initializer_list<std::string_view> parameters) {
    if (!change(database_.get(), sql, parameters)) return false;
    // A log that a full disk kept open ends as soon as there is room, so that the main file holds this commit too.
    if (keepsLog_) keepsLog_ = !endLog(database_.get());
    return true;
}

}  // namespace engine
