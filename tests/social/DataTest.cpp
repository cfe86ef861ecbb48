/*
 * Exercises the layer that holds social data: access by key path, JSON in both directions and
 * saving to disk. Results are mostly compared as JSON text with sorted keys, so one string covers
 * a whole document, including members that should not be there.
 */
#include <rapidjson/document.h>

#include "social/data/Data.h"
#include "social/data/FileUtils.h"
#include "social/data/GraphObject.h"
#include "social/data/JsonUtils.h"
#include "social/data/StringUtils.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"
#include "support/JsonSuite.h"

using namespace QmApp::Social;
using JsonUtils::toJsonString;
using testing::ElementsAre;

namespace {

using SocialDataTest = support::EngineTest;

TEST_F(SocialDataTest, KeyPathsMakeMapsOnTheWayAndKeepWideNumbersAsText) {
    GraphObject& object = *GraphObject::create(engine::ValueMap{});
    object.set("a/int", 7);
    // Beyond the range of int, and for fractions, set stores text; getLong and getFloat turn it
    // back into the same number.
    object.set("a/long", 9'000'000'000L);
    object.set("a/float", 0.5f);
    object.set("double", 0.25);
    object.set("flag", true);
    object.set("gone", "soon");
    object.clear("gone");
    // Clearing what is not there changes nothing: no map named missing appears, and flag keeps its
    // value although the path runs through it.
    object.clear("missing/member");
    object.clear("flag/member");

    EXPECT_EQ(toJsonString(object.getValue()),
              R"({"a":{"float":"0.5000000","int":7,"long":"9000000000"},"double":"0.2500000000000000","flag":true})");
    EXPECT_EQ(object.getLong("a/long"), 9'000'000'000L);
    EXPECT_EQ(object.getFloat("a/float"), 0.5f);
    for (const char* nowhere : {"", "a/int/deeper", "a//int", "b"})
        EXPECT_FALSE(object.hasProperty(nowhere)) << nowhere;
    // Empty parts are kept, also at both ends, so four separators give five parts.
    EXPECT_THAT(StringUtils::split("::a::::b::", "::"), ElementsAre("", "a", "", "b", ""));
}

TEST_F(SocialDataTest, JsonBecomesValuesAndBack) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"s": "q\"\né", "n": -3, "big": 12345678901, "d": 1.5})",
         R"({"big":"12345678901","d":1.5,"n":-3,"s":"q\"\né"})"},
        {R"({"a": null, "b": [1, null, "x", {"c": false}]})", R"({"a":null,"b":[1,null,"x",{"c":false}]})"},
        {"true", "null"},
    };
    // A bare true is valid JSON but becomes a null value, so ok, not the value, tells success from
    // failure. The same text read through rapidjson must give the same result.
    for (const auto& [text, written] : cases) {
        bool ok = false;
        EXPECT_EQ(toJsonString(JsonUtils::parse(text, &ok)), written);
        EXPECT_TRUE(ok);
        rapidjson::Document document;
        EXPECT_EQ(toJsonString(JsonUtils::json2Value(document.Parse(text.c_str()))), written);
    }
    // The deep nesting must be refused without exhausting the stack. In the last text, the digits
    // after the point push the exponent below the smallest int.
    for (const std::string& text :
         {std::string(), std::string("<html>"), std::string(R"({"id": "1"} tail)"),
          std::string(500'000, '[') + std::string(500'000, ']'), std::string("[0.00000000000000000001e-2147483639]")}) {
        bool ok = true;
        EXPECT_TRUE(JsonUtils::parse(text, &ok).isNull());
        EXPECT_FALSE(ok);
    }
    EXPECT_EQ(toJsonString(engine::ValueIntMap{{2, "two"}}), R"({"2":"two"})");
}

TEST_F(SocialDataTest, OnlyJsonIsReadAndEveryIntegerKeepsItsValue) {
    using namespace std::string_literals;
    for (const auto& [name, text, valid] : support::jsonSuiteCases()) {
        // Starts as the opposite of the expected result, so parse has to write it in either case.
        bool ok = !valid;
        JsonUtils::parse(text, &ok);
        EXPECT_EQ(ok, valid) << name;
    }
    // The s suffix keeps the zero byte and what follows in the string; without it the first text
    // would end as valid JSON. The others start with part of a byte order mark and with two of
    // them.
    for (const std::string& text : {"{\"a\":1}\0<html>"s, "\xEF\xBB{}"s, "\xEF\xBB\xBF\xEF\xBB\xBF{}"s}) {
        bool ok = true;
        EXPECT_TRUE(JsonUtils::parse(text, &ok).isNull()) << testing::PrintToString(text);
        EXPECT_FALSE(ok);
    }

    // Integers that fit no int are kept as their decimal text, as the wider ones are.
    const engine::Value numbers =
        JsonUtils::parse("[2147483647, 2147483648, 3000000000, 4294967295, 4294967296, -2147483648]");
    // The largest and the smallest int stay numbers, and 2147483648, one more than the largest, is
    // already text. 4294967295 would fit an unsigned int but is text as well.
    EXPECT_EQ(toJsonString(numbers), R"([2147483647,"2147483648","3000000000","4294967295","4294967296",-2147483648])");
    const GraphUser& user = *GraphUser::create(JsonUtils::parse(R"({"id": 3000000000})"));
    EXPECT_EQ(user.getLong("id"), 3000000000L);
    EXPECT_EQ(user.getString("id"), "3000000000");
}

TEST_F(SocialDataTest, AFailedSaveIsReportedAndKeepsTheOldDocument) {
    EXPECT_TRUE(FileUtils::createDirectory("folder"));
    // False also when the directory already exists.
    EXPECT_FALSE(FileUtils::createDirectory("folder"));
    const std::string path = FileUtils::getDocumentPath("folder/document.plist");
    Data document(path);
    document.set("user/name", "Zoë");
    ASSERT_TRUE(document.save());

    document.set("user/name", "Lost");
    {
        // Lives only in this block, so the disk is usable again for the checks below.
        const support::FullDisk full(50);
        EXPECT_FALSE(document.save());
        EXPECT_FALSE(FileUtils::createFile(std::string(100, 'x'), path));
    }
    EXPECT_EQ(takeErrors().size(), 2u);
    // A new object reads the file, since document itself still holds Lost. Finding the old name
    // shows that the failed writes did not damage the file in place.
    EXPECT_EQ(Data(path).getString("user/name"), "Zoë");
}

}  // namespace
