/*
 * Checks how CSJsonDictionary parses text, reads members and array items, and turns maps into JSON
 * and back. The helper parsed makes a dictionary from text that has to be valid. The tests of
 * refused text start from such a filled dictionary, to show that a failed parse also removes the
 * old members.
 */
#include <gmock/gmock.h>

#include "foundation/json/CSJsonDictionary.h"
#include "support/JsonSuite.h"

namespace {

using QmApp::Services::CSJsonDictionary;
using testing::ElementsAre;
using testing::Pair;

CSJsonDictionary parsed(std::string_view text) {
    CSJsonDictionary json;
    EXPECT_TRUE(json.initWithDescription(text)) << text;
    return json;
}

TEST(Json, AMemberOfAnotherTypeReadsAsTheDefault) {
    const auto json =
        parsed(R"({"int": 1, "big": 5000000000, "real": 1.5e2, "text": "true", "list": ["a", 2], "yes": true})");
    EXPECT_EQ(json.getItemIntValue("int", 7), 1);
    EXPECT_EQ(json.getItemInt64Value("big", 7), 5000000000);
    // A whole number can be read as a double: 1 + 150 = 151.
    EXPECT_EQ(json.getItemDoubleValue("int") + json.getItemDoubleValue("real"), 151);
    // "big" does not fit into an int, and "real" is refused as an int although its value is the
    // whole number 150.
    for (const char* name : {"big", "real", "text", "list", "absent"}) EXPECT_EQ(json.getItemIntValue(name, 7), 7);
    EXPECT_EQ(json.getItemStringValue("int"), "");
    EXPECT_EQ(json.getArrayItemCount("text"), 0);
    EXPECT_FALSE(json.getSubDictionary("list").hasMember("a"));

    EXPECT_EQ(json.getSubStringFromArray("list", 0), "a");
    // The indexes lie before the list, on the number 2, which is no string, and just past the end.
    for (int index : {-1, 1, 2}) {
        EXPECT_EQ(json.getSubStringFromArray("list", index), "");
        EXPECT_EQ(json.getSubItemFromArray("list", index).getItemIntValue("x", 7), 7);
    }

    EXPECT_TRUE(json.getItemBoolvalue("yes", false));
    EXPECT_TRUE(json.getItemBoolvalue("absent", true));
    // The default of a boolean serves only for an absent member. One of another type reads as
    // false, even where the default is true.
    EXPECT_FALSE(json.getItemBoolvalue("int", true));
    EXPECT_FALSE(json.getItemBoolvalue("text", true));
}

TEST(Json, AViewOutlivesItsDocument) {
    // The document and the view between are temporaries that are gone after this statement, so the
    // last view has to keep the data alive itself.
    const auto view =
        parsed(R"({"a": {"b": [{}, {"name": "second"}]}})").getSubDictionary("a").getSubItemFromArray("b", 1);
    EXPECT_EQ(view.getItemStringValue("name"), "second");
}

TEST(Json, HostileTextIsRefusedAndLeavesNoMembers) {
    // Nesting this deep would exhaust the stack of a parser that recurses without a limit.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    for (const std::string& text : {std::string{}, std::string{R"({"a": 1)"}, R"({"a": )" + deep + "}",
                                    std::string{R"({"a": 0.00000000000000000001e-2147483639})"}}) {
        auto json = parsed(R"({"a": 1})");
        EXPECT_FALSE(json.initWithDescription(text));
        EXPECT_FALSE(json.hasMember("a"));
        EXPECT_EQ(CSJsonDictionary::getFirstResultJsonFromArrayJson(text, "a"), "");
    }
    // Inside a string the same brackets are plain characters, and the escaped quote before them
    // must not end the string.
    EXPECT_EQ(parsed(R"({"a": "\"e12345678)" + deep + "\"}").getItemStringValue("a"), "\"e12345678" + deep);
}

TEST(Json, ReadsWhatIsJsonAndNothingElse) {
    using namespace std::string_literals;
    const auto suite = support::jsonSuiteCases();
    // The counts make sure that the loop below really has cases to run.
    EXPECT_EQ(std::ranges::count(suite, true, &support::JsonCase::valid), 95);
    EXPECT_EQ(std::ranges::count(suite, false, &support::JsonCase::valid), 188);
    for (const auto& [name, text, valid] : suite) {
        CSJsonDictionary json;
        EXPECT_EQ(json.initWithDescription(text), valid) << name;
    }

    // Only a whole byte-order mark may stand before the text, and nothing may follow a NUL byte.
    for (const std::string& text : {"\xEF\xBB{}"s, "\xEF{}"s, "\xBB\xBF{}"s, "\xBF{}"s, "\xEF\xBB\xBF\xEF\xBB\xBF{}"s,
                                    "\xEF\xBB\xBF"s, "{\"a\":1}\0<html>"s, "{\"a\":1}\0"s, "\0{}"s}) {
        // The literals with the suffix s keep their full length, so the bytes after a NUL are part
        // of the text that is parsed.
        auto json = parsed(R"({"a": 1})");
        EXPECT_FALSE(json.initWithDescription(text)) << testing::PrintToString(text);
        EXPECT_FALSE(json.hasMember("a"));
    }
    EXPECT_EQ(parsed("\xEF\xBB\xBF{\"a\": 1}").getItemIntValue("a"), 1);
}

TEST(Json, MapsTravelAsCompactObjectsOfStrings) {
    // The keys come out in sorted order, whatever the order they were given in.
    EXPECT_EQ(CSJsonDictionary::serilizeMapToJsonString({{"b", "2"}, {"a", "\"1"}}), R"({"a":"\"1","b":"2"})");
    EXPECT_EQ(CSJsonDictionary::serilizeMapToJsonString({}), "{}");
    // The later of two equal names wins, and a member that is not a string is left out.
    EXPECT_THAT(CSJsonDictionary::deserilizeJsonStringPropertiesToMap(R"({"a": "x", "b": 1, "a": "y"})"),
                ElementsAre(Pair("a", "y")));
    EXPECT_THAT(CSJsonDictionary::deserilizeJsonStringPropertiesToMap(R"(["a"])"), testing::IsEmpty());
}

TEST(Json, FirstResultIsPrettyPrinted) {
    EXPECT_EQ(CSJsonDictionary::getFirstResultJsonFromArrayJson(R"({"results":[{"a":1},{"a":2}]})", "results"),
              "{\n    \"a\": 1\n}");
    // An empty list, a member that is no list and a document that is no object all give an empty
    // text.
    for (const char* text : {R"({"results":[]})", R"({"results":3})", "[]"}) {
        EXPECT_EQ(CSJsonDictionary::getFirstResultJsonFromArrayJson(text, "results"), "");
    }
}

}  // namespace
