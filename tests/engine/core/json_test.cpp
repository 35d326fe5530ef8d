/*
 * Checks the mapping between C++ records and JSON in both directions. A record describes itself
 * through a static Fields function, which pairs keys with members; writing and reading both follow
 * that description, so the small records here are enough to try each supported type. Reading has
 * two modes that the tests hold apart: one returns a single error and leaves the record untouched,
 * the other collects issues and keeps what could be read. Later tests cover hostile input: broken
 * syntax, deep nesting, secrets that must not reach messages, and random damage.
 */
#include "engine/core/json.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace Velmo::Engine {
namespace {

// The values run from 0, so Key can also be read from the number 2. The names are given by the
// specialisation below.
enum class ItemType { Weapon, Potion, Key };
enum class Tier : std::uint8_t { Common = 1, Rare = 5 };  // no names: read and written as numbers

}  // namespace

// Specialises a template of Velmo::Engine and therefore has to stand in that namespace. The
// unnamed namespace is closed for it and opened again afterwards, since a specialisation is not
// allowed inside it.
template <>
struct EnumNames<ItemType> {
    static constexpr EnumName<ItemType> values[] = {
        {ItemType::Weapon, "Weapon"}, {ItemType::Potion, "Potion"}, {ItemType::Key, "Key"}};
};

namespace {

// The small record nested in the others. Fields sets both the keys and their order in the output,
// and the defaulted comparison lets the tests compare whole records after a round trip.
struct Item {
    std::string itemId;
    std::int32_t quantity = 0;
    ItemType type = ItemType::Weapon;
    bool operator==(const Item&) const = default;
    static constexpr auto Fields() {
        return RecordFields(Field("itemId", &Item::itemId), Field("quantity", &Item::quantity),
                            Field("type", &Item::type));
    }
};

// Holds one member of each supported kind. Several defaults differ from zero or empty, such as
// gold 10 and dice {6}, so a test can tell a value that was kept from one that was cleared.
struct Save {
    bool tutorialDone = false;
    std::int32_t gold = 10;
    std::int64_t playedTicks = 0;
    float volume = 0.5f;
    double lastSeen = 0;
    std::string name = "Ana";
    std::optional<std::string> guild;
    // Starts with a value so that null, which empties it, can be told from an absent key, which
    // leaves the 7.
    std::optional<std::int32_t> bestScore = 7;
    Tier tier = Tier::Common;
    Item equipped;
    std::optional<Item> pet;
    std::vector<Item> inventory;
    std::vector<std::int32_t> dice = {6};
    // std::vector<bool> gives proxies instead of references to its elements, so it needs handling
    // that works for other lists do not show.
    std::vector<bool> flags;
    bool operator==(const Save&) const = default;
    // A member that is missing here is neither written nor read. The order of this list is the
    // order of the output.
    static constexpr auto Fields() {
        return RecordFields(Field("tutorialDone", &Save::tutorialDone), Field("gold", &Save::gold),
                            Field("playedTicks", &Save::playedTicks), Field("volume", &Save::volume),
                            Field("lastSeen", &Save::lastSeen), Field("name", &Save::name),
                            Field("guild", &Save::guild), Field("bestScore", &Save::bestScore),
                            Field("tier", &Save::tier), Field("equipped", &Save::equipped),
                            Field("pet", &Save::pet), Field("inventory", &Save::inventory),
                            Field("dice", &Save::dice), Field("flags", &Save::flags));
    }
};

// A record of one field, for tables of values of one type.
template <typename T>
struct One {
    T value{};
    static constexpr auto Fields() { return RecordFields(Field("value", &One::value)); }
};

// Builds the text expected for a One<T>. The value goes in unchanged, so it must already be JSON,
// with its own quotes if it is a text. T cannot be deduced and only tells the reader which type is
// meant.
template <typename T>
std::string Document(std::string_view value) {
    return "{\"value\":" + std::string(value) + "}";
}

TEST(JsonRecord, WritesEveryFieldOnceInDeclaredOrderAndReadsItBack) {
    Save save;
    save.tutorialDone = true;
    save.gold = -3;
    // Far above 2 to the 53rd, where a double no longer holds each integer, so the digits show
    // that it is written as an integer.
    save.playedTicks = std::numeric_limits<std::int64_t>::max();
    save.volume = 1.0f;
    save.lastSeen = 0.1;
    save.name = "Jo\u00e3o \"J\"\n";
    // An empty text and no text must stay different: this one is written as "", while the
    // bestScore emptied below is written as null.
    save.guild = "";
    save.bestScore.reset();
    save.tier = Tier::Rare;
    save.equipped = {"sword", 1, ItemType::Weapon};
    // 9 has no name in ItemType, so the number is the only way to write it.
    save.pet = Item{"cat", 0, static_cast<ItemType>(9)};
    save.inventory = {{"potion", 3, ItemType::Potion}, {"key", 1, ItemType::Key}};
    save.dice = {};
    save.flags = {true, false};

    const std::string json = ToJson(save);
    // The literal is split because the ã has to come from an ordinary string; in a raw one the
    // escape would remain six plain characters.
    EXPECT_EQ(
        json,
        R"({"tutorialDone":true,"gold":-3,"playedTicks":9223372036854775807,"volume":1.0,"lastSeen":0.1,)"
        R"("name":"Jo)"
        "\u00e3o"
        R"( \"J\"\n","guild":"","bestScore":null,"tier":5,)"
        R"("equipped":{"itemId":"sword","quantity":1,"type":"Weapon"},)"
        R"("pet":{"itemId":"cat","quantity":0,"type":9},)"
        R"("inventory":[{"itemId":"potion","quantity":3,"type":"Potion"},)"
        R"({"itemId":"key","quantity":1,"type":"Key"}],"dice":[],"flags":[true,false]})");

    // An unnamed value of a named enum is written as its number but cannot be read back.
    save.pet->type = ItemType::Key;
    const Result<Save> back = FromJson<Save>(ToJson(save));
    ASSERT_TRUE(back.Ok()) << back.Error();
    EXPECT_EQ(*back, save);
}

TEST(JsonRecord, WritesOnlyValidJson) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // Whole values keep a decimal part, and negative zero keeps its sign. JSON has no form for NaN
    // or infinity, so these become 0.0 and the document stays valid.
    const std::pair<float, const char*> floats[] = {{1.0f, "1.0"},
                                                    {0.1f, "0.1"},
                                                    {-0.0f, "-0.0"},
                                                    {1e20f, "1e+20"},
                                                    {16777216.0f, "16777216.0"},
                                                    {3.4028235e38f, "3.4028235e+38"},
                                                    {nan, "0.0"},
                                                    {infinity, "0.0"},
                                                    {-infinity, "0.0"}};
    for (const auto& [value, text] : floats)
        EXPECT_EQ(ToJson(One<float>{value}), Document<float>(text)) << text;
    EXPECT_EQ(ToJson(One<double>{0.1}), Document<double>("0.1"));
    EXPECT_EQ(ToJson(One<double>{std::numeric_limits<double>::quiet_NaN()}), Document<double>("0.0"));
    EXPECT_EQ(ToJson(One<std::int64_t>{std::numeric_limits<std::int64_t>::min()}),
              Document<std::int64_t>("-9223372036854775808"));

    // Bytes that are not UTF-8 are replaced by U+FFFD, the bytes EF BF BD, whether stray or cut
    // off. Control characters are escaped, but the slash and 0x7F are not. The literals are split
    // before b because a hex escape would otherwise take it as a further digit.
    const std::pair<std::string, std::string> texts[] = {
        {"a\xFF"
         "b",
         "\"a\xEF\xBF\xBD"
         "b\""},
        {"\xC3", "\"\xEF\xBF\xBD\""},
        {std::string("\x01\x1F\t\\/\x7F", 6), "\"\\u0001\\u001f\\t\\\\/\x7F\""},
        {std::string("nul\0", 4), "\"nul\\u0000\""},
    };
    for (const auto& [value, text] : texts) {
        const std::string json = ToJson(One<std::string>{value});
        EXPECT_EQ(json, Document<std::string>(text));
        // Reading the text back proves that the replacement really produced a valid document.
        EXPECT_TRUE(FromJson<One<std::string>>(json).Ok()) << json;
    }
    // With an explicit length of 2, so that a leading NUL does not make the expected text empty.
    EXPECT_TRUE(FromJson<One<std::string>>(ToJson(One<std::string>{std::string("\0\x01", 2)}))->value ==
                std::string("\0\x01", 2));
}

TEST(JsonRecord, WritesEveryIntegerAndTextLengthExactly) {
    // Small numbers and short texts take quicker roads than the rest; each road and its edges.
    std::vector<std::int32_t> numbers = {0,
                                         9,
                                         10,
                                         99,
                                         100,
                                         999,
                                         1000,
                                         1001,
                                         -1,
                                         -9,
                                         -10,
                                         -999,
                                         -1000,
                                         65536,
                                         std::numeric_limits<std::int32_t>::max(),
                                         std::numeric_limits<std::int32_t>::min()};
    std::string expected;
    for (const std::int32_t number : numbers) {
        // Builds the list beside the single values. The comma is left out only before the first
        // number.
        expected += (expected.empty() ? "" : ",") + std::to_string(number);
        EXPECT_EQ(ToJson(One<std::int64_t>{number}), Document<std::int64_t>(std::to_string(number)));
    }
    EXPECT_EQ(ToJson(One<std::vector<std::int32_t>>{numbers}),
              Document<std::vector<std::int32_t>>("[" + expected + "]"));

    std::vector<std::string> texts;
    // Goes through each length up to 70, past powers of two such as 16, 32 and 64 where a
    // block-wise copy would change its path. The letters cycle, so a lost or shifted character
    // shows. In one document the texts also begin at many different offsets.
    for (std::size_t length = 0; length <= 70; ++length) {
        std::string text;
        for (std::size_t index = 0; index < length; ++index) text += static_cast<char>('a' + index % 26);
        texts.push_back(text);
    }
    const std::string json = ToJson(One<std::vector<std::string>>{texts});
    const auto back = FromJson<One<std::vector<std::string>>>(json);
    ASSERT_TRUE(back.Ok()) << json;
    EXPECT_EQ(back->value, texts);
}

// Written only: the document by reference.
struct ItemView {
    std::int32_t slot = 0;
    // Borrowed, not owned: the item must live until the text has been written.
    const Item* item = nullptr;
    static constexpr auto Fields() {
        return RecordFields(Field("slot", &ItemView::slot), Field("item", &ItemView::item));
    }
};

TEST(JsonRecord, APointerIsWrittenAsWhatItPointsToOrNull) {
    const Item sword{.itemId = "sword", .quantity = 2, .type = ItemType::Weapon};
    EXPECT_EQ(ToJson(ItemView{3, &sword}),
              R"({"slot":3,"item":{"itemId":"sword","quantity":2,"type":"Weapon"}})");
    EXPECT_EQ(ToJson(ItemView{3, nullptr}), R"({"slot":3,"item":null})");
    // A size guess, too small or too large, changes nothing of the text.
    EXPECT_EQ(ToJson(ItemView{3, &sword}, 1), ToJson(ItemView{3, &sword}, 1 << 20));
}

TEST(JsonRecord, FloatsAndDoublesSurviveARoundTripBitForBit) {
    // A fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937_64 random(20240611);
    for (int i = 0; i < 20000; ++i) {
        // Random bits, not random numbers, also reach denormals, both zeros and extreme exponents.
        const auto bits = static_cast<std::uint32_t>(random());
        const float value = std::bit_cast<float>(bits);
        // NaN and infinity are written as 0.0 and cannot come back. Skipping here also skips the
        // double of this round.
        if (!std::isfinite(value)) continue;
        const Result<One<float>> back = FromJson<One<float>>(ToJson(One<float>{value}));
        ASSERT_TRUE(back.Ok()) << back.Error();
        // Bits are compared because negative zero equals zero, which would hide a lost sign.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(back->value), bits) << ToJson(One<float>{value});

        const double wide = std::bit_cast<double>(random());
        if (!std::isfinite(wide)) continue;
        const Result<One<double>> wideBack = FromJson<One<double>>(ToJson(One<double>{wide}));
        ASSERT_TRUE(wideBack.Ok()) << wideBack.Error();
        ASSERT_EQ(std::bit_cast<std::uint64_t>(wideBack->value), std::bit_cast<std::uint64_t>(wide));
    }
}

// Reads each text as the value of a One<T>. A failed read is recorded and the table goes on, and
// the value is touched only after a successful read.
template <typename T>
void ExpectReads(const std::vector<std::pair<std::string, T>>& cases) {
    for (const auto& [text, expected] : cases) {
        const Result<One<T>> read = FromJson<One<T>>(Document<T>(text));
        if (!read.Ok()) {
            ADD_FAILURE() << text << ": " << read.Error();
        } else {
            EXPECT_EQ(read->value, expected) << text;
        }
    }
}

// Besides the refusal itself, checks that the message starts with the path of the value. That
// holds because the texts are valid JSON, so the error concerns the type and not the syntax.
// Calling rfind with position 0 is a test of the beginning alone.
template <typename T>
void ExpectRejects(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        const Result<One<T>> read = FromJson<One<T>>(Document<T>(text));
        EXPECT_FALSE(read.Ok()) << text;
        EXPECT_EQ(read.Error().rfind("$.value", 0), 0u) << text << " gave " << read.Error();
    }
}

TEST(JsonRecord, ReadsNumbersExactlyAndOnlyWhenTheyFit) {
    // A whole number counts as an integer however it is written, so 3.0 and 2e3 are read as 3 and
    // 2000.
    ExpectReads<std::int32_t>({{"3", 3},
                               {"-0", 0},
                               {"3.0", 3},
                               {"3.000", 3},
                               {"2e3", 2000},
                               {"2147483647", 2147483647},
                               {"-2147483648", std::numeric_limits<std::int32_t>::min()}});
    // 1e-400 becomes 0 as a double and would then pass as a whole number; it has to be refused as
    // the fraction it is.
    ExpectRejects<std::int32_t>(
        {"3.5", "1e-400", "2147483648", "-2147483649", "1e10", "\"3\"", "true", "[3]", "{}", "1e999"});
    // 9007199254740993 is 2 to the 53rd plus 1. Read through a double it would end in 2.
    ExpectReads<std::int64_t>({{"9007199254740993", 9007199254740993},
                               {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
                               {"9223372036854775807.0", std::numeric_limits<std::int64_t>::max()}});
    ExpectRejects<std::int64_t>(
        {"9223372036854775808", "18446744073709551616", "-9223372036854775809", "0.5"});
    ExpectRejects<std::uint8_t>({"256", "-1"});
    // A number too small for a float becomes 0, while one too large is refused by the next check.
    // The halfway row would give 1.0 if it were rounded to double first, because the tie would
    // then go to the even neighbour.
    ExpectReads<float>({{"3", 3.0f},
                        {"0.1", 0.1f},
                        {"1e-50", 0.0f},
                        // Halfway between two floats after a first rounding to double: rounds once, upward.
                        {"1.00000005960464477550", 1.0000001f},
                        {"3.4028235e38", std::numeric_limits<float>::max()}});
    ExpectRejects<float>({"3.5e38", "1e999", "\"1\""});
    ExpectReads<double>({{"1", 1.0}, {"1.7976931348623157e308", std::numeric_limits<double>::max()}});
    ExpectRejects<double>({"1e309", "false"});
    ExpectReads<bool>({{"true", true}, {"false", false}});
    ExpectRejects<bool>({"1", "\"true\""});
    // The two surrogate escapes form one character beyond the 16-bit range and must be joined.
    ExpectReads<std::string>({{R"("\u00e3\ud83c\udfb2")", "\u00e3\U0001F3B2"}});
    ExpectRejects<std::string>({"1", "{}", "[\"a\"]"});
    // A null element is dropped when the list cannot hold it, so three elements give two. A list
    // of optionals keeps it as an empty entry, as shown below.
    ExpectReads<std::vector<std::int32_t>>({{"[1,null,2]", {1, 2}}, {"[]", {}}});
    ExpectRejects<std::vector<std::int32_t>>({"1", "{}", "[1,\"2\"]"});
    ExpectReads<std::vector<std::optional<std::int32_t>>>({{"[1,null]", {1, std::nullopt}}});
}

TEST(JsonRecord, ReadsEnumsByNameIgnoringCaseOrByNumber) {
    ExpectReads<ItemType>(
        {{"\"Potion\"", ItemType::Potion}, {"\"pOTION\"", ItemType::Potion}, {"2", ItemType::Key}});
    // With names declared, a number must belong to one of them, so 3 is refused.
    ExpectRejects<ItemType>({"\"Potions\"", "\"Poção\"", "3", "-1", "1.5", "true"});
    // Without names there is no list to check against: 200 is accepted because it fits the
    // underlying byte, and 256 is not.
    ExpectReads<Tier>({{"5", Tier::Rare}, {"200", static_cast<Tier>(200)}});
    ExpectRejects<Tier>({"\"Rare\"", "256"});
}

TEST(JsonRecord, AbsentAndNullKeepTheDefaultAndNullEmptiesAnOptional) {
    const Save defaults;
    const Result<Save> empty = FromJson<Save>("{}");
    ASSERT_TRUE(empty.Ok());
    EXPECT_EQ(*empty, defaults);

    // A null keeps 10 and "Ana" for plain members but removes the 7 from the optional.
    const Result<Save> nulls = FromJson<Save>(
        R"({"gold":null,"name":null,"equipped":null,"inventory":null,"bestScore":null,"guild":null})");
    ASSERT_TRUE(nulls.Ok()) << nulls.Error();
    EXPECT_EQ(nulls->gold, 10);
    EXPECT_EQ(nulls->name, "Ana");
    EXPECT_FALSE(nulls->bestScore.has_value());
    EXPECT_FALSE(nulls->guild.has_value());

    // Zero and the empty text are real values and fill their optionals. The pet did not exist
    // before, so its unmentioned members take the defaults of Item.
    const Result<Save> values = FromJson<Save>(R"({"guild":"","bestScore":0,"pet":{"quantity":2}})");
    ASSERT_TRUE(values.Ok()) << values.Error();
    EXPECT_EQ(values->guild, std::optional<std::string>(""));
    EXPECT_EQ(values->bestScore, std::optional<std::int32_t>(0));
    EXPECT_EQ(values->pet, (Item{"", 2, ItemType::Weapon}));

    // Reading over a record keeps what the document does not mention.
    Save current;
    current.equipped = {"axe", 2, ItemType::Weapon};
    // The nested record is merged, not replaced: only quantity changes and "axe" stays. The
    // unknown key is skipped together with everything inside it.
    ASSERT_TRUE(ReadJson(R"({"equipped":{"quantity":5},"unknown":[1,{"deep":null}]})", current).Ok());
    EXPECT_EQ(current.equipped, (Item{"axe", 5, ItemType::Weapon}));
}

TEST(JsonRecord, RejectsBrokenDocumentsWithTheirPlace) {
    struct Case {
        std::string text;
        std::string where;
    };
    // Broken syntax is located by line and column, counted from 1: eight characters precede the
    // missing value of gold, hence column 9. A well-formed document of the wrong shape is located
    // by a path from $. Nesting stops at 64 levels, so the 65th bracket is refused; in the last
    // row the brace is the first level and five characters come before the brackets, which puts
    // the refusal at column 69.
    const Case cases[] = {
        {"", "line 1, column 1"},
        {R"({"gold":)", "line 1, column 9"},
        {"{\n  \"gold\": 1,\n  \"name\": \"Ana\" x\n}", "line 3, column 17"},
        {R"({"name":"a)"
         "\xFF"
         R"("})",
         "line 1, column 11"},
        {"{\"name\":\"\xC3\"}", "line 1, column 10"},
        {"{\"name\":\"tab\there\"}", "line 1, column 13"},
        {R"({"gold":1,})", "line 1, column 11"},
        {R"({"gold":1} {})", "line 1, column 12"},
        {R"({"gold":NaN})", "line 1, column 9"},
        {"[]", "$"},
        {"\"text\"", "$"},
        {R"({"gold":1,"gold":2})", "$"},
        {R"({"equipped":[]})", "$.equipped"},
        {R"({"inventory":[{},{},{"quantity":"3"}]})", "$.inventory[2].quantity"},
        {R"({"flags":[true,1]})", "$.flags[1]"},
        {R"({"pet":{"type":"Dragon"}})", "$.pet.type"},
        {std::string(10000, '[') + std::string(10000, ']'), "line 1, column 65"},
        {"{\"a\":" + std::string(100000, '['), "line 1, column 69"},
    };
    for (const Case& c : cases) {
        Save save;
        // Neither the default nor a value from the table, so any write to the record would show.
        save.gold = 99;
        const Status status = ReadJson(c.text, save);
        // Shortened because the nested documents are up to 100,000 characters long.
        EXPECT_FALSE(status.Ok()) << c.text.substr(0, 80);
        EXPECT_EQ(status.Error().rfind(c.where + ": ", 0), 0u)
            << c.text.substr(0, 80) << " gave " << status.Error();
        EXPECT_EQ(save.gold, 99) << "a failed read must leave the record as it was";
    }
}

TEST(JsonRecord, UnknownKeysAreSkippedOrRejected) {
    const std::string text = R"({"gold":1,"colour":"red","equipped":{"itemId":"a","weight":2}})";
    EXPECT_TRUE(FromJson<Save>(text).Ok());

    Save save;
    const std::vector<JsonIssue> issues =
        ReadJsonReportingAll(text, save, ReadOptions{.rejectUnknownKeys = true});
    ASSERT_EQ(issues.size(), 2u);
    // The nested object reports before the one around it, although its key comes later in the
    // text. Members are counted from 1, and the position stands in for the key, which the message
    // must not quote.
    EXPECT_EQ(issues[0].Describe(), "$.equipped: unknown key (member 2 of the object)");
    EXPECT_EQ(issues[1].Describe(), "$: unknown key (member 2 of the object)");
    EXPECT_FALSE(FromJson<Save>(text, ReadOptions{.rejectUnknownKeys = true}).Ok());
}

TEST(JsonRecord, ReportsEveryProblemOfADocumentAndReadsTheRest) {
    Save save;
    // Gold, a quantity, an item id and a type are wrong here, each in its own place, so reading
    // must go on after a bad member and after a bad list element.
    const std::vector<JsonIssue> issues = ReadJsonReportingAll(
        R"({"gold":true,"name":"Bia","inventory":[{"quantity":1.5},{"itemId":7,"type":"Nope"}],"dice":[1,2]})",
        save);
    std::vector<std::string> described;
    for (const JsonIssue& issue : issues) described.push_back(issue.Describe());
    EXPECT_EQ(described, (std::vector<std::string>{
                             "$.gold: expected an integer",
                             "$.inventory[0].quantity: expected an integer, not a fraction",
                             "$.inventory[1].itemId: expected a text",
                             "$.inventory[1].type: unknown name",
                         }));
    // Good fields are stored in spite of the issues, unlike with ReadJson, and the list read
    // replaces the default {6}.
    EXPECT_EQ(save.name, "Bia");
    EXPECT_EQ(save.dice, (std::vector<std::int32_t>{1, 2}));
}

TEST(JsonRecord, ErrorsNeverQuoteTheInput) {
    const std::string secret = "tok_SECRET1234";
    // Puts the secret where a message might be tempted to repeat it: as a text, a value of the
    // wrong type, a key, an enum name, stray characters after a number, a bare document and a text
    // with a bad byte.
    const std::string cases[] = {
        R"({"name":")" + secret + R"(")",
        R"({"gold":")" + secret + R"("})",
        R"({")" + secret + R"(":1})",
        R"({"pet":{"type":")" + secret + R"("}})",
        R"({"gold":1)" + secret + "}",
        secret,
        R"({"inventory":[{"itemId":1,")" + secret + R"(":2}]})",
        R"({"name":")" + secret + "\xFF\"}",
    };
    for (const std::string& text : cases) {
        Save save;
        for (const JsonIssue& issue :
             ReadJsonReportingAll(text, save, ReadOptions{.rejectUnknownKeys = true})) {
            // Searches for a middle part, so a quotation that is cut at either end is found as
            // well.
            EXPECT_EQ(issue.Describe().find("SECRET"), std::string::npos) << issue.Describe();
        }
    }
}

// Only getting through matters here, so the results are ignored. Damaging a valid document reaches
// deeper into the reader than pure noise, which would mostly fail at the first character.
TEST(JsonRecord, DamagedInputNeverCrashes) {
    Save save;
    save.inventory = {{"potion", 3, ItemType::Potion}};
    save.pet = Item{};
    const std::string good = ToJson(save);
    std::mt19937 random(7);
    for (int i = 0; i < 3000; ++i) {
        // Cuts at a random length from nothing up to the whole text; the added 1 makes the full
        // length possible.
        std::string text = good.substr(0, random() % (good.size() + 1));
        for (int change = 0; change < 3; ++change) {
            // An empty text has no position to change, and the remainder by its size would divide
            // by zero. The cast keeps the low byte, so NUL and invalid UTF-8 can appear.
            if (!text.empty()) text[random() % text.size()] = static_cast<char>(random());
        }
        Save read;
        (void)ReadJsonReportingAll(text, read, ReadOptions{.rejectUnknownKeys = true});
        (void)ReadJson(text, read);
    }
}

}  // namespace
}  // namespace Velmo::Engine
