/*
 * Drives loot rolls with scripted random numbers, so each outcome follows from known draws. A roll
 * first draws against the drop chance; only if that passes and some entry is eligible does it draw
 * a second number and walk the entries by weight. The Roll helper also checks that no queued draw
 * is left over, which pins down how many draws a case takes. A last test covers the checker that
 * reports mistakes in a table.
 */
#include "game/definitions/loot_table_data.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/scripted_random.h"

namespace Velmo::RPG {
namespace {

class LootTableTest : public testing::Test {
protected:
    LootTableTest() {
        potion_.itemId = "pocao";
        ring_.itemId = "anel";
        stone_.itemId = "pedra";
    }

    // The defaults admit an entry from level 1 with no upper limit, since a maximum of 0 means
    // none.
    static LootEntry Entry(const ItemData* item, float weight, std::int32_t minLevel = 1,
                           std::int32_t maxLevel = 0) {
        LootEntry entry;
        entry.item = item;
        entry.weight = weight;
        entry.minPowerLevel = minLevel;
        entry.maxPowerLevel = maxLevel;
        return entry;
    }

    // Rolls with the chance draw and the weight draw loaded; every queued draw must be used.
    const ItemData* Roll(const LootTableData& table, std::int32_t powerLevel,
                         std::initializer_list<float> draws) {
        Engine::ScriptedRandom dice;
        dice.QueueFloats(draws);
        // The scripted source stands in for the random source until this object goes out of scope,
        // so it must be in place before TryRoll runs.
        Engine::ScopedRandom loaded(dice);
        // Starts as a real item so that a roll without a drop must clear it; a result left
        // untouched would fail the comparison below.
        const ItemData* item = &potion_;
        const bool dropped = table.TryRoll(powerLevel, item);
        EXPECT_EQ(dropped, item != nullptr);
        EXPECT_EQ(dice.FloatsLeft(), 0u) << "draws left over at P " << powerLevel;
        return item;
    }

    ItemData potion_, ring_, stone_;
};

TEST_F(LootTableTest, TheFirstDrawDecidesWhetherAnythingDrops) {
    LootTableData table;
    table.entries = {Entry(&ring_, 1.0f)};
    table.dropChancePercent = 25.0f;
    EXPECT_EQ(Roll(table, 1, {25.0f, 0.5f}), &ring_) << "a draw equal to the chance drops";
    // Just one draw is queued: a failed chance must not go on to the weight draw.
    EXPECT_EQ(Roll(table, 1, {25.01f}), nullptr);

    table.dropChancePercent = 0.0f;
    EXPECT_EQ(Roll(table, 1, {0.0f, 0.5f}), &ring_) << "only a draw of exactly 0 drops";
    EXPECT_EQ(Roll(table, 1, {0.001f}), nullptr);

    table.dropChancePercent = 150.0f;
    EXPECT_EQ(Roll(table, 1, {100.0f, 0.5f}), &ring_);

    table.entries.clear();
    EXPECT_EQ(Roll(table, 1, {}), nullptr) << "an empty table draws nothing";
}

TEST_F(LootTableTest, TheSecondDrawPicksByWeightAmongTheEntriesThePowerLevelAdmits) {
    LootTableData table;
    table.dropChancePercent = 100.0f;
    // At level 1 the weights are 3 and 0.01, together 3.01, and the stone is left out. Upper edges
    // are inclusive: a draw of 3.0 is still the potion, while 3.005 is the ring. At level 10 the
    // stone joins, raising the total to 4.01, so 3.011 picks it. Levels 10 and 20 both count as
    // inside its range, 21 does not.
    table.entries = {
        Entry(&potion_, 3.0f), Entry(nullptr, 50.0f),  // no item: never picked, adds no weight
        Entry(&ring_, 0.0f),                           // weighs 0.01
        Entry(&stone_, 1.0f, 10, 20),                  // only from P 10 to 20
    };
    const struct {
        std::int32_t powerLevel;
        float weightDraw;
        const ItemData* expected;
    } cases[] = {
        {1, 0.0f, &potion_},   {1, 3.0f, &potion_},  {1, 3.005f, &ring_}, {1, 3.01f, &ring_},
        {10, 3.011f, &stone_}, {20, 4.01f, &stone_}, {21, 3.01f, &ring_},
    };
    for (const auto& c : cases) {
        const ItemData* item = Roll(table, c.powerLevel, {50.0f, c.weightDraw});
        EXPECT_EQ(item, c.expected) << "P " << c.powerLevel << ", draw " << c.weightDraw;
    }
}

TEST_F(LootTableTest, TheTopOfTheWeightDrawIsTheLastEntryAndNoEligibleEntryDropsNothing) {
    LootTableData table;
    table.dropChancePercent = 100.0f;
    table.entries = {Entry(&potion_, 1.0f), Entry(&ring_, 1.0f, 1, 5)};
    // A draw equal to the total weight, 1 + 1 = 2, must still land on an entry.
    EXPECT_EQ(Roll(table, 3, {0.0f, 2.0f}), &ring_);

    // The stone starts at level 10 and the other entry has no item, so level 9 leaves no
    // candidate.
    table.entries = {Entry(&stone_, 1.0f, 10), Entry(nullptr, 1.0f)};
    EXPECT_EQ(Roll(table, 9, {0.0f}), nullptr) << "no weight draw without a candidate";
}

TEST_F(LootTableTest, AWithdrawnItemTakesNoPartInTheDraw) {
    LootTableData table;
    table.dropChancePercent = 100.0f;
    {
        // The item dies at the end of this block while the table still holds its entry. Had the
        // entry kept its weight of 1, the draw of 0.5 below would fall to it and not to the
        // potion.
        ItemData live;
        live.itemId = "lamina_viva";
        table.entries = {Entry(&live, 1.0f), Entry(&potion_, 1.0f)};
    }
    // The withdrawn blade adds no weight: the whole draw belongs to the potion.
    EXPECT_EQ(Roll(table, 1, {0.0f, 0.5f}), &potion_);
    table.entries.pop_back();
    EXPECT_EQ(Roll(table, 1, {0.0f}), nullptr);
}

TEST_F(LootTableTest, ChecksNameEachProblemsPlace) {
    LootTableData table;
    table.dropChancePercent = 120.0f;
    // The first entry is sound and has a maximum of 0, which must not be reported as below its
    // minimum of 1. The second breaks several rules at once, and each one is reported separately.
    table.entries = {Entry(&potion_, 1.0f), Entry(nullptr, -1.0f, 0, 3), Entry(&ring_, 1.0f, 10, 5)};
    DefinitionIssues issues;
    CheckLootTable(table, issues);
    std::vector<std::string> found;
    for (const auto& issue : issues.Issues()) found.push_back(issue.where + ": " + issue.what);
    // The whole list is compared, so the order of the reports matters too: table fields first,
    // then the entries by their zero-based index.
    EXPECT_EQ(found,
              (std::vector<std::string>{
                  "$.dropChancePercent: out of range (0 to 100)",
                  "$.entries[1].item: an entry needs an item",
                  "$.entries[1].weight: out of range (0 to 1000000)",
                  "$.entries[1].minPowerLevel: out of range (1 to 2147483647)",
                  "$.entries[2].maxPowerLevel: below the minimum power level, so the entry never appears",
              }));

    DefinitionIssues empty;
    CheckLootTable(LootTableData{}, empty);
    // A default table has a valid drop chance; its lack of entries is the single complaint.
    ASSERT_EQ(empty.Issues().size(), 1u);
    EXPECT_EQ(empty.Issues()[0].where, "$.entries");
}

}  // namespace
}  // namespace Velmo::RPG
