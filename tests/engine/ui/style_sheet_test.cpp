/*
 * Tests the style sheet parser, first on a valid sheet, whose rules, selectors and declarations
 * are read back, then on broken ones. The error tests compare the whole message, so they fix the
 * order, the line and the column of each report as well as what the parser skips after a mistake.
 * The last tests cover escapes and loading from a file.
 */
#include "engine/ui/style_sheet.h"

#include <gtest/gtest.h>

#include "style_printing.h"

namespace Velmo::Engine {
namespace {

using P = StyleProperty;

TEST(StyleSheetParser, ReadsRulesWithSelectorListsInSourceOrder) {
    const auto sheet = ParseStyleSheet(R"(
/* the start screen */
.panel, #auth-panel > label {
    padding: 24px;
    background-color: rgba(0, 0, 0, 0.5);
}

button.primary:hover { color: #fff }
* {}
)",
                                       "start.css");
    ASSERT_TRUE(sheet.Ok()) << sheet.Error();
    ASSERT_EQ(sheet->Rules().size(), 3u);
    const StyleRule& panel = sheet->Rules()[0];
    EXPECT_EQ(panel.line, 3);
    ASSERT_EQ(panel.selectors.size(), 2u);
    EXPECT_EQ(panel.selectors[0].Subject().classes, std::vector<std::string>{"panel"});
    const Selector& child = panel.selectors[1];
    ASSERT_EQ(child.compounds.size(), 2u);
    EXPECT_EQ(child.compounds[0].names, std::vector<std::string>{"auth-panel"});
    // There is one combinator fewer than compounds: combinators[0] stands between compounds[0] and
    // compounds[1].
    EXPECT_EQ(child.combinators, std::vector<Combinator>{Combinator::Child});
    EXPECT_EQ(child.compounds[1].kind, "label");
    // The padding shorthand is stored as four sides, which with background-color makes five
    // entries.
    EXPECT_EQ(panel.declarations.Entries().size(), 5u);
    EXPECT_EQ(*panel.declarations.Find(P::BackgroundColor), StyleValue(Color{0, 0, 0, 0.5f}));

    const CompoundSelector& hover = sheet->Rules()[1].selectors[0].Subject();
    EXPECT_EQ(hover.kind, "button");
    EXPECT_EQ(hover.classes, std::vector<std::string>{"primary"});
    EXPECT_EQ(hover.states, static_cast<PseudoClassSet>(PseudoClass::Hover));
    // A rule with an empty block is still kept, which is why three rules are expected above.
    EXPECT_TRUE(sheet->Rules()[2].declarations.Empty());
}

TEST(StyleSheetParser, ReportsEveryErrorWithFileLineAndColumn) {
    const auto sheet = ParseStyleSheet(R"(.a {
  colr: red;
  width: 12em;
  height: 10px;
}
.b:first-child { color: red }
.c + .d { color: red }
@media screen { .e { color: red } }
.f { color: red
)",
                                       "ui/broken.css");
    ASSERT_FALSE(sheet.Ok());
    // The column is that of the faulty part: in "  width: 12em;" the value starts at column 10.
    // The valid height gives no message, nor does the block nested in the at-rule, and the
    // unclosed block is reported at its opening brace.
    const std::string expected =
        "ui/broken.css:2:3: unknown property 'colr'\n"
        "ui/broken.css:3:10: bad value '12em' for width (expected a length in px or %, or auto)\n"
        "ui/broken.css:6:4: unsupported pseudo class ':first-child'\n"
        "ui/broken.css:7:4: only descendant and child ('>') combinators are supported\n"
        "ui/broken.css:8:1: at-rules such as '@media' are not supported\n"
        "ui/broken.css:9:4: unclosed '{'";
    EXPECT_EQ(sheet.Error(), expected);
}

TEST(StyleSheetParser, RecoversAfterSyntaxErrorsAndReportsTheRest) {
    const auto sheet = ParseStyleSheet(
        "}\n"
        "color: red;\n"
        ".a { width: 1px; 42: x; height }\n"
        ".b. { color: red }\n"
        ".c, { color: red }\n"
        "/* never closed",
        "s.css");
    ASSERT_FALSE(sheet.Ok());
    const std::string expected =
        "s.css:1:1: unexpected '}'\n"
        "s.css:2:1: expected a selector and a '{' block\n"
        "s.css:3:18: expected a property name, found '42'\n"
        "s.css:3:25: expected ':' after 'height'\n"
        "s.css:4:3: expected a class name after '.'\n"
        "s.css:5:4: missing selector\n"
        "s.css:6:1: unclosed comment";
    EXPECT_EQ(sheet.Error(), expected);
}

TEST(StyleSheetParser, CountsColumnsInCharacters) {
    const auto sheet = ParseStyleSheet("/* ação */ .a { colr: red }", "s.css");
    ASSERT_FALSE(sheet.Ok());
    // The letters ç and ã take two bytes each in UTF-8, so counting bytes would give column 19
    // instead of 17.
    EXPECT_EQ(sheet.Error(), "s.css:1:17: unknown property 'colr'");
}

TEST(StyleSheetParser, ReadsEscapesAndStrings) {
    // The escaped colon belongs to the class name and starts no pseudo class. In the second string
    // \41 is the hexadecimal code of "A" and the space after it only ends the escape, which gives
    // "Ax".
    const auto sheet = ParseStyleSheet(R"(.a\:b { font-family: "Quote \"d\"", '\41 x' })", "s.css");
    ASSERT_TRUE(sheet.Ok()) << sheet.Error();
    EXPECT_EQ(sheet->Rules()[0].selectors[0].Subject().classes, std::vector<std::string>{"a:b"});
    // The list of families is stored as one string, without the outer quotes and joined by a comma
    // and a space.
    EXPECT_EQ(*sheet->Rules()[0].declarations.Find(P::FontFamily),
              StyleValue(std::string("Quote \"d\", Ax")));
}

TEST(StyleSheetParser, LoadsFromAFileAndReportsAMissingOne) {
    const auto missing = LoadStyleSheet("/nonexistent/missing.css");
    ASSERT_FALSE(missing.Ok());
    EXPECT_NE(missing.Error().find("cannot open /nonexistent/missing.css"), std::string::npos)
        << missing.Error();
}

}  // namespace
}  // namespace Velmo::Engine
