#include "engine/storage/KeyValueTable.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Forever.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/LeftoverLog.h"

namespace engine {
namespace {

constexpr mode_t kPrivateFile = 0600;
constexpr int kBusyWaitMillis = 1000;

// The table is kept in memory and each change replaces the file whole (see `save`), so the file needs no companion:
// it is always one sound database of all that was saved, however the game ends, and a copy of it alone holds it all.
constexpr const char* kCreate = "CREATE TABLE IF NOT EXISTS data(key TEXT PRIMARY KEY, value TEXT)";
// For what SQLite itself writes into the file while taking in what earlier versions left beside it.
constexpr const char* kDurable = "PRAGMA synchronous = FULL";
// Takes the write-ahead log that earlier versions kept into the main file, and ends it.
constexpr const char* kRollbackJournal = "PRAGMA journal_mode = DELETE";
// Keeps the index of such a log in memory, so that a full disk can still be read.
constexpr const char* kWithoutSharedIndex = "PRAGMA locking_mode = EXCLUSIVE;";
// Where an image records its journal mode, 2 for a write-ahead log; a database in memory keeps none.
constexpr std::size_t kJournalModeAt = 18;
constexpr char kRollbackMode = 1;
constexpr const char* kCompanions[] = {"-journal", "-wal", "-shm"};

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
    for (const char* companion : kCompanions) std::rename((path + companion).c_str(), (aside + companion).c_str());
    logError("The saved data is damaged; it is kept as %s", aside.c_str());
    return true;
}

/// SQLite cannot open a database that has a directory or a pipe where a companion file goes.
void clearCompanions(const std::string& path) {
    for (const char* companion : kCompanions) {
        struct stat status {};
        const std::string name = path + companion;
        if (::lstat(name.c_str(), &status) != 0 || S_ISREG(status.st_mode)) continue;
        const std::string aside = freeAsideName(path) + companion;
        if (std::rename(name.c_str(), aside.c_str()) == 0) {
            logError("Something that is not a file was beside the saved data; it is kept as %s", aside.c_str());
        }
    }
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

/// The log goes aside whole, even on a full disk, before SQLite could lay it over a file that it does not belong to.
void setStrayLogAside(const std::string& path, const LeftoverLog& leftover) {
    const std::string aside = freeAsideName(path);
    if (std::rename((path + "-wal").c_str(), (aside + "-wal").c_str()) != 0) return;
    ::unlink((path + "-shm").c_str());
    writePrivate(aside, leftover.mainFile);
    logError("A log that is not the saved data's own was beside it; it is kept as %s-wal", aside.c_str());
}

/// SQLite rolls a journal back into its file at the first read, and nothing tells whether the journal belongs to that
/// file; so the file as it was goes aside with the journal first.
void keepBeforeJournal(const std::string& path, const std::string& mainFile, const std::string& journal) {
    const std::string aside = freeAsideName(path);
    const bool kept = writePrivate(aside, mainFile) && writePrivate(aside + "-journal", journal);
    logError(kept ? "A journal was beside the saved data; the data as it was before the journal is kept as %s"
                  : "A journal was beside the saved data, and the data as it was could not be kept as %s",
             aside.c_str());
}

/// The rows of the `data` table that still read from a file whose pages are not all sound, up to the first that does
/// not.
std::vector<std::pair<std::string, std::string>> rowsThatRead(const std::string& path) {
    std::vector<std::pair<std::string, std::string>> rows;
    sqlite3* opened = nullptr;
    sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> file(opened, sqlite3_close);
    const Statement query = prepare(opened, "SELECT key, value FROM data", {});
    while (query && sqlite3_step(query.get()) == SQLITE_ROW) {
        const auto text = [&](int column) {
            const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(query.get(), column));
            return bytes ? std::string(bytes, sqlite3_column_bytes(query.get(), column)) : std::string();
        };
        rows.emplace_back(text(0), text(1));
    }
    return rows;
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

/// The table of one file, which every `KeyValueTable` open on that file shares.
struct KeyValueTable::Shared {
    std::unique_ptr<sqlite3, Closer> database;
    std::string path;
    /// What the file holds.
    std::string saved;
    /// Whether a full disk has kept the log of an earlier version from ending.
    bool logPending = false;
};

namespace {

std::map<std::string, std::weak_ptr<KeyValueTable::Shared>>& openFiles() {
    static Forever<std::map<std::string, std::weak_ptr<KeyValueTable::Shared>>> files;
    return *files;
}

}  // namespace

bool KeyValueTable::isOpen() const { return shared_ && shared_->database; }

bool KeyValueTable::open(const std::string& path) {
    close();
    std::error_code ignored;
    const std::string absolute = std::filesystem::absolute(path, ignored);
    if (auto shared = openFiles()[absolute].lock(); shared && shared->database) {
        shared_ = std::move(shared);
        return true;
    }
    auto shared = std::make_shared<Shared>();
    shared->path = absolute;
    clearCompanions(absolute);
    LeftoverLog leftover = LeftoverLog::read(absolute);
    // A file of this version keeps no log, so a log beside it is left from another file, as when a copy is put back.
    if (leftover.exists() && !leftover.mainFileKeepsALog()) {
        setStrayLogAside(absolute, leftover);
        leftover.log.clear();
    }
    // The file as it was before a leftover log or journal is applied to it.
    const std::string before = leftover.exists() || !leftover.journal.empty() ? leftover.mainFile : std::string{};
    if (!leftover.journal.empty()) keepBeforeJournal(absolute, before, leftover.journal);
    const auto unusable = [](int result) {
        return result == SQLITE_NOTADB || result == SQLITE_CORRUPT || result == SQLITE_ERROR;
    };
    std::string image;
    int result = load(*shared, "", leftover, image);
    if (result == SQLITE_IOERR || result == SQLITE_FULL) result = load(*shared, kWithoutSharedIndex, leftover, image);
    // A leftover that spoilt the file costs it nothing: what it made goes aside, and the file is read as it was.
    if (unusable(result) && !before.empty() && moveAside(absolute) && writePrivate(absolute, before)) {
        leftover = {};
        result = load(*shared, "", leftover, image);
    }
    // A file that is damaged, or of a format that this version cannot read, would be as blank at every start.
    std::vector<std::pair<std::string, std::string>> rows;
    if (unusable(result)) {
        if (result == SQLITE_CORRUPT) rows = rowsThatRead(absolute);
        if (moveAside(absolute)) {
            leftover = {};
            result = load(*shared, "", leftover, image);
        }
    }
    if (result == SQLITE_OK) result = keep(*shared, std::move(image));
    if (result == SQLITE_OK && !rows.empty()) {
        for (const auto& [key, value] : rows) {
            change(shared->database.get(), "INSERT OR REPLACE INTO data(key, value) VALUES (?, ?)", {key, value});
        }
        save(*shared);
    }
    if (result != SQLITE_OK) {
        logError("Cannot open %s: %s", absolute.c_str(), sqlite3_errstr(result));
        return false;
    }
    openFiles()[absolute] = shared;
    shared_ = std::move(shared);
    return true;
}

int KeyValueTable::load(Shared& table, const char* firstStatements, LeftoverLog& leftover, std::string& image) {
    const std::string& path = table.path;
    // SQLite would make the file readable by all.
    if (const int made = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kPrivateFile); made >= 0) {
        ::close(made);
    }
    sqlite3* opened = nullptr;
    int result = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    const std::unique_ptr<sqlite3, Closer> file(opened);
    if (result == SQLITE_OK) result = sqlite3_busy_timeout(opened, kBusyWaitMillis);
    for (const char* sql : {firstStatements, kDurable}) {
        if (result == SQLITE_OK) result = sqlite3_exec(opened, sql, nullptr, nullptr, nullptr);
    }
    if (result == SQLITE_OK) result = takeInLog(table, opened, leftover);
    if (result == SQLITE_OK) result = checkPages(opened);
    if (result != SQLITE_OK) return result;

    sqlite3_int64 size = 0;
    unsigned char* bytes = sqlite3_serialize(opened, "main", &size, 0);
    image.assign(reinterpret_cast<const char*>(bytes), bytes ? size : 0);
    sqlite3_free(bytes);
    if (image.size() > kJournalModeAt + 1) image[kJournalModeAt] = image[kJournalModeAt + 1] = kRollbackMode;
    return SQLITE_OK;
}

int KeyValueTable::takeInLog(Shared& table, sqlite3* file, LeftoverLog& leftover) {
    // The first read finds the log, if there is one, and rolls back a commit that was cut short.
    const int result = sqlite3_exec(file, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) return result;
    int framesTaken = -1;
    int framesCopied = -1;
    if (leftover.exists() &&
        sqlite3_wal_checkpoint_v2(file, nullptr, SQLITE_CHECKPOINT_PASSIVE, &framesTaken, &framesCopied) == SQLITE_OK) {
        if (leftover.claimsMoreThan(std::max(framesTaken, 0))) keepAside(table.path, leftover);
        leftover = {};
    }
    table.logPending = !endLog(file);
    return SQLITE_OK;
}

int KeyValueTable::keep(Shared& table, std::string image) {
    sqlite3* opened = nullptr;
    int result = sqlite3_open_v2(":memory:", &opened, SQLITE_OPEN_READWRITE, nullptr);
    table.database.reset(opened);
    if (result == SQLITE_OK && !image.empty()) {
        auto* bytes = static_cast<unsigned char*>(sqlite3_malloc64(image.size()));
        if (bytes) std::memcpy(bytes, image.data(), image.size());
        const auto size = static_cast<sqlite3_int64>(image.size());
        result = bytes ? sqlite3_deserialize(opened, "main", bytes, size, size,
                                             SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE)
                       : SQLITE_NOMEM;
    }
    if (result == SQLITE_OK) result = sqlite3_exec(opened, kCreate, nullptr, nullptr, nullptr);
    if (result == SQLITE_OK) {
        table.saved = std::move(image);
    } else {
        table.database.reset();
    }
    return result;
}

bool KeyValueTable::save(Shared& table) {
    // A log that a full disk kept from ending would be laid over the new file at the next start.
    if (table.logPending) {
        sqlite3* opened = nullptr;
        sqlite3_open_v2(table.path.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
        const std::unique_ptr<sqlite3, Closer> file(opened);
        table.logPending = !endLog(opened);
        if (table.logPending) {
            logError("Cannot save: the log beside %s cannot be ended", table.path.c_str());
            return false;
        }
    }
    sqlite3_int64 size = 0;
    unsigned char* bytes = sqlite3_serialize(table.database.get(), "main", &size, 0);
    std::string image(reinterpret_cast<const char*>(bytes), bytes ? size : 0);
    sqlite3_free(bytes);
    // Written aside, flushed and renamed over the file, so that the file is either the old table or the new one.
    if (image.empty() || !Files::get().write(table.path, image)) return false;
    table.saved = std::move(image);
    return true;
}

std::optional<std::string> KeyValueTable::get(std::string_view key) const {
    if (!isOpen()) return std::nullopt;
    sqlite3* database = shared_->database.get();
    Statement query = prepare(database, "SELECT value FROM data WHERE key = ?", {key});
    const int result = query ? sqlite3_step(query.get()) : sqlite3_errcode(database);
    if (result == SQLITE_DONE) return std::nullopt;
    if (result != SQLITE_ROW) {
        logError("Cannot read the saved data: %s", sqlite3_errstr(result));
        query.reset();
        shared_->database.reset();
        return std::nullopt;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(query.get(), 0));
    return text ? std::string(text, sqlite3_column_bytes(query.get(), 0)) : std::string();
}

bool KeyValueTable::set(std::string_view key, std::string_view value) {
    // The table holds what the file holds, so a value that is there already needs no new copy of the file.
    if (const auto stored = get(key); stored && *stored == value) return true;
    return commit("INSERT OR REPLACE INTO data(key, value) VALUES (?, ?)", {key, value});
}

void KeyValueTable::keepCopy(std::string_view row) {
    if (!isOpen()) return;
    const std::string aside = freeAsideName(shared_->path);
    const bool kept = writePrivate(aside, shared_->saved);
    logError(kept ? "The saved %s does not read; the saved data is kept as %s"
                  : "The saved %s does not read, and the saved data could not be kept as %s",
             std::string(row).c_str(), aside.c_str());
}

bool KeyValueTable::remove(std::string_view key) { return commit("DELETE FROM data WHERE key = ?", {key}); }

bool KeyValueTable::clear() { return commit("DELETE FROM data", {}); }

bool KeyValueTable::commit(const char* sql, std::initializer_list<std::string_view> parameters) {
    if (!change(isOpen() ? shared_->database.get() : nullptr, sql, parameters)) return false;
    if (save(*shared_)) return true;
    // The table goes back to what the file holds, as the caller keeps what it could not save.
    keep(*shared_, shared_->saved);
    return false;
}

}  // namespace engine
