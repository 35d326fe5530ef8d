/*
 * Checks that generated GUIDs have the random version's form and do not repeat, and that the
 * recogniser accepts the dashed form of any version but nothing around it.
 */
#include "engine/core/guid.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

namespace Velmo::Engine {
namespace {

TEST(Guid, NewGuidsAreLowerCaseVersionFourAndDistinct) {
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        const std::string guid = NewGuid();
        ASSERT_EQ(guid.size(), 36u);
        EXPECT_TRUE(IsGuidText(guid)) << guid;
        // Character 14 is the version digit. Character 19 carries the variant, whose top two bits
        // are 10, which leaves 8, 9, a and b.
        EXPECT_EQ(guid[14], '4') << guid;
        EXPECT_NE(std::string("89ab").find(guid[19]), std::string::npos) << guid;
        EXPECT_EQ(guid.find_first_not_of("0123456789abcdef-"), std::string::npos) << guid;
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 1000u);
}

TEST(Guid, RecognisesGuidText) {
    struct Case {
        const char* text;
        bool guid;
    };
    // The row with the trailing dash has the right length and the right number of dashes, so it
    // fails only on their positions.
    const Case cases[] = {
        {"3f2504e0-4f89-41d3-9a0c-0305e82c3301", true},
        {"3F2504E0-4F89-11D3-9A0C-0305E82C3301", true},  // upper case, version 1
        {"00000000-0000-0000-0000-000000000000", true},
        {"", false},
        {"3f2504e04f8941d39a0c0305e82c3301", false},
        {"{3f2504e0-4f89-41d3-9a0c-0305e82c3301}", false},
        {"3f2504e0-4f89-41d3-9a0c-0305e82c330", false},
        {"3f2504e0-4f89-41d3-9a0c-0305e82c33011", false},
        {"3f2504e0-4f8941d3-9a0c-0305e82c3301-", false},
        {"3f2504e0-4f89-41d3-9a0c-0305e82c330g", false},
        {"3f2504e0 4f89 41d3 9a0c 0305e82c3301", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsGuidText(c.text), c.guid) << c.text;
}

}  // namespace
}  // namespace Velmo::Engine
