/*
 * Drives engine::KeyValueTable against real files in a data directory and checks which rows
 * survive damage, a full disk and leftover SQLite companions. The tests mostly save rows, close
 * the table, alter the files, and open it again. Opening is expected to succeed even then: bad
 * files move to a name with ".damaged", readable rows are kept, an error is logged, and the next
 * set() works. Tests that provoke errors collect them with takeErrors(), and those that run
 * several cases empty the directory before each one.
 */
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "engine/storage/Files.h"
#include "engine/storage/KeyValueTable.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"
#include "support/LoggedTable.h"

namespace fs = std::filesystem;

namespace {

// The table starts closed, so a test can prepare files at path_ before it calls open().
class KeyValueTableTest : public support::EngineTest {
protected:
    const std::string path_ = dataDirectory().path() + "/table.sqlite";
    engine::KeyValueTable table_;
};

TEST_F(KeyValueTableTest, KeepsAnyTextAcrossAReopening) {
    const std::string hostile = "'); DROP TABLE data; --";
    // The length is explicit because the text holds a NUL: one byte each for a, NUL and 0xff, and
    // four for the emoji.
    const std::string binary("a\0\xff🧩", 7);
    ASSERT_TRUE(table_.open(path_));
    // The second set() of the same key must replace the first. An empty key with an empty value is
    // a row like any other, so get("") has to tell it from a missing one.
    EXPECT_TRUE(table_.set(hostile, "old") && table_.set(hostile, binary) && table_.set("", ""));
    EXPECT_TRUE(table_.set("gone", "x") && table_.remove("gone"));
    for (const auto& file : fs::directory_iterator(dataDirectory().path())) {
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
    }

    // There is no close() before this, so open() has to cope with a table that is already open.
    ASSERT_TRUE(table_.open(path_));
    EXPECT_EQ(table_.get(hostile), binary);
    EXPECT_EQ(table_.get(""), "");
    EXPECT_EQ(table_.get("gone"), std::nullopt);
}

TEST_F(KeyValueTableTest, AFileDamagedUnderAnOpenTableIsWrittenWholeAgain) {
    const std::string progress(500'000, 'p');
    ASSERT_TRUE(table_.open(path_) && table_.set("key", progress));
    // Cuts the file to a tenth while the table is open. The value of 500,000 bytes no longer fits
    // in what is left, so the get() below cannot be served from the file alone.
    fs::resize_file(path_, fs::file_size(path_) / 10);
    EXPECT_TRUE(table_.get("key") == progress);
    // Saving an unrelated key must write the whole table, or "key" would stay cut off on disk.
    EXPECT_TRUE(table_.set("other", "1"));

    engine::KeyValueTable reopened;
    // The first table is closed before the second opens, so the second one sees only what reached
    // the file.
    table_.close();
    ASSERT_TRUE(reopened.open(path_));
    EXPECT_TRUE(reopened.get("key") == progress);
}

TEST_F(KeyValueTableTest, DamagedFilesAreMovedAsideAndNoneIsLost) {
    ASSERT_TRUE(table_.open(path_) && table_.set("key", std::string(20'000, 'v')));
    table_.close();
    std::string badPage = *engine::Files::get().read(path_);
    // Overwrites the start of the second 4096-byte page. The first page, with the file header,
    // stays intact, so the file still looks like a database at first sight.
    badPage.replace(4096, 100, 100, '\xff');

    // The second case expects ".damaged2" because the first one's file already holds the plain
    // name and must not be overwritten.
    const std::pair<std::string, std::string> cases[] = {{std::string(2000, 'x'), ".damaged"}, {badPage, ".damaged2"}};
    for (const auto& [bytes, suffix] : cases) {
        dataDirectory().write("table.sqlite", bytes);
        ASSERT_TRUE(table_.open(path_));
        EXPECT_TRUE(table_.set("key", "new"));
        EXPECT_EQ(takeErrors().size(), 1u);
        table_.close();
    }
    // Compared only after both passes, so that a second pass that replaced the first one's file
    // would be noticed.
    for (const auto& [bytes, suffix] : cases) EXPECT_EQ(engine::Files::get().read(path_ + suffix), bytes);
}

TEST_F(KeyValueTableTest, AFullDiskCanStillBeReadAndItsFailedWriteIsReported) {
    ASSERT_TRUE(table_.open(path_) && table_.set("key", "saved"));
    table_.close();
    // The results are held in locals so that nothing but the two table calls runs while the disk
    // is full.
    bool opened = false, written = false;
    {
        const support::FullDisk full;
        opened = table_.open(path_);
        written = table_.set("key", "lost");
    }
    EXPECT_TRUE(opened);
    EXPECT_FALSE(written);
    EXPECT_EQ(takeErrors().size(), 1u);
    // The failed set() must not leave "lost" behind in the open table either, or the game would
    // show a value that was never saved.
    EXPECT_EQ(table_.get("key"), "saved");
    EXPECT_TRUE(table_.set("key", "there is room again"));
}

TEST_F(KeyValueTableTest, TheMainFileAloneHoldsEveryCommit) {
    ASSERT_TRUE(table_.open(path_) && table_.set("kept", "1") && table_.set("changed", "old"));
    EXPECT_TRUE(table_.set("changed", "new") && table_.remove("kept"));

    // As a backup or a move to another phone copies it, while the game runs.
    engine::KeyValueTable copy;
    // Copies the one file while table_ is still open. A change that rested in a companion file
    // would be missing from the copy.
    ASSERT_TRUE(copy.open(dataDirectory().write("copy.sqlite", *engine::Files::get().read(path_))));
    EXPECT_EQ(copy.get("changed"), "new");
    EXPECT_EQ(copy.get("kept"), std::nullopt);
    for (const char* companion : {"-wal", "-journal"}) EXPECT_FALSE(fs::exists(path_ + companion)) << companion;
}

TEST_F(KeyValueTableTest, AValueThatIsThereAlreadyCostsNoNewFile) {
    // Every save replaces the file by a new one, so the file's identity tells whether one was made.
    const auto fileNumber = [&] {
        struct stat status {};
        return ::stat(path_.c_str(), &status) == 0 ? status.st_ino : 0;
    };
    ASSERT_TRUE(table_.open(path_) && table_.set("key", "1"));
    const auto saved = fileNumber();
    EXPECT_TRUE(table_.set("key", "1"));
    EXPECT_EQ(fileNumber(), saved);
    EXPECT_TRUE(table_.set("key", "2"));
    EXPECT_NE(fileNumber(), saved);

    // Opening again shows that "2" went into the new file and not just into memory.
    ASSERT_TRUE(table_.open(path_));
    EXPECT_EQ(table_.get("key"), "2");
}

TEST_F(KeyValueTableTest, AnEarlierVersionsLogIsTakenInAndKeptAsideWhenItIsDamaged) {
    const auto old = support::LoggedTable::make({{"a", std::string(3000, 'a')}, {"b", std::string(3000, 'b')}});
    // Works on a copy, so old stays whole for the other cases.
    const auto changed = [&](auto change) {
        support::LoggedTable table = old;
        change(table.log);
        return table;
    };
    // Each frame of a SQLite log is a 24-byte header followed by a page, here 4096 bytes, so this
    // is the offset at which the last frame starts. Damage from there on costs the commit of "b"
    // but leaves that of "a" readable.
    const std::size_t lastFrame = old.log.size() - 4096 - 24;
    struct Case {
        const char* name;
        support::LoggedTable files;
        std::vector<std::string> rows;
    };
    // SQLite's log header is 32 bytes long and carries a checksum of its own. A flipped bit at
    // byte 12 or 20 breaks that checksum, so no frame after it counts and neither row comes back.
    // Byte 100 of the last frame lies in its page data, which the frame's checksum covers.
    const Case cases[] = {
        {"whole", old, {"a", "b"}},
        {"last frame damaged", changed([&](std::string& log) { log[lastFrame + 100] ^= 1; }), {"a"}},
        {"cut in the last frame", changed([&](std::string& log) { log.resize(log.size() - 100); }), {"a"}},
        {"header damaged", changed([](std::string& log) { log[12] ^= 1; }), {}},
        {"salt damaged", changed([](std::string& log) { log[20] ^= 1; }), {}},
        {"no log header", changed([](std::string& log) { log.replace(0, 4, "junk"); }), {}},
        {"without its database", {"", old.log}, {}},
    };
    for (const Case& test : cases) {
        // An empty directory for each case also means that the files put aside get the plain
        // ".damaged" name without a number.
        fs::remove_all(dataDirectory().path());
        fs::create_directories(dataDirectory().path());
        test.files.writeTo(path_);
        ASSERT_TRUE(table_.open(path_)) << test.name;
        for (const char* key : {"a", "b"}) {
            const bool kept = std::ranges::find(test.rows, key) != test.rows.end();
            EXPECT_EQ(table_.get(key).has_value(), kept) << test.name << ": " << key;
        }
        EXPECT_FALSE(fs::exists(path_ + "-wal")) << test.name;
        // Whether a case counts as damaged follows from its rows: a new case that lists both keys
        // is taken to log no error and to put nothing aside.
        const bool damaged = test.rows.size() < 2;
        EXPECT_EQ(takeErrors().size(), damaged ? 1u : 0u) << test.name;
        if (!damaged) continue;
        // The log keeps its "-wal" ending after the new name of the main file. SQLite looks for a
        // log under just that name, so the two still belong together.
        EXPECT_EQ(engine::Files::get().read(path_ + ".damaged"), test.files.mainFile) << test.name;
        EXPECT_EQ(engine::Files::get().read(path_ + ".damaged-wal"), test.files.log) << test.name;
        EXPECT_TRUE(table_.set("b", "saved again")) << test.name;
    }
}

TEST_F(KeyValueTableTest, AnEarlierVersionsLogThatAFullDiskKeepsIsEndedBeforeTheFirstSave) {
    support::LoggedTable::make({{"a", "1"}}).writeTo(path_);
    bool opened = false, written = false;
    {
        const support::FullDisk full;
        // Opening has to succeed although the log cannot be merged into a new file for lack of
        // space. Only the save may fail.
        opened = table_.open(path_);
        written = table_.set("b", "2");
    }
    EXPECT_TRUE(opened);
    EXPECT_FALSE(written);
    EXPECT_EQ(table_.get("a"), "1");
    // Takes the errors without counting them, because how many the full disk causes is not the
    // point here.
    takeErrors();

    EXPECT_TRUE(table_.set("b", "2"));
    // A log that outlived this save would describe an older state than the file beside it.
    EXPECT_FALSE(fs::exists(path_ + "-wal"));
    table_.close();
    ASSERT_TRUE(table_.open(path_));
    EXPECT_EQ(table_.get("a"), "1");
    EXPECT_EQ(table_.get("b"), "2");
}

TEST_F(KeyValueTableTest, ThingsInTheWayOfItsFilesAreKeptAsideAndTheTableSavesAgain) {
    ASSERT_TRUE(table_.open(path_) && table_.set("kept", "1"));
    table_.close();
    const std::string sound = *engine::Files::get().read(path_);
    std::string unsupported = sound;
    // Bytes 44 to 47 of a SQLite header hold the schema format, highest byte first. SQLite knows
    // formats 1 to 4, so 9 makes it refuse a file that is otherwise sound.
    unsupported[47] = 9;
    // damage runs after a sound table has been written, and keptAside is the ending, after path_,
    // under which the obstacle must be found. keepsRows is false only where the main file itself
    // is unusable.
    struct Case {
        const char* name;
        std::function<void()> damage;
        std::string keptAside;
        bool keepsRows;
    };
    // The pipe differs from the directories in how it fails: opening one for writing normally
    // waits for a reader, so code that just opened the draft could hang instead of getting an
    // error.
    const Case cases[] = {
        {"format unsupported", [&] { dataDirectory().write("table.sqlite", unsupported); }, ".damaged", false},
        {"log is a directory", [&] { fs::create_directory(path_ + "-wal"); }, ".damaged-wal", true},
        {"draft is a directory", [&] { fs::create_directory(path_ + ".part"); }, ".part.damaged", true},
        {"draft is a pipe", [&] { ::mkfifo((path_ + ".part").c_str(), 0600); }, ".part.damaged", true},
    };
    for (const Case& test : cases) {
        fs::remove_all(dataDirectory().path());
        fs::create_directories(dataDirectory().path());
        dataDirectory().write("table.sqlite", sound);
        test.damage();
        ASSERT_TRUE(table_.open(path_)) << test.name;
        EXPECT_EQ(table_.get("kept").has_value(), test.keepsRows) << test.name;
        EXPECT_TRUE(table_.set("new", "2")) << test.name;
        // Counted after both open() and set(), so it does not matter which of them meets the
        // obstacle, but together they may report it only once.
        EXPECT_EQ(takeErrors().size(), 1u) << test.name;
        EXPECT_TRUE(fs::exists(path_ + test.keptAside)) << test.name;
        table_.close();
        ASSERT_TRUE(table_.open(path_)) << test.name;
        EXPECT_EQ(table_.get("new"), "2") << test.name;
        table_.close();
    }
}

TEST_F(KeyValueTableTest, ALogLeftBesideANewerFileCostsItNothing) {
    // As after a copy of the file is put back over a newer one that an earlier version had left a log beside.
    ASSERT_TRUE(table_.open(path_) && table_.set("kept", std::string(3000, 'k')));
    table_.close();
    const std::string file = *engine::Files::get().read(path_);
    // This log is whole and its checksums match, so nothing inside it shows that its pages belong
    // to another file. Merged blindly, they would replace pages that hold "kept".
    const auto old = support::LoggedTable::make({{"a", std::string(3000, 'a')}, {"b", std::string(3000, 'b')}});
    dataDirectory().write("table.sqlite-wal", old.log);

    ASSERT_TRUE(table_.open(path_));
    EXPECT_EQ(table_.get("kept"), std::string(3000, 'k'));
    EXPECT_EQ(table_.get("a"), std::nullopt);
    EXPECT_EQ(takeErrors().size(), 1u);
    // The main file is put aside along with the log although its row was read, so the pair can
    // still be examined as it was found.
    EXPECT_TRUE(engine::Files::get().read(path_ + ".damaged") == file);
    EXPECT_TRUE(engine::Files::get().read(path_ + ".damaged-wal") == old.log);
    EXPECT_FALSE(fs::exists(path_ + "-wal"));
    EXPECT_TRUE(table_.set("new", "1"));
}

TEST_F(KeyValueTableTest, AJournalLeftBesideTheFileCannotCostIt) {
    ASSERT_TRUE(table_.open(path_));
    // Three values of 3000 bytes spread over several pages, so a foreign page written into the
    // file would hit some of them.
    for (const char* key : {"a", "b", "c"}) ASSERT_TRUE(table_.set(key, std::string(3000, *key)));
    table_.close();
    const std::string file = *engine::Files::get().read(path_);

    // The journal of another database, taken while a commit of its own was under way, as a crash leaves one.
    const std::string other = dataDirectory().path() + "/other.sqlite";
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(other.c_str(), &database), SQLITE_OK);
    const auto run = [&](const std::string& sql) {
        return sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr);
    };
    ASSERT_EQ(run("PRAGMA journal_mode = DELETE; CREATE TABLE t(x); BEGIN; "
                  "INSERT INTO t SELECT zeroblob(3000) FROM (SELECT 1 UNION SELECT 2 UNION SELECT 3); COMMIT;"),
              SQLITE_OK);
    // With a cache of one page SQLite must write changed pages to the database before the commit,
    // and for that it first has to bring the journal to disk. The transaction is left open on
    // purpose.
    ASSERT_EQ(run("PRAGMA cache_size = 1; BEGIN; UPDATE t SET x = randomblob(3000); "
                  "INSERT INTO t SELECT randomblob(3000) FROM t;"),
              SQLITE_OK);
    // Read before the ROLLBACK, which deletes the journal in this journal mode.
    const std::optional<std::string> journal = engine::Files::get().read(other + "-journal");
    run("ROLLBACK;");
    sqlite3_close(database);
    // A journal with little more than a header would have no pages to play back, and the test
    // would then prove nothing.
    ASSERT_TRUE(journal && journal->size() > 512);

    // SQLite rolls back a journal that it finds beside a database as it opens it, which here would
    // write pages of other.sqlite into this table.
    dataDirectory().write("table.sqlite-journal", *journal);
    ASSERT_TRUE(table_.open(path_));
    for (const char* key : {"a", "b", "c"}) EXPECT_EQ(table_.get(key), std::string(3000, *key)) << key;
    // Looks for one error among possibly several, unlike the other tests, which count them.
    EXPECT_THAT(takeErrors(), testing::Contains(testing::HasSubstr("journal")));
    EXPECT_TRUE(engine::Files::get().read(path_ + ".damaged") == file);
    EXPECT_TRUE(engine::Files::get().read(path_ + ".damaged-journal") == journal);
    EXPECT_FALSE(fs::exists(path_ + "-journal"));
    EXPECT_TRUE(table_.set("d", "saved again"));
}

TEST_F(KeyValueTableTest, RowsThatStillReadFromADamagedFileAreKept) {
    ASSERT_TRUE(table_.open(path_));
    for (const char* key : {"a", "b", "c"}) ASSERT_TRUE(table_.set(key, std::string(2000, *key)));
    ASSERT_TRUE(table_.remove("c"));
    table_.close();
    const std::string sound = *engine::Files::get().read(path_);
    // Asks SQLite itself for the page on which the index starts, through a read-only connection so
    // that the file is not changed. The result is 0 if there is no index. The query must be
    // finalized before the close.
    const auto indexPage = [&] {
        sqlite3* database = nullptr;
        sqlite3_open_v2(path_.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(database, "SELECT rootpage FROM sqlite_schema WHERE type = 'index'", -1, &query, nullptr);
        const int page = sqlite3_step(query) == SQLITE_ROW ? sqlite3_column_int(query, 0) : 0;
        sqlite3_finalize(query);
        sqlite3_close(database);
        return page;
    }();
    // Page 1 holds the file header and the schema, and pages are counted from 1: page 2 starts at
    // byte (2 - 1) * 4096 = 4096. A 0 here would give a negative offset below.
    ASSERT_GT(indexPage, 1);
    const auto damaged = [&](auto change) {
        std::string bytes = sound;
        change(bytes);
        return bytes;
    };
    // Neither kind of damage touches the rows. The index only repeats keys, and byte 39 is the
    // lowest byte of the header's count of free pages, so every value can still be read from the
    // table itself.
    const std::pair<const char*, std::string> cases[] = {
        {"index page zeroed",
         damaged([&](std::string& bytes) { bytes.replace((indexPage - 1) * 4096, 4096, 4096, 0); })},
        {"free page count damaged", damaged([](std::string& bytes) { bytes[39] ^= 4; })},
    };
    for (const auto& [name, bytes] : cases) {
        fs::remove_all(dataDirectory().path());
        fs::create_directories(dataDirectory().path());
        dataDirectory().write("table.sqlite", bytes);
        ASSERT_TRUE(table_.open(path_)) << name;
        EXPECT_EQ(takeErrors().size(), 1u) << name;
        EXPECT_TRUE(engine::Files::get().read(path_ + ".damaged") == bytes) << name;
        table_.close();
        // Opened a second time with no set() in between, so the rows must have been saved by the
        // open() that rescued them. That no error comes up now shows that the new file is sound.
        ASSERT_TRUE(table_.open(path_)) << name;
        EXPECT_EQ(table_.get("a"), std::string(2000, 'a')) << name;
        EXPECT_EQ(table_.get("b"), std::string(2000, 'b')) << name;
        EXPECT_TRUE(table_.set("c", "1")) << name;
        EXPECT_TRUE(takeErrors().empty()) << name;
        table_.close();
    }
}

}  // namespace
