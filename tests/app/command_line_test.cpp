/*
 * Runs SplitCommandLine over a table of lines and compares the words, then over lines it must
 * refuse. A line with nothing to say gives an empty list, which is a success and not an error.
 */
#include "app/drive/command_line.h"

#include <gtest/gtest.h>

namespace Velmo::App {
namespace {

using Words = std::vector<std::string>;

TEST(SplitCommandLine, QuotesEscapesAndCommentsAsAShellHasThem) {
    struct Case {
        const char* line;
        Words words;
    };
    const Case cases[] = {
        {"", {}},
        {"   \t ", {}},
        {"# a comment", {}},
        {"  click   name:ok  ", {"click", "name:ok"}},
        {"type name:email 'a b  c'", {"type", "name:email", "a b  c"}},
        {R"(type name:x "say \"oi\" \\ \$ \n")", {"type", "name:x", R"(say "oi" \ $ \n)"}},
        {R"(type name:x 'no \escapes "here"')", {"type", "name:x", R"(no \escapes "here")"}},
        {R"(click text:Mais\ notícias)", {"click", "text:Mais notícias"}},
        {R"(a\'b\#c)", {"a'b#c"}},
        {"text:'one'\"two\"three", {"text:onetwothree"}},
        {"type name:x '' \"\"", {"type", "name:x", "", ""}},
        {"dump # what is shown", {"dump"}},
        {"click text:Item#2", {"click", "text:Item#2"}},
        {"type name:x '# kept'", {"type", "name:x", "# kept"}},
        {"wait 1\r", {"wait", "1"}},
    };
    for (const Case& c : cases) {
        const auto words = SplitCommandLine(c.line);
        ASSERT_TRUE(words.Ok()) << c.line << ": " << words.Error();
        EXPECT_EQ(*words, c.words) << c.line;
    }
}

TEST(SplitCommandLine, UnclosedQuotesAndATrailingBackslashFail) {
    // In the third line the escaped quote does not close the string; the last ends in one
    // backslash with nothing to escape.
    for (const char* line :
         {"type name:x 'open", "type name:x \"open", R"(type name:x "end\")", "click \\"}) {
        EXPECT_FALSE(SplitCommandLine(line).Ok()) << line;
    }
}

}  // namespace
}  // namespace Velmo::App
