/*
 * Checks that hex colours of three, six or eight digits are read, with or without the leading #,
 * and that other text gives no colour.
 */
#include "engine/core/color.h"

#include <optional>

#include <gtest/gtest.h>

namespace Velmo::Engine {
namespace {

TEST(ParseHexColor, ReadsTheThreeForms) {
    struct Case {
        const char* text;
        std::optional<Color> color;
    };
    // In the short form each digit is doubled, so f80 means ff8800 and its green is 0x88, 136.
    // Without a digit pair for alpha the colour is opaque.
    const Case cases[] = {
        {"#ff8000", Color::FromRgba8(255, 128, 0)},
        {"FF8000", Color::FromRgba8(255, 128, 0)},
        {"#f80", Color::FromRgba8(255, 136, 0)},
        {"#1a2B3c80", Color::FromRgba8(0x1A, 0x2B, 0x3C, 0x80)},
        {"#00000000", Color::Clear()},
        {"#fff", Color::White()},
        {"", std::nullopt},
        {"#", std::nullopt},
        {"##fff", std::nullopt},
        {"#ffff", std::nullopt},
        {"#fffff", std::nullopt},
        {"#fffffff", std::nullopt},
        {"#fffffffff", std::nullopt},
        {"#ggg", std::nullopt},
        {"#12345z", std::nullopt},
        {" #fff", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseHexColor(c.text), c.color) << c.text;
}

}  // namespace
}  // namespace Velmo::Engine
