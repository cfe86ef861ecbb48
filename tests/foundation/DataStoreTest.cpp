/*
 * Checks what the stores of a DataStoreManager write to the shared KVStore table and what a later
 * manager reads back. A value is saved under a name made of the store's type, key and version, and
 * a temporary DataStoreManager{} then plays the restart that looks for it. The tests steer this
 * through AdjustableConfiguration and FullDisk, or put old and damaged rows into the table by hand
 * before a manager is made. Errors that a test provokes are collected with takeErrors.
 */
#include <algorithm>
#include <filesystem>

#include "engine/storage/KeyValueTable.h"
#include "foundation/config/Configuration.h"
#include "foundation/services/AppManager.h"
#include "foundation/storage/DataStoreManager.h"
#include "foundation/storage/KVStore.h"
#include "foundation/storage/KeyMapper.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

namespace {

namespace fs = std::filesystem;
using namespace QmApp::Storage;
using QmApp::Common::SharedObject;

// The overrides read the fields at each call, so a test can play an app update or switch storage
// off while managers exist.
struct AdjustableConfiguration : QmApp::Common::ConfigurationApp {
    std::string appVersion() const override { return version; }
    bool purgeAllStatesOnRestart() const override { return purges; }
    bool disablePersistentStorage() const override { return disabled; }

    std::string version = "1";
    bool purges = false;
    bool disabled = false;
};

/// A new manager on the same table is what a restart makes.
class DataStores : public support::EngineTest {
protected:
    DataStores() { QmApp::Services::AppManager::get().setConfigInstance(&config); }
    static KVStore& table() { return KVStore::getInstance(); }

    AdjustableConfiguration config;
};

TEST_F(DataStores, TheCacheKeepsAnIndexAndARowForEachValue) {
    DataStoreManager{}.getCache().setKey("k", "value");
    // The name joins the type DataStoreType_ResponseCache, the store key ResponseCache, the
    // version v1 and the key k.
    const std::string row = "DataStoreType_ResponseCache_ResponseCache_v1_k";
    EXPECT_EQ(table().get(row), "value");
    // The index row holds the name of the value's row in place of the value itself.
    EXPECT_THAT(table().get("DataStoreType_ResponseCache_ResponseCache_v1"),
                testing::HasSubstr("\"value\": \"" + row + "\""));
    // Only the cache was asked for, so it is the only store listed. The comparison is exact and
    // therefore also fixes the layout of this row.
    EXPECT_EQ(table().get("DataStoreManager.MetaInfoKey"), R"({
    "metaInfoMap": [
        {
            "storeKey": "ResponseCache",
            "appVersion": "1",
            "storeVersion": "v1"
        }
    ]
})");
}

TEST_F(DataStores, AnyBytesSurviveExceptInTheMemoryStore) {
    // The length is given because the text contains a NUL byte: without it the string would end
    // after three of its six bytes.
    const std::string value{"\"\\\n\0\xff{", 6};
    DataStoreManager before;
    before.getUser().setKey("k", value);
    before.getUser().setKey("number", "12");
    before.getMemory().setKey("k", value);
    EXPECT_EQ(before.getMemory().getKey("k"), value);

    DataStoreManager after;
    EXPECT_EQ(after.getUser().getKey("k"), value);
    EXPECT_EQ(after.getUser().getIntKey("number", 7), 12);
    EXPECT_EQ(after.getUser().getIntKey("missing", 7), 7);
    // The memory store lives and dies with its manager.
    EXPECT_EQ(after.getMemory().getKey("k"), "");
}

TEST_F(DataStores, VersionsDecideWhatARestartEmpties) {
    DataStoreManager first;
    first.getUser().setKey("k", "user");
    first.getCache().setKey("k", "cached");
    EXPECT_EQ(DataStoreManager{}.getCache().getKey("k"), "cached");

    // A new app version empties the cache but leaves the user settings alone.
    config.version = "2";
    DataStoreManager updated;
    EXPECT_EQ(updated.getCache().getKey("k"), "");
    EXPECT_EQ(updated.getUser().getKey("k"), "user");
    // The store version is part of the row name, so v2 starts empty while the v1 row keeps its
    // content.
    EXPECT_EQ(updated.createStore("UserSettings", DataStoreType::UserSettings, "v2")->getKey("k"), "");
    EXPECT_THAT(table().get("DataStoreType_UserSettings_UserSettings_v1"), testing::HasSubstr("\"user\""));

    updated.getLocal().setKey("k", "local");
    // With purging on, even the local store, which was filled under the current version, is empty
    // after a restart.
    config.purges = true;
    EXPECT_EQ(DataStoreManager{}.getLocal().getKey("k"), "");
}

TEST_F(DataStores, SettingsOfTheOlderSchemeAreCarriedOverOnce) {
    // The older scheme kept each setting in a row under its bare name.
    table().add("music_enabled", "false");
    table().add("oddOneOutTotalGameStars", "9");
    DataStoreManager first;
    EXPECT_EQ(first.getUser().getKey("music_enabled"), "false");
    first.getUser().setKey("music_enabled", "true");

    // The old row still says "false" here. If it were carried over again, it would undo the "true"
    // that was set since.
    DataStoreManager second;
    EXPECT_EQ(second.getUser().getKey("music_enabled"), "true");
    // The first manager was never asked for this key, and it still arrives.
    EXPECT_EQ(second.getUser().getKey("oddOneOutTotalGameStars"), "9");
    EXPECT_EQ(KeyMapper::GetStringFromKeyType(KeyType{142}), "sameVsDifferentAvgGameStars");
    // A number that has no name gives an empty text.
    EXPECT_EQ(KeyMapper::GetStringFromKeyType(KeyType{108}), "");
}

TEST_F(DataStores, AValueThatCouldNotBeWrittenGoesOutWithTheNextWrite) {
    // Both stores are tried because they save differently: the user settings put all values in one
    // row, the cache gives each value its own.
    for (auto get : {&DataStoreManager::getUser, &DataStoreManager::getCache}) {
        DataStoreManager manager;
        DataStore& store = (manager.*get)();
        {
            // The disk is full only until the end of this block.
            const support::FullDisk full;
            EXPECT_FALSE(store.setKey("first", "secret"));
        }
        // The messages must not reveal the value. Each also holds for an empty list, hence the
        // check that there are messages at all.
        EXPECT_THAT(takeErrors(), AllOf(Not(testing::IsEmpty()), Each(Not(testing::HasSubstr("secret")))));
        EXPECT_EQ(store.getKey("first"), "secret");
        // The failed value is still in memory, and writing "second" takes it along, so the restart
        // below finds "first" too.
        EXPECT_TRUE(store.setKey("second", "2"));
        EXPECT_EQ((DataStoreManager{}.*get)().getKey("first"), "secret");
    }
}

TEST_F(DataStores, AValueThatCouldNotBeWrittenIsTriedAgainEveryFewSeconds) {
    DataStoreManager manager;
    {
        const support::FullDisk full;
        EXPECT_FALSE(manager.getUser().setKey("won", "level 3"));
        // A retry that falls into these seconds fails as well and must not be the last one.
        support::advance(6);
    }
    // There is space again, but no time has passed since, so nothing has been saved yet.
    EXPECT_EQ(DataStoreManager{}.getUser().getKey("won"), "");
    support::advance(5);
    EXPECT_EQ(DataStoreManager{}.getUser().getKey("won"), "level 3");
    takeErrors();
    // Once saved, nothing more is tried.
    table().add("DataStoreType_UserSettings_UserSettings_v1", "");
    // The row was blanked by hand, so a further retry within these ten seconds would show up as
    // new content.
    support::advance(10);
    EXPECT_EQ(table().get("DataStoreType_UserSettings_UserSettings_v1"), "");
}

TEST_F(DataStores, AValueWithoutAKeyIsNeitherKeptNorRead) {
    // The first entry's key is the bare prefix with nothing after it, which stands for an empty
    // key.
    const std::string stored = R"({"packetName": "DataStoreType_UserSettings_UserSettings_v1", "version": "v1",
        "dataMap": [{"key": "DataStoreType_UserSettings_UserSettings_v1_", "value": "1"},
                    {"key": "DataStoreType_UserSettings_UserSettings_v1_music_enabled", "value": "false"}]})";
    table().add("DataStoreType_UserSettings_UserSettings_v1", stored);
    DataStoreManager manager;
    EXPECT_EQ(manager.getUser().getKey(""), "");
    EXPECT_FALSE(manager.getUser().setKey("", "2"));
    EXPECT_EQ(takeErrors().size(), 1u);
    // This write replaces the whole row, and the entry without a key is dropped on the way.
    EXPECT_TRUE(manager.getUser().setKey("sound_enabled", "true"));
    const std::string row = table().get("DataStoreType_UserSettings_UserSettings_v1");
    // The closing quote belongs to the pattern. Without it the prefix would also match the keys of
    // the other entries.
    EXPECT_THAT(row, Not(testing::HasSubstr(R"("DataStoreType_UserSettings_UserSettings_v1_")")));
    EXPECT_EQ(DataStoreManager{}.getUser().getKey("music_enabled"), "false");
}

TEST_F(DataStores, ADamagedRowOrDisabledStorageReadsAsEmpty) {
    table().add("DataStoreType_UserSettings_UserSettings_v1", R"({"dataMap": [{"key")");
    DataStoreManager manager;
    manager.getUser().setKey("k", "1");
    // The broken row is reported once and read as empty, and the store goes on working.
    EXPECT_EQ(takeErrors().size(), 1u);
    config.disabled = true;
    manager.getUser().setKey("k", "2");
    // While storage is disabled, even the "1" from before cannot be read, and the "2" never
    // reaches the table.
    EXPECT_EQ(manager.getUser().getKey("k"), "");
    config.disabled = false;
    EXPECT_EQ(DataStoreManager{}.getUser().getKey("k"), "1");
}

TEST_F(DataStores, ADamagedRowIsKeptAsideBeforeItIsReplacedAndWhatStillReadsOfItIsKept) {
    const std::string user = "DataStoreType_UserSettings_UserSettings_v1";
    const std::string meta = "DataStoreManager.MetaInfoKey";
    {
        DataStoreManager first;
        first.getUser().setKey("music_enabled", "false");
        first.getUser().setKey("progress", R"({"levelId":"1","moves":3})");
        first.getUser().setKey("sound_enabled", "true");
        first.getCache().setKey("k", "cached");
    }
    const std::string sound = table().get(user);
    // Overwrites the character just before the given text, which must occur in the row and not at
    // its start. Before moves, for example, stands the quote of an escape, so \" becomes \#, which
    // is no JSON escape. The row is taken by value, so the sound one stays intact.
    const auto damaged = [](std::string row, std::string_view before) {
        row[row.find(before) - 1] = '#';
        return row;
    };
    struct Case {
        const char* name;
        std::string key;
        std::string row;
        // Keys whose value may be gone after the damage. The cases list none, so all three
        // settings must still read as non-empty.
        std::vector<std::string> lost;
    };
    const Case cases[] = {
        {"an escape in a value", user, damaged(sound, "moves"), {}},
        {"a quote before a value", user, damaged(sound, "false\""), {}},
        {"the packet's brace", user, "[" + sound.substr(1), {}},
        {"the versions of the stores", meta, damaged(table().get(meta), "storeVersion"), {}},
    };
    for (const Case& test : cases) {
        // Copies kept for the previous case go first, so that the search further down finds only
        // the one made for this case.
        for (const auto& file : fs::directory_iterator(dataDirectory().path())) {
            if (file.path().string().find(".damaged") != std::string::npos) fs::remove(file);
        }
        // The sound row goes in first, and the case then overwrites it or damages the other row,
        // so each case has a single damaged row.
        table().add(user, sound);
        table().add(test.key, test.row);
        DataStoreManager restarted;
        DataStore& settings = restarted.getUser();
        // The cached value survives too, even when the damaged row is the one that lists the store
        // versions.
        EXPECT_EQ(restarted.getCache().getKey("k"), "cached") << test.name;
        EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("kept as"))) << test.name;
        for (const char* key : {"music_enabled", "progress", "sound_enabled"}) {
            EXPECT_EQ(settings.getKey(key).empty(), std::ranges::count(test.lost, key) == 1)
                << test.name << ": " << key;
        }
        // This write may replace the damaged row, so the copy has to exist by now.
        EXPECT_TRUE(settings.setKey("won", "1")) << test.name;

        // The copy is a complete table file, which is opened here as a table of its own and must
        // hold the damaged row unchanged.
        engine::KeyValueTable kept;
        for (const auto& file : fs::directory_iterator(dataDirectory().path())) {
            if (file.path().string().ends_with(".damaged")) {
                ASSERT_TRUE(kept.open(file.path())) << test.name;
            }
        }
        EXPECT_TRUE(kept.get(test.key) == test.row) << test.name;
    }
}

TEST_F(DataStores, ObjectsAreParsedOnceAndARefusedTextIsCleared) {
    const auto parse = [](const std::string& text) {
        return text == "bad" ? nullptr : std::make_shared<int>(std::stoi(text));
    };
    DataStoreManager{}.getUser().setObject(
        "k", std::make_shared<int>(5), [](const SharedObject& object) { return std::to_string(*object.as<int>()); });
    DataStoreManager manager;
    DataStore& store = manager.getUser();
    // The new manager has only the text "5", and without a parser there is no object to give.
    EXPECT_FALSE(store.getObject("k"));
    const auto number = store.getObject("k", parse).as<int>();
    ASSERT_THAT(number, testing::Pointee(5));
    // No parser is passed this time, so the same pointer proves that the parsed object was kept.
    EXPECT_EQ(store.getObject("k").as<int>(), number);
    EXPECT_EQ(store.getObject("k").as<float>(), nullptr);

    store.setKey("other", "bad");
    // When the parser returns null, the store also clears the text, so the bad value is not parsed
    // again.
    EXPECT_FALSE(store.getObject("other", parse));
    EXPECT_EQ(store.getKey("other"), "");
}

}  // namespace
