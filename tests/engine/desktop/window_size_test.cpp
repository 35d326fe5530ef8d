/*
 * Fixes what ParseWindowSize accepts with two tables, one of valid texts and one of near misses.
 */
#include "engine/desktop/window_size.h"

#include <gtest/gtest.h>

namespace Velmo::Engine {
namespace {

TEST(WindowSizeTest, ReadsWidthByHeight) {
    const struct {
        const char* text;
        WindowSize size;
    } cases[] = {
        {"1600x900", {1600, 900}},
        {"1X1", {1, 1}},
        {"0800x0600", {800, 600}},
        {"16384x16384", {16384, 16384}},
    };
    for (const auto& c : cases) {
        // Leading zeros do not mean octal: "0800x0600" is 800 by 600.
        const auto parsed = ParseWindowSize(c.text);
        ASSERT_TRUE(parsed.Ok()) << c.text << ": " << parsed.Error();
        EXPECT_EQ(*parsed, c.size) << c.text;
    }
}

TEST(WindowSizeTest, RefusesAnythingElse) {
    for (const char* text : {"", "x", "800", "800x", "x600", "0x600", "800x0", "-800x600", "+800x600",
                             " 800x600", "800x600 ", "800 x 600", "800x600x2", "800xx600", "16385x900",
                             "99999999999999999999x600", "800.5x600", "1e3x600", "８００x600"}) {
        // The twenty-digit width does not fit in 64 bits and must be refused, not wrapped; the
        // full-width digits are multi-byte characters, not ASCII.
        EXPECT_FALSE(ParseWindowSize(text).Ok()) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace Velmo::Engine
