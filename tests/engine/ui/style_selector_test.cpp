/*
 * Tests how selectors are parsed, matched against a small tree of fake targets, and ranked by
 * specificity. The matching tests go through the Matches helper, which parses the text and asks
 * the single resulting selector about one target. The specificity and error tests call
 * ParseSelectors directly and look at its result or its message.
 */
#include "engine/ui/style_selector.h"

#include <gtest/gtest.h>

#include "fake_style_target.h"

namespace Velmo::Engine {
namespace {

bool Matches(std::string_view selector, const StyleTarget& target) {
    const auto selectors = ParseSelectors(selector);
    // EXPECT only records the failure and carries on, so the next line must return before the
    // result is dereferenced.
    EXPECT_TRUE(selectors.Ok()) << selector << "\n" << selectors.Error();
    // Pass one selector at a time: a list such as ".a, .b" parses well but returns false here with
    // no message.
    if (!selectors.Ok() || selectors->size() != 1) return false;
    return (*selectors)[0].Matches(target);
}

// document > element#auth-panel.panel > (label#auth-status, element.row > button.primary.big:hover)
class SelectorMatching : public testing::Test {
protected:
    // The members are initialised in the order they are declared, and each one is added to an
    // earlier one, so a parent has to stay above its children.
    FakeStyleTarget root_{"document"};
    FakeStyleTarget& panel_ = root_.Add("element", "auth-panel", {"panel"});
    FakeStyleTarget& status_ = panel_.Add("label", "auth-status");
    FakeStyleTarget& row_ = panel_.Add("element", "", {"row"});
    FakeStyleTarget& button_ =
        row_.Add("button", "sign-in", {"primary", "big"}).States(PseudoClass::Hover | PseudoClass::Focus);
};

TEST_F(SelectorMatching, MatchesKindNameClassAndPseudoClasses) {
    struct Case {
        const char* selector;
        bool matches;
    };
    // The button is hovered and focused but not active. Every part of a compound has to hold, so
    // "button:hover:focus" matches while "button:hover:active" fails on its last part.
    const Case cases[] = {
        {"button", true},
        {"label", false},
        {"*", true},
        {"#sign-in", true},
        {"#auth-panel", false},
        {".primary", true},
        {".primary.big", true},
        {".primary.small", false},
        {"button.primary", true},
        {"element.primary", false},
        {"*.big#sign-in", true},
        {":hover", true},
        {"button:hover:focus", true},
        {"button:hover:active", false},
        {".primary:disabled", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Matches(c.selector, button_), c.matches) << c.selector;
    EXPECT_TRUE(Matches("label#auth-status", status_));
    EXPECT_FALSE(Matches("label:hover", status_));
}

TEST_F(SelectorMatching, TellsDescendantFromChild) {
    struct Case {
        const char* selector;
        bool matches;
    };
    // The row's parent is the panel, so "document > .row button" fails although document is an
    // ancestor. ".row .row button" fails because the tree has one .row, and one element cannot
    // stand for two levels of ancestors.
    const Case cases[] = {
        {"#auth-panel button", true},
        {"#auth-panel > button", false},
        {".row > button", true},
        {"document .panel .row button", true},
        {".panel > .row > .primary", true},
        {"document > .row button", false},
        {"document>element>element>button", true},
        {"label button", false},
        {".row .row button", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Matches(c.selector, button_), c.matches) << c.selector;
}

TEST(SelectorMatchingDepth, TriesFartherAncestorsForADescendantCombinator) {
    // The nearest .b has no .a parent, the farther one has: a match needs the second try.
    FakeStyleTarget root("element", "", {"a"});
    FakeStyleTarget& outer = root.Add("element", "", {"b"});
    FakeStyleTarget& inner = outer.Add("element", "", {"b"});
    FakeStyleTarget& button = inner.Add("button");
    // The search tries inner first, whose parent is outer (.b, not .a), then goes on to outer,
    // whose parent is the root with .a.
    EXPECT_TRUE(Matches(".a > .b button", button));
    // Here the child combinator fixes .b to inner, the direct parent, so outer may not be tried in
    // its place.
    EXPECT_FALSE(Matches(".a > .b > button", button));
}

TEST(SelectorSpecificity, CountsIdsThenClassesAndPseudoClassesThenKinds) {
    struct Case {
        const char* selector;
        Specificity specificity;
    };
    // The arguments are ids, then classes with pseudo classes, then kinds. In the last row #x is
    // the one id, .a the one class, and document, element and label are the three kinds; "*" adds
    // nothing.
    const Case cases[] = {
        {"*", MakeSpecificity(0, 0, 0)},
        {"button", MakeSpecificity(0, 0, 1)},
        {".a", MakeSpecificity(0, 1, 0)},
        {":hover", MakeSpecificity(0, 1, 0)},
        {"button.primary:hover:focus", MakeSpecificity(0, 3, 1)},
        {"#x", MakeSpecificity(1, 0, 0)},
        {"document #x > element.a label", MakeSpecificity(1, 1, 3)},
    };
    for (const Case& c : cases) {
        const auto selectors = ParseSelectors(c.selector);
        // ASSERT leaves the test here, because the next line reads the first selector.
        ASSERT_TRUE(selectors.Ok()) << selectors.Error();
        EXPECT_EQ((*selectors)[0].GetSpecificity(), c.specificity) << c.selector;
    }
    // One id outweighs any number of classes, one class any number of kinds.
    EXPECT_GT(MakeSpecificity(1, 0, 0), MakeSpecificity(0, 50, 50));
    EXPECT_GT(MakeSpecificity(0, 1, 0), MakeSpecificity(0, 0, 50));
}

TEST(SelectorParsing, RefusesWhatTheToolkitDoesNotSupport) {
    struct Case {
        const char* selector;
        const char* error;
    };
    // Each text need only occur somewhere in the message, so the position and the rest of the
    // wording are free to change. A trailing comma, as in ".a,", leaves an empty last selector and
    // is refused like empty input.
    const Case cases[] = {
        {"a ~ b", "only descendant and child"},
        {"a::before", "pseudo elements are not supported"},
        {"a:not(.b)", "unsupported pseudo class 'not('"},
        {"a[x]", "attribute selectors are not supported"},
        {"a >", "missing selector after '>'"},
        {"", "missing selector"},
        {".a,", "missing selector"},
        {"a:checked", "unsupported pseudo class ':checked'"},
    };
    for (const Case& c : cases) {
        const auto selectors = ParseSelectors(c.selector);
        ASSERT_FALSE(selectors.Ok()) << c.selector;
        EXPECT_NE(selectors.Error().find(c.error), std::string::npos) << c.selector << "\n"
                                                                      << selectors.Error();
    }
}

}  // namespace
}  // namespace Velmo::Engine
