/*
 * Checks that runs of spaces, tabs and line breaks shrink to one space and vanish at both ends,
 * while no-break spaces and other multi-byte characters pass through unchanged.
 */
#include "engine/graphics/white_space.h"

#include <gtest/gtest.h>

namespace Velmo::Engine {
namespace {

TEST(CollapseWhiteSpace, RunsBecomeOneSpaceAndEndsGo) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"   ", ""},
        {"a", "a"},
        {"  a  b  ", "a b"},
        {"a\n\n\tb\r\nc", "a b c"},
        {"Nível\u00a0 10", "Nível\u00a0 10"},  // a no-break space is content
        {"★  ⚔", "★ ⚔"},
    };
    for (const auto& [input, expected] : cases) EXPECT_EQ(CollapseWhiteSpace(input), expected) << input;
}

}  // namespace
}  // namespace Velmo::Engine
