/*
 * Checks how a Value converts between types, and that a property list written to disk reads back
 * equal. Files that are missing or damaged must read as an empty Value.
 */
#include <climits>

#include "engine/storage/PropertyList.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

TEST(Value, ScalarsConvertAndTheRestReadsAsNothing) {
    struct Case {
        Value value;
        int integer;
        bool truth;
        std::string text;
    };
    // Conversions to int cut off fractions and stop at the limits, so 2.5 gives 2 and 1e30 gives
    // INT_MAX. Text gives its leading number, 42 for "42x". As a truth, text is false only if it
    // is empty, "0" or "false" here, so "nan" is true although its integer is 0.
    const Case cases[] = {
        {{}, 0, false, ""},       {-7, -7, true, "-7"},         {2.5, 2, true, "2.5"},
        {0.1f, 0, true, "0.1"},   {true, 1, true, "true"},      {std::uint8_t{200}, 200, true, "200"},
        {"42x", 42, true, "42x"}, {"false", 0, false, "false"}, {1e30, INT_MAX, true, "1e+30"},
        {"nan", 0, true, "nan"},  {"0", 0, false, "0"},         {ValueVector{1}, 0, false, ""},
    };
    for (const auto& [value, integer, truth, text] : cases) {
        EXPECT_EQ(value.asInt(), integer) << text;
        EXPECT_EQ(value.asBool(), truth) << text;
        EXPECT_EQ(value.asString(), text);
        EXPECT_TRUE(value.asMap().empty());
    }
}

using PropertyListTest = support::EngineTest;

TEST_F(PropertyListTest, ADocumentComesBackWithItsTypes) {
    const std::string path = dataDirectory().path() + "/document.plist";
    ValueMap document{{"a <b> & c", "Zoë & <🧩>"},
                      {"negative", -3},
                      {"real", 0.25},
                      {"flag", true},
                      {"empty", ""},
                      {"nested", ValueMap{{"list", ValueVector{1, "two", ValueMap{}}}}},
                      {"none", Value{}}};
    ASSERT_TRUE(writePropertyList(path, document));
    // An entry without a value is not written, so it must go before the comparison.
    document.erase("none");
    const Value read = readPropertyList(path);
    EXPECT_TRUE(read == Value(document)) << read.description();
}

TEST_F(PropertyListTest, MissingAndDamagedFilesReadAsEmpty) {
    EXPECT_TRUE(readPropertyList(dataDirectory().path() + "/missing.plist").empty());
    // The last text is well formed, but its root is an array and not a dictionary, which counts as
    // damage too. The missing file above logs nothing, or the first count here would be 2.
    for (const char* text : {"", "rubbish", "<plist><dict><key>a</key><stri", "<plist><array/></plist>"}) {
        EXPECT_TRUE(readPropertyList(dataDirectory().write("damaged.plist", text)).empty()) << text;
        EXPECT_EQ(takeErrors().size(), 1u) << text;
    }
}

}  // namespace
