#include <filesystem>

#include "engine/storage/Files.h"
#include "engine/storage/KeyValueTable.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

namespace fs = std::filesystem;

namespace {

class KeyValueTableTest : public support::EngineTest {
protected:
    const std::string path_ = dataDirectory().path() + "/table.sqlite";
    engine::KeyValueTable table_;
};

TEST_F(KeyValueTableTest, KeepsAnyTextAcrossAReopening) {
    const std::string hostile = "'); DROP TABLE data; --";
    const std::string binary("a\0\xff🧩", 7);
    ASSERT_TRUE(table_.open(path_));
    EXPECT_TRUE(table_.set(hostile, "old") && table_.set(hostile, binary) && table_.set("", ""));
    EXPECT_TRUE(table_.set("gone", "x") && table_.remove("gone"));
    for (const auto& file : fs::directory_iterator(dataDirectory().path())) {
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
    }

    ASSERT_TRUE(table_.open(path_));
    EXPECT_EQ(table_.get(hostile), binary);
    EXPECT_EQ(table_.get(""), "");
    EXPECT_EQ(table_.get("gone"), std::nullopt);
}

TEST_F(KeyValueTableTest, ARowThatCouldNotBeReadIsNotWrittenOver) {
    // Too large for SQLite's cache, so that reading it needs the disk.
    const std::string progress(5'000'000, 'p');
    ASSERT_TRUE(table_.open(path_) && table_.set("key", progress) && table_.open(path_));
    const std::string whole = *engine::Files::get().read(path_);
    fs::resize_file(path_, whole.size() / 10);
    EXPECT_EQ(table_.get("key"), std::nullopt);

    dataDirectory().write("table.sqlite", whole);
    EXPECT_FALSE(table_.set("key", "a new player"));
    EXPECT_EQ(takeErrors().size(), 2u);
    ASSERT_TRUE(table_.open(path_));
    EXPECT_TRUE(table_.get("key") == progress);
}

TEST_F(KeyValueTableTest, DamagedFilesAreMovedAsideAndNoneIsLost) {
    ASSERT_TRUE(table_.open(path_) && table_.set("key", std::string(20'000, 'v')));
    table_.close();
    std::string badPage = *engine::Files::get().read(path_);
    badPage.replace(4096, 100, 100, '\xff');

    const std::pair<std::string, std::string> cases[] = {{std::string(2000, 'x'), ".damaged"}, {badPage, ".damaged2"}};
    for (const auto& [bytes, suffix] : cases) {
        dataDirectory().write("table.sqlite", bytes);
        ASSERT_TRUE(table_.open(path_));
        EXPECT_TRUE(table_.set("key", "new"));
        EXPECT_EQ(takeErrors().size(), 1u);
        table_.close();
    }
    for (const auto& [bytes, suffix] : cases) EXPECT_EQ(engine::Files::get().read(path_ + suffix), bytes);
}

TEST_F(KeyValueTableTest, AFullDiskCanStillBeReadAndItsFailedWriteIsReported) {
    ASSERT_TRUE(table_.open(path_) && table_.set("key", "saved"));
    table_.close();
    bool opened = false, written = false;
    {
        const support::FullDisk full;
        opened = table_.open(path_);
        written = table_.set("key", "lost");
    }
    EXPECT_TRUE(opened);
    EXPECT_FALSE(written);
    EXPECT_EQ(takeErrors().size(), 1u);
    EXPECT_EQ(table_.get("key"), "saved");
    EXPECT_TRUE(table_.set("key", "there is room again"));
}

}  // namespace
