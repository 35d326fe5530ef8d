/*
 * Runs a table of well-formed and broken byte strings through the UTF-8 check and the repair, and
 * requires the repaired text to pass the check.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/text.h"

namespace Velmo::Engine {
namespace {

TEST(Utf8, ValidatesAndRepairs) {
    struct Case {
        std::string input;
        bool valid;
        std::string repaired;
    };
    // Bytes that can't form a sequence are replaced one by one: A0 may not follow ED, so the three
    // bytes of the surrogate give three U+FFFD, while the lone C3 gives one.
    const Case cases[] = {
        {"poção", true, "poção"},
        {"", true, ""},
        {"\xF0\x9F\x8E\xB2 d20", true, "\xF0\x9F\x8E\xB2 d20"},
        {"a\xFF"
         "b",
         false,
         "a\xEF\xBF\xBD"
         "b"},
        {"\xC3", false, "\xEF\xBF\xBD"},                                                  // truncated
        {"\xC0\xAF", false, "\xEF\xBF\xBD\xEF\xBF\xBD"},                                  // overlong
        {"\xED\xA0\x80", false, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},                  // surrogate
        {"\xF4\x90\x80\x80", false, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // beyond U+10FFFF
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsValidUtf8(c.input), c.valid) << c.input;
        EXPECT_EQ(SanitizeUtf8(c.input), c.repaired) << c.input;
        EXPECT_TRUE(IsValidUtf8(SanitizeUtf8(c.input)));
    }
}

}  // namespace
}  // namespace Velmo::Engine
