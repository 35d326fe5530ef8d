#include "engine/core/text.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace Velmo::Engine {
namespace {

TEST(Trim, RemovesUnicodeWhiteSpaceAtBothEnds) {
    struct Case {
        std::string input;
        std::string trimmed;
    };
    const Case cases[] = {
        {"  poção \t\r\n", "poção"},
        {"\xC2\xA0\xE3\x80\x80"
         "a b"
         "\xE2\x80\xAF\xC2\x85",
         "a b"},  // NBSP, ideographic, narrow NBSP, NEL
        {"\xE1\x9A\x80\xE2\x80\x80x\xE2\x80\x8A\xE2\x80\xA8\xE2\x80\xA9\xE2\x81\x9F", "x"},
        {"\v\fx", "x"},
        {"", ""},
        {" \t ", ""},
        // Zero-width space and BOM are not white space.
        {"\xE2\x80\x8Bx\xEF\xBB\xBF", "\xE2\x80\x8Bx\xEF\xBB\xBF"},
        {"a\xE2\x80\x83 b", "a\xE2\x80\x83 b"},  // inner space stays
        {" \xFF ", "\xFF"},                      // a stray byte is not white space
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Trim(c.input), c.trimmed) << c.input;
        EXPECT_EQ(IsBlank(c.input), c.trimmed.empty()) << c.input;
    }
}

TEST(CaseMapping, IsSimpleAndCultureInvariant) {
    struct Case {
        std::string mixed;
        std::string lower;
        std::string upper;
    };
    const Case cases[] = {
        {"POÇÃO de Força", "poção de força", "POÇÃO DE FORÇA"},
        {"áéíóú âêô àü ñ", "áéíóú âêô àü ñ", "ÁÉÍÓÚ ÂÊÔ ÀÜ Ñ"},
        {"İstanbul", "istanbul", "İSTANBUL"},  // İ lowers to plain i; no dot is added
        {"ı", "ı", "I"},                       // dotless i upper-cases to I, not the Turkish way back
        {"straße", "straße", "STRAßE"},        // ß has no simple upper case
        {"ǅ", "ǆ", "Ǆ"},                       // title-case digraph
        {"ΣΊΣΥΦΟΣ", "σίσυφοσ", "ΣΊΣΥΦΟΣ"},     // no final-sigma rule: code point by code point
        {"ᾳ", "ᾳ", "ᾼ"},                       // simple mapping, not the full "ΑΙ"
        {"\xF0\x90\x90\x80", "\xF0\x90\x90\xA8", "\xF0\x90\x90\x80"},  // Deseret, beyond the basic plane
        {"Dado d20 🎲", "dado d20 🎲", "DADO D20 🎲"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToLowerInvariant(c.mixed), c.lower) << c.mixed;
        EXPECT_EQ(ToUpperInvariant(c.mixed), c.upper) << c.mixed;
    }
}

TEST(CaseMapping, InvalidBytesBecomeReplacementCharacters) {
    EXPECT_EQ(ToLowerInvariant("A\xFF"
                               "B\xC3"),
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD");
    EXPECT_EQ(ToUpperInvariant("\xED\xA0\x80x"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDX");
    const std::string broken = "\xE0\x80\x80z\xF4\x90\x80\x80";
    EXPECT_EQ(ToLowerInvariant(broken), SanitizeUtf8(broken));
}

TEST(CaseMapping, LowerTrimmedAsciiIsItsOwnNormalForm) {
    const std::pair<std::string_view, bool> cases[] = {
        {"", true},          {"mage", true},   {"season_001", true}, {"a b", true},
        {"Mage", false},     {" mage", false}, {"mage\n", false},    {"caça", false},
        {"\xC5\xBF", false}, {"z", true},      {"@[`{", true},       {"AZ", false},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(IsLowerTrimmedAscii(text), expected) << text;
        // What it claims is exactly what the slow road would confirm.
        if (expected) {
            EXPECT_EQ(ToLowerInvariant(Trim(text)), text);
        }
    }
}

TEST(EqualsIgnoreCase, ComparesUpperCaseMappings) {
    struct Case {
        std::string a;
        std::string b;
        bool equal;
    };
    const Case cases[] = {
        {"Poção", "POÇÃO", true},
        {"poção", "pocao", false},
        {"abc", "abcd", false},
        {"", "", true},
        {"ı", "I", true},              // both upper-case to I
        {"i", "İ", false},             // i upper-cases to I, not İ
        {"k", "\xE2\x84\xAA", false},  // KELVIN SIGN lowers to k but is its own upper case
        {"σ", "ς", true},              // both upper-case to Σ
        {"straße", "STRASSE", false},
        {"a\xFF", "A\xFE", true},  // both read as U+FFFD
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EqualsIgnoreCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
        EXPECT_EQ(EqualsIgnoreCase(c.b, c.a), c.equal) << c.b << " / " << c.a;
    }
}

TEST(Utf16, LengthCountsSurrogatePairsAsTwo) {
    EXPECT_EQ(Utf16Length(""), 0u);
    EXPECT_EQ(Utf16Length("poção"), 5u);
    EXPECT_EQ(Utf16Length("d20🎲"), 5u);
    EXPECT_EQ(Utf16Length("\xEF\xBF\xBF"), 1u);  // U+FFFF
    EXPECT_EQ(Utf16Length("a\xFF\xFE"), 3u);     // each stray byte is one U+FFFD
}

TEST(Utf16, OrdinalOrderFollowsCodeUnits) {
    // Sorted in UTF-16 code-unit order. U+E000..U+FFFF sort after the supplementary planes here, the
    // reverse of their UTF-8 byte order.
    const std::vector<std::string> sorted = {
        "",
        "A",
        "B",
        "a",
        "ab",
        "é",
        "\xED\x9F\xBF",      // U+D7FF
        "\xF0\x90\x80\x80",  // U+10000   = D800 DC00
        "🎲",                 // U+1F3B2   = D83C DFB2
        "\xF4\x8F\xBF\xBF",  // U+10FFFF  = DBFF DFFF
        "\xEE\x80\x80",      // U+E000
        "\xEF\xBF\xBD",      // U+FFFD
        "\xEF\xBF\xBDz",
        "\xEF\xBF\xBF",  // U+FFFF
    };
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        for (std::size_t j = 0; j < sorted.size(); ++j) {
            const int expected = i < j ? -1 : (i > j ? 1 : 0);
            EXPECT_EQ(CompareOrdinal(sorted[i], sorted[j]), expected) << i << " vs " << j;
        }
    }
    // The UTF-8 byte order disagrees for the same pair.
    EXPECT_GT(std::string("\xF0\x90\x80\x80"), std::string("\xEE\x80\x80"));
    // A stray byte compares as U+FFFD.
    EXPECT_EQ(CompareOrdinal("x\xFF", "x\xEF\xBF\xBD"), 0);
}

}  // namespace
}  // namespace Velmo::Engine
