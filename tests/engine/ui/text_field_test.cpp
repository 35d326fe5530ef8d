/*
 * Tests typing, dead keys, selection, clipboard and submitting in text fields, and the number
 * rules of IntegerField. The fixture adds one field to the root, lays it out and gives it focus,
 * so the key helpers of UiFixture act on it. Most tests send a run of keys and then read the text,
 * and each step depends on the caret and selection left by the one before. The dead key table is
 * also tested alone through ComposeDeadKey.
 */
#include "engine/ui/text_field.h"

#include <gtest/gtest.h>

#include "engine/ui/dead_keys.h"
#include "engine/ui/integer_field.h"
#include "engine/ui/panel.h"
#include "ui_test_support.h"

namespace Velmo::Engine {
namespace {

struct TextFieldTest : Testing::UiFixture, ::testing::Test {
    TextField& field = Root().Add(std::make_unique<TextField>()).Size(400, 30);
    // The field reference is initialised before this body runs, so it can be focused here.
    TextFieldTest() {
        Layout();
        panel.Focus(&field);
    }
};

TEST_F(TextFieldTest, DeadKeysComposeAccentedLetters) {
    // p o ~ a ... ´ c o: "poção" as a Brazilian keyboard types it without the platform composing.
    Type("p");
    Type("o");
    // A dead key adds nothing by itself; it waits for the next text, and acute followed by c gives
    // ç.
    Press(Key::DeadAcute);
    Type("c");
    Press(Key::DeadTilde);
    Type("a");
    Type("o");
    EXPECT_EQ(field.Text(), "po\xC3\xA7\xC3\xA3o");  // poção

    field.SetTextWithoutNotify("");
    Type("v");
    Type("o");
    Type("c");
    Press(Key::DeadCircumflex);
    Type("e");
    EXPECT_EQ(field.Text(), "voc\xC3\xAA");  // você

    // Composed text from the platform and combining marks after their letter come out the same.
    field.SetTextWithoutNotify("");
    Type("po\xC3\xA7");
    Type("a");
    // The mark comes as text of its own, after the a is already in the field, and has to merge
    // with that letter.
    Type("\xCC\x83");  // U+0303 combining tilde
    Type("o");
    EXPECT_EQ(field.Text(), "po\xC3\xA7\xC3\xA3o");
}

TEST(DeadKeys, ComposeTable) {
    struct Case {
        Key key;
        const char* text;
        const char* expected;
    };
    // In the last row the literal is split because a hexadecimal escape takes in every hex digit
    // after it, and "b" would count as one.
    const Case cases[] = {
        {Key::DeadTilde, "a", "\xC3\xA3"},       // ã
        {Key::DeadTilde, "O", "\xC3\x95"},       // Õ
        {Key::DeadAcute, "e", "\xC3\xA9"},       // é
        {Key::DeadAcute, "c", "\xC3\xA7"},       // ç
        {Key::DeadCircumflex, "o", "\xC3\xB4"},  // ô
        {Key::DeadGrave, "a", "\xC3\xA0"},       // à
        {Key::DeadDiaeresis, "u", "\xC3\xBC"},   // ü
        {Key::DeadTilde, " ", "~"},              // the accent alone
        {Key::DeadAcute, "x", "\xC2\xB4x"},      // no composition: both
        {Key::DeadTilde, "ab",
         "\xC3\xA3"
         "b"},  // only the first character takes it
    };
    for (const Case& c : cases) EXPECT_EQ(ComposeDeadKey(c.key, c.text), c.expected) << c.text;
}

TEST_F(TextFieldTest, DeadKeyTwiceOrBeforeAnEditingKey) {
    Press(Key::DeadTilde);
    Press(Key::DeadTilde);
    // The second press yields one tilde, not two, and leaves no accent waiting.
    EXPECT_EQ(field.Text(), "~");
    Press(Key::DeadAcute);
    // Left drops the waiting acute and still moves the caret before the tilde, so the a goes in
    // front of it.
    Press(Key::Left);  // cancels
    Type("a");
    EXPECT_EQ(field.Text(), "a~");
}

TEST_F(TextFieldTest, CaretSelectionAndClipboard) {
    int changes = 0;
    field.OnValueChanged([&](const std::string&) { ++changes; });
    Type("hello world");
    EXPECT_EQ(field.Caret(), 11u);
    // The caret goes from 11 to 6 while the other end of the selection stays at 11.
    for (int i = 0; i < 5; ++i) Press(Key::Left, {.shift = true});
    EXPECT_EQ(field.SelectedText(), "world");
    Press(Key::C, {.control = true});
    EXPECT_EQ(panel.GetClipboard().Text(), "world");
    // Home also ends the selection, so the paste goes in at the start and replaces nothing.
    Press(Key::Home);
    Press(Key::V, {.control = true});
    EXPECT_EQ(field.Text(), "worldhello world");
    Press(Key::A, {.control = true});
    Press(Key::X, {.control = true});
    EXPECT_EQ(field.Text(), "");
    EXPECT_EQ(panel.GetClipboard().Text(), "worldhello world");
    Type(
        "\xC3\xA3"
        "b");  // ãb
    Press(Key::Left);
    // The caret stands after the two bytes of ã, and removing just one would leave broken UTF-8.
    Press(Key::Backspace);  // a whole code point
    EXPECT_EQ(field.Text(), "b");
    // The caret is now at 0, before the b, so Delete removes it where Backspace would find
    // nothing.
    Press(Key::Delete);
    EXPECT_EQ(field.Text(), "");
    // A lower bound only, so the test does not depend on how many times each edit notifies.
    EXPECT_GT(changes, 5);

    // Dragging with the pointer selects: the simple measurer makes every character 7 units wide.
    field.SetTextWithoutNotify("abcdef");
    Layout();
    const Rect box = field.WorldBound();
    const float y = box.y + 10;
    // At 7 units a character, 14 is the gap before index 2 and 35 the gap before index 5, which
    // selects "cde".
    Press(Vector2{box.x + 14, y});
    MoveTo({box.x + 35, y});
    Release({box.x + 35, y});
    EXPECT_EQ(field.SelectedText(), "cde");
}

TEST_F(TextFieldTest, PasswordMaxLengthAndSubmit) {
    field.SetPassword(true);
    field.SetMaxLength(5);
    Type("segredo");
    // Text that is too long is cut to fit rather than refused: the first five of seven letters
    // stay.
    EXPECT_EQ(field.Text(), "segre");
    EXPECT_EQ(field.DisplayText(), "\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2");
    // A bullet takes three bytes in UTF-8, so index 2 in the text is byte 6 of what is displayed.
    EXPECT_EQ(field.DisplayIndex(2), 6u);
    Press(Key::A, {.control = true});
    Press(Key::C, {.control = true});
    EXPECT_EQ(panel.GetClipboard().Text(), "");  // a password is never copied
    Press(Key::End);
    Type("\xC3\xA9");  // full: nothing more goes in
    EXPECT_EQ(field.Text(), "segre");
    int submits = 0;
    field.OnSubmit([&] { ++submits; });
    Press(Key::Enter);
    EXPECT_EQ(submits, 1);
}

TEST_F(TextFieldTest, IntegerFieldsTakeDigitsAndSaturate) {
    IntegerField& number = Root().Add(std::make_unique<IntegerField>()).Size(100, 30);
    std::vector<std::int32_t> values;
    number.OnValueChanged([&](std::int32_t v) { values.push_back(v); });
    Layout();
    panel.Focus(&number);
    Type("99999999999");
    // The typed number is beyond 32 bits, so the value stops at the largest one instead of
    // wrapping.
    EXPECT_EQ(number.Value(), 2147483647);
    Press(Key::Tab);  // leaving tidies the text
    EXPECT_EQ(number.Text(), "2147483647");

    panel.Focus(&number);
    Press(Key::A, {.control = true});
    // The text is still selected, so typing replaces it, and the x is dropped on the way in.
    Type("-4x2");
    EXPECT_EQ(number.Text(), "-42");
    EXPECT_EQ(number.Value(), -42);
    // The caret is put at the very start, the one place where a minus could go, to show that the
    // second is refused because of the first.
    Press(Key::Home);
    Type("-");  // one minus only
    EXPECT_EQ(number.Text(), "-42");
    EXPECT_EQ(values.back(), -42);

    // The lowest value is written as a subtraction because 2147483648 alone does not fit a 32-bit
    // int literal.
    EXPECT_EQ(IntegerField::Parse("-99999999999"), -2147483647 - 1);
    EXPECT_EQ(IntegerField::Parse(""), 0);
    // A lone minus counts as 0, so a half-typed negative number still has a value.
    EXPECT_EQ(IntegerField::Parse("-"), 0);
    EXPECT_EQ(IntegerField::Parse("12ab"), 12);
    number.SetValueWithoutNotify(7);
    EXPECT_EQ(number.Text(), "7");
}

}  // namespace
}  // namespace Velmo::Engine
