/*
 * Tests file access in a temporary directory: how names are resolved, what may be written and with
 * which permissions, what a failed write leaves behind, and who holds the lock. Assets are looked
 * up under a root with search paths, while writes go to a separately set data directory. Expected
 * failures are checked through the return value and, in places, the count of logged errors.
 */
#include <filesystem>

#include "engine/storage/Files.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

namespace fs = std::filesystem;
using engine::Files;

namespace {

class FilesTest : public support::EngineTest {
protected:
    support::TemporaryDirectory root_;
    Files files_;
};

TEST_F(FilesTest, NamesResolveThroughTheSearchPathsThenTheRootAndNeverLeaveIt) {
    root_.write("assets/first/a", "first");
    root_.write("assets/second/a", "second");
    root_.write("assets/second/b", "second");
    root_.write("assets/b", "root");
    // The explicit length keeps the zero byte, which must survive reading.
    root_.write("assets/c", std::string("ro\0ot", 5));
    const std::string secret = root_.write("secret", "secret");
    files_.setAssetRoot(root_.path() + "/assets");
    files_.setSearchPaths({"first", "second/"});

    // Search paths are tried in order and the root comes last: a is in both and comes from the
    // first, b is taken from the second before the root, and c is found only in the root.
    EXPECT_EQ(files_.read("a"), "first");
    EXPECT_EQ(files_.read("b"), "second");
    EXPECT_EQ(files_.read("c"), std::string("ro\0ot", 5));
    // An absolute path is read as it stands, even outside the root.
    EXPECT_EQ(files_.read(secret), "secret");
    // Names that are empty, unknown, a directory or climb out resolve to nothing. So does the one
    // with a zero byte, which a C call would cut down to the existing c.
    for (const std::string& name : std::vector<std::string>{
             "", "d", "first", "../secret", "../../secret", "first/../../secret", {"c\0.png", 6}}) {
        EXPECT_EQ(files_.fullPath(name), "") << name;
        EXPECT_EQ(files_.read(name), std::nullopt) << name;
    }
}

TEST_F(FilesTest, WhatIsWrittenIsPrivateAndStaysInTheDataDirectory) {
    const std::string data = root_.path() + "/new/data";
    ASSERT_TRUE(files_.setWritableDirectory(data));
    ASSERT_TRUE(files_.createDirectory("pictures"));
    ASSERT_TRUE(files_.write("pictures/one", "bytes"));

    // Exact equality: the group and others get no rights at all, on the directories as well as the
    // file.
    EXPECT_EQ(fs::status(data).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(data + "/pictures").permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(data + "/pictures/one").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    EXPECT_FALSE(files_.write("../outside", "bytes"));
    EXPECT_FALSE(files_.createDirectory("../outside"));
    EXPECT_FALSE(fs::exists(root_.path() + "/new/outside"));
    // Of the two refusals above only one is logged.
    EXPECT_EQ(takeErrors().size(), 1u);
    // A regular file stands in the way here, so no directory can be made below it.
    EXPECT_FALSE(files_.setWritableDirectory(data + "/pictures/one/below"));

    EXPECT_TRUE(files_.remove("pictures/one"));
    EXPECT_FALSE(files_.exists(data + "/pictures/one"));
}

TEST_F(FilesTest, AFailedWriteLeavesTheOldFileAndNothingElse) {
    ASSERT_TRUE(files_.setWritableDirectory(root_.path()));
    ASSERT_TRUE(files_.write("record", "old"));
    {
        // The limit of 100 bytes holds only within this block, so that the checks after it work on
        // a normal disk.
        const support::FullDisk full(100);
        EXPECT_FALSE(files_.write("record", std::string(1000, 'x')));
    }
    EXPECT_EQ(takeErrors().size(), 1u);
    EXPECT_EQ(files_.read(root_.path() + "/record"), "old");
    // Counts the entries, so a half-written file left beside the record would show.
    EXPECT_EQ(std::distance(fs::directory_iterator(root_.path()), {}), 1);
}

TEST_F(FilesTest, OnlyOneHolderGetsTheDataDirectory) {
    Files second;
    // Both may choose the same directory; only the lock is exclusive, and the second attempt fails
    // instead of waiting.
    ASSERT_TRUE(files_.setWritableDirectory(root_.path()) && second.setWritableDirectory(root_.path()));
    EXPECT_TRUE(files_.lockWritableDirectory());
    EXPECT_FALSE(second.lockWritableDirectory());
}

}  // namespace
