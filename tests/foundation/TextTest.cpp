/*
 * Fixes the exact output of the string, color and URL helpers, mostly at their edges: empty input,
 * repeated names, missing parts and numbers too large to hold. The functions are called directly,
 * with no app booted. The cases also record where similar helpers differ, such as which of two
 * equal parameters wins.
 */
#include <gmock/gmock.h>

#include <climits>

#include "foundation/util/Colors.h"
#include "foundation/util/Text.h"
#include "foundation/util/Url.h"

namespace {

using namespace QmApp::Common;
using namespace QmApp::Common::Utilities;
using testing::ElementsAre;
using testing::Pair;

TEST(Text, FormatFillsTheFirstOfEachPlaceholderInOrder) {
    EXPECT_EQ(format("{0} and {0}", "a"), "a and {0}");
    // Placeholders {0} to {6} without an argument become empty, while {7} is beyond the supported
    // ones and stays.
    EXPECT_EQ(format("{0}{1}{6}{7}", "a"), "a{7}");
    // Filling {0} first gives "<{1}> {1}". The first {1} is now the inserted one, so "b" lands
    // there and the original stays.
    EXPECT_EQ(format("{0} {1}", "<{1}>", "b"), "<b> {1}");
    EXPECT_EQ(format("{6}{5}{4}{3}{2}{1}{0}", "a", "b", "c", "d", "e", "f", "g"), "gfedcba");
}

TEST(Text, ReplacingEndsEvenWhenTheReplacementHoldsThePattern) {
    // The search has to resume behind the inserted text, or "aa" would be matched again without
    // end.
    EXPECT_EQ(strReplace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(strReplace("a.b.c", ".", ""), "abc");
    EXPECT_EQ(strReplace("abc", "", "x"), "abc");
}

TEST(Text, SplitsJoinsAndTrims) {
    // The second argument is a set of separator characters, and empty pieces are dropped. Joining,
    // by contrast, keeps an empty element.
    EXPECT_THAT(convertStringToListString(",a,;b;", ",;"), ElementsAre("a", "b"));
    EXPECT_EQ(convertStringListToString(std::vector<std::string>{"", "a", "b"}, ", "), ", a, b");
    // Both kinds of slash end a folder, and just the last extension goes. A dot in a folder name
    // must not count as one.
    EXPECT_EQ(getAbsFileName("a.b/c\\d.tar.gz"), "d.tar");
    EXPECT_EQ(getAbsFileName("a.b/c"), "c");
    // The pairs are taken by copy because trim changes its argument in place.
    for (auto [text, trimmed] : {std::pair<std::string, std::string>{" \t\va b\f\r\n", "a b"}, {"  ", ""}, {"", ""}}) {
        trim(text);
        EXPECT_EQ(text, trimmed);
    }
}

TEST(Text, ConvertsNumbersAndBytes) {
    EXPECT_EQ(ftos(1234.5678f), "1234.57");
    EXPECT_EQ(ftos(2), "2");
    EXPECT_EQ(ftos(1e7f), "1e+07");
    EXPECT_EQ(toInt("12ab"), 12);
    EXPECT_EQ(toInt("99999999999999999999"), INT_MAX);
    // The byte 0xff counts as -1, so the hash is 97 * 31 - 1 = 3006.
    EXPECT_EQ(hash("a\xff"), 31 * 97 - 1);
    EXPECT_EQ(urlencode("aZ9-_.~ /é"), "aZ9-_.~%20%2F%C3%A9");
    // Bytes outside ASCII must pass through unchanged, or the two-byte é would be torn apart.
    std::string word = "caf\xc3\xa9z";
    toupper(word);
    EXPECT_EQ(word, "CAF\xc3\xa9Z");
}

TEST(Text, ClockShowsDaysAndHoursOnlyAboveZero) {
    // 86405 seconds are one day and five seconds. The zero hours are left out, so the leading 01
    // is a day here but an hour in "01:02:05".
    for (auto [seconds, text] : {std::pair{59, "00:59"}, {3725, "01:02:05"}, {86405, "01:00:05"}, {-3, "00:00"}}) {
        EXPECT_EQ(FormatTimeDHMS(seconds), text);
    }
}

TEST(Text, ArgumentMapKeepsTheFirstValueAndBareTokens) {
    // The value starts after the first equals sign. The doubled ampersand yields the empty entry,
    // whereas a trailing one yields nothing, as the next check shows.
    EXPECT_THAT(getArgMap("x?a=1=2&&a=3&b&"), ElementsAre(Pair("", ""), Pair("a", "1=2"), Pair("b", "b")));
    EXPECT_THAT(getArgMap("a=%20&"), ElementsAre(Pair("a", "%20")));
}

TEST(Colors, ReadSixOrEightDigitsAndSurviveShortTexts) {
    EXPECT_EQ(parseHexColor4B("DCffEF"), (engine::Color{0xDC, 0xFF, 0xEF, 255}));
    EXPECT_EQ(parseHexColor4B("01020380"), (engine::Color{1, 2, 3, 128}));
    // This variant drops the alpha digits and returns an opaque color.
    EXPECT_EQ(parseHexColor("01020380"), (engine::Color{1, 2, 3, 255}));
    EXPECT_EQ(parseHexColor("#ff"), engine::kRed);
    EXPECT_EQ(color4bToHex({1, 171, 255, 0}), "01ABFF");
}

TEST(Url, SplitsIntoItsParts) {
    using Parts = std::array<std::string, 5>;
    // Slashes, colons and "://" inside the query must not be taken for a path, port or protocol.
    const std::pair<const char*, Parts> cases[] = {
        {"appprotocol://scene/?id=A", {"appprotocol", "scene", "", "/", "?id=A"}},
        {"http://host:80/a/b", {"http", "host", "80", "/a/b", ""}},
        {"http://host?next=/a", {"http", "host", "", "", "?next=/a"}},
        {"host:80/a?u=http://b", {"", "host", "80", "/a", "?u=http://b"}},
        {"host?u=http://b", {"", "host", "", "", "?u=http://b"}},
        {"StoryApp.MapPage", {"", "StoryApp.MapPage", "", "", ""}},
        {"", {}},
    };
    for (const auto& [text, parts] : cases) {
        const Url url{text};
        EXPECT_EQ((Parts{url.getProtocol(), url.getHostname(), url.getPort(), url.getPath(), url.getQuery()}), parts);
    }
}

TEST(Url, ReadsRepeatedAndGroupedParameters) {
    const Url url{"a://b?id=1&opts={a=1,b=2}&id=2=3&bare"};
    // The last of two equal names wins here, unlike in getArgMap, and members of a braced group
    // are also reachable as name_member.
    EXPECT_EQ(url.getParam("id"), "2=3");
    EXPECT_EQ(url.getParam("opts"), "{a=1,b=2}");
    EXPECT_EQ(url.getParam("opts_a") + url.getParam("opts_b"), "12");
    EXPECT_EQ(url.getParam("missing"), "");
}

TEST(Url, SettingAParameterMatchesWholeNames) {
    // "grid" ends in "id", so a plain search for "id=" would overwrite the wrong value.
    const std::pair<const char*, const char*> cases[] = {
        {"a://b", "a://b?id=7"},
        {"a://b?", "a://b?id=7"},
        {"a://b?grid=5", "a://b?grid=5&id=7"},
        {"a://b?grid=5&id=5&x=1", "a://b?grid=5&id=7&x=1"},
    };
    for (const auto& [before, after] : cases) EXPECT_EQ(Url::updateParam(before, "id", "7"), after);

    Url url{"a://b"};
    url.addParam("x", 1);
    url.addParam("y", 0.5f);
    url.addParam("x", 2);
    EXPECT_EQ(url.getUri(), "a://b?x=2&y=0.5");
    EXPECT_EQ(url.getParam("x"), "2");
}

}  // namespace
