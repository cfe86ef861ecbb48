/*
 * Checks that broken UTF-8 is mended with U+FFFD and that the test for whole text agrees with the
 * mending.
 */
#include <gtest/gtest.h>

#include "engine/core/Utf8.h"

namespace {

using namespace std::string_literals;

TEST(Utf8, BrokenTextIsReplacedOnceForEachSequenceThatADecoderWouldReplace) {
    const std::string mark = "\xEF\xBF\xBD";
    // A sequence cut short, such as E2 82, gets one mark for all its bytes, and so does the
    // surrogate ED B0 80. Overlong forms and F4 90 80 80, past U+10FFFF, get one for each byte.
    const std::pair<std::string, std::string> cases[] = {
        {"caf\xC3\xA9 \xF0\x9F\xA7\xA9 \xEF\xBF\xBD", "caf\xC3\xA9 \xF0\x9F\xA7\xA9 " + mark},
        {"a\0b"s, "a" + mark + "b"},
        {"\xED\xB0\x80z", mark + "z"},
        {"\xE2\x82z\xF0\x9F\xA7", mark + "z" + mark},
        {"\xC0\xAF\xFF", mark + mark + mark},
        {"\xF4\x90\x80\x80", mark + mark + mark + mark},
        {"\xE0\x80\xAF", mark + mark + mark},
    };
    for (const auto& [broken, whole] : cases) {
        EXPECT_EQ(engine::wholeUtf8(broken), whole) << broken;
        // Text that already holds a genuine U+FFFD, like the first case, is whole.
        EXPECT_EQ(engine::isWholeUtf8(broken), broken == whole) << broken;
        EXPECT_TRUE(engine::isWholeUtf8(whole)) << broken;
    }
}

}  // namespace
