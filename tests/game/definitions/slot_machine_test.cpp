/*
 * Covers the slot machine from its settings to the text of a spin's result. Fields are written raw
 * and read through getters that clamp them, and the same clamped weights and amounts then drive
 * the odds, the rolls and the guaranteed reward. Rolls draw from a scripted random source, so each
 * expected entry follows from a known number. Results are compared by address, which ties them to
 * one entry of the machine's own list.
 */
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/json.h"
#include "engine/core/scripted_random.h"
#include "game/definitions/slot_machine_definition.h"
#include "game/definitions/slot_spin_result.h"

namespace Velmo::RPG {
namespace {

// The parameters cover just what the tests vary; the other fields of the entry and its reward keep
// their defaults.
SlotRewardEntry Entry(MetaRewardType type, std::int32_t amount, float weight, bool jackpot = false) {
    SlotRewardEntry entry;
    entry.reward.rewardType = type;
    entry.reward.amount = amount;
    entry.weight = weight;
    entry.jackpot = jackpot;
    return entry;
}

TEST(SlotMachine, GettersHoldTheirRanges) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    const SlotMachineDefinition defaults;
    // Fields of `low` lie under their minimum and those of `high` over their maximum, so one table
    // can check the default, the floor and the ceiling of each getter.
    SlotMachineDefinition low;
    low.displayName = "  ";
    low.ticketGoldPrice = 0;
    low.soulEssencePitySpins = -5;
    low.spinDuration = 0.2f;
    low.reelStopStagger = 0.0f;
    // NaN has to read as the minimum, 0.025. It compares false with everything, so a plain
    // std::clamp would hand it straight back.
    low.reelTickInterval = kNaN;
    low.jackpotPulseCount = 0;
    low.resultHoldDuration = -1.0f;
    low.juiceIntensity = 0.1f;
    low.reelLockPunchDuration = 0.0f;
    low.jackpotBurstParticles = 1;
    low.normalBurstParticles = 0;
    low.anticipationStrength = -0.5f;
    // The ticket price and the pity count are left alone here, so their last column in the table
    // below repeats the defaults, 1000 and 100.
    SlotMachineDefinition high;
    high.displayName = " SLOT GRANDE ";
    high.spinDuration = 9.0f;
    high.reelStopStagger = 2.0f;
    high.reelTickInterval = 1.0f;
    high.jackpotPulseCount = 99;
    high.resultHoldDuration = 10.0f;
    high.juiceIntensity = 5.0f;
    high.reelLockPunchDuration = 1.0f;
    high.jackpotBurstParticles = 1000;
    high.normalBurstParticles = 1000;
    high.anticipationStrength = std::numeric_limits<float>::infinity();

    // Member pointers let one loop run all the float getters; the name is there only to label a
    // failure.
    const struct {
        const char* name;
        float (SlotMachineDefinition::*getter)() const;
        float atDefault, atLow, atHigh;
    } floats[] = {
        {"spinDuration", &SlotMachineDefinition::SpinDuration, 2.35f, 1.0f, 5.0f},
        {"reelStopStagger", &SlotMachineDefinition::ReelStopStagger, 0.28f, 0.05f, 0.75f},
        {"reelTickInterval", &SlotMachineDefinition::ReelTickInterval, 0.055f, 0.025f, 0.2f},
        {"resultHoldDuration", &SlotMachineDefinition::ResultHoldDuration, 1.25f, 0.25f, 3.0f},
        {"juiceIntensity", &SlotMachineDefinition::JuiceIntensity, 1.15f, 0.25f, 2.0f},
        {"reelLockPunchDuration", &SlotMachineDefinition::ReelLockPunchDuration, 0.11f, 0.04f, 0.3f},
        {"anticipationStrength", &SlotMachineDefinition::AnticipationStrength, 0.75f, 0.0f, 1.0f},
    };
    for (const auto& c : floats) {
        EXPECT_EQ((defaults.*c.getter)(), c.atDefault) << c.name;
        EXPECT_EQ((low.*c.getter)(), c.atLow) << c.name;
        EXPECT_EQ((high.*c.getter)(), c.atHigh) << c.name;
    }
    const struct {
        const char* name;
        std::int32_t (SlotMachineDefinition::*getter)() const;
        std::int32_t atDefault, atLow, atHigh;
    } ints[] = {
        {"ticketGoldPrice", &SlotMachineDefinition::TicketGoldPrice, 1000, 1, 1000},
        {"soulEssencePitySpins", &SlotMachineDefinition::SoulEssencePitySpins, 100, 1, 100},
        {"jackpotPulseCount", &SlotMachineDefinition::JackpotPulseCount, 5, 1, 10},
        {"jackpotBurstParticles", &SlotMachineDefinition::JackpotBurstParticles, 30, 4, 48},
        {"normalBurstParticles", &SlotMachineDefinition::NormalBurstParticles, 10, 2, 24},
    };
    for (const auto& c : ints) {
        EXPECT_EQ((defaults.*c.getter)(), c.atDefault) << c.name;
        EXPECT_EQ((low.*c.getter)(), c.atLow) << c.name;
        EXPECT_EQ((high.*c.getter)(), c.atHigh) << c.name;
    }
    EXPECT_EQ(defaults.DisplayName(), "SLOT DA FENDA");
    EXPECT_EQ(low.DisplayName(), "SLOT DA FENDA");
    EXPECT_EQ(high.DisplayName(), "SLOT GRANDE");
    EXPECT_TRUE(defaults.AllowSkipAnimation());
    EXPECT_TRUE(defaults.EnableJuiceEffects());
    EXPECT_TRUE(defaults.EnableJackpotScreenFlash());
}

TEST(SlotRewardEntry, WeightsAndKinds) {
    SlotRewardEntry entry;
    EXPECT_EQ(entry.Weight(), 1.0f);
    EXPECT_EQ(entry.Reward().RewardType(), MetaRewardType::Item);
    // Zero, negative and NaN weights all read as 0.0001, so a configured entry keeps a small
    // chance instead of dropping out of the draw.
    entry.weight = 0.0f;
    EXPECT_EQ(entry.Weight(), 0.0001f);
    entry.weight = -3.0f;
    EXPECT_EQ(entry.Weight(), 0.0001f);
    entry.weight = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(entry.Weight(), 0.0001f);

    EXPECT_TRUE(Entry(MetaRewardType::SoulEssence, 5, 1).IsSoulEssence());
    EXPECT_FALSE(Entry(MetaRewardType::Gold, 5, 1).IsSoulEssence());
    EXPECT_FALSE(Entry(MetaRewardType::None, 5, 1).IsConfigured());
    EXPECT_FALSE(Entry(MetaRewardType::None, 5, 1).IsSoulEssence());
}

TEST(SlotMachine, OnlyConfiguredEntriesCountInWeightsAndOdds) {
    SlotMachineDefinition machine;
    EXPECT_FALSE(machine.HasValidEntries());
    // With no entries the total is 0, and the odds must come out as 0 rather than as a division by
    // that total.
    EXPECT_EQ(machine.GetTotalWeight(), 0.0f);
    EXPECT_EQ(machine.GetProbability01(nullptr), 0.0f);

    // The None entry is left out despite its weight of 50. The total is 1 + 3 = 4, so the gold has
    // 1/4 and the fragments 3/4.
    machine.entries = {Entry(MetaRewardType::Gold, 100, 1), Entry(MetaRewardType::None, 1, 50),
                       Entry(MetaRewardType::SkillFragment, 2, 3)};
    EXPECT_TRUE(machine.HasValidEntries());
    EXPECT_FALSE(machine.HasSoulEssenceReward());
    EXPECT_EQ(machine.GetTotalWeight(), 4.0f);
    EXPECT_EQ(machine.GetProbability01(&machine.entries[0]), 0.25f);
    EXPECT_EQ(machine.GetProbability01(&machine.entries[2]), 0.75f);
    EXPECT_EQ(machine.GetProbability01(&machine.entries[1]), 0.0f);

    machine.entries[0].weight = 0.0f;  // counts as 0.0001
    // The expected sum is added in float as well, so that exact equality holds.
    EXPECT_EQ(machine.GetTotalWeight(), 0.0001f + 3.0f);
    EXPECT_GT(machine.GetProbability01(&machine.entries[0]), 0.0f);
}

TEST(SlotMachine, RollWalksTheRunningWeights) {
    SlotMachineDefinition machine;
    EXPECT_EQ(machine.Roll(false), nullptr);
    machine.entries = {Entry(MetaRewardType::Gold, 100, 1), Entry(MetaRewardType::None, 1, 50),
                       Entry(MetaRewardType::SkillFragment, 2, 3), Entry(MetaRewardType::SoulEssence, 4, 2)};
    // Total 6: [0, 1] the gold, (1, 4] the fragments, (4, 6] the soul essence; beyond the sum, the last.
    Engine::ScriptedRandom dice({}, {0.0f, 1.0f, 1.01f, 4.0f, 4.5f, 6.0f});
    // While this guard lives, rolls draw from the scripted dice instead of the usual random
    // source.
    Engine::ScopedRandom loaded(dice);
    EXPECT_EQ(machine.Roll(false), &machine.entries[0]);
    EXPECT_EQ(machine.Roll(false), &machine.entries[0]);
    // 1.01 is past the gold's 1. The None entry adds nothing to the running sum, and the fragments
    // raise it to 4, so they take the draw.
    EXPECT_EQ(machine.Roll(false), &machine.entries[2]);
    EXPECT_EQ(machine.Roll(false), &machine.entries[2]);
    EXPECT_EQ(machine.Roll(false), &machine.entries[3]);
    EXPECT_EQ(machine.Roll(false), &machine.entries[3]);
    // Six rolls used up six floats, so a roll draws exactly one number.
    EXPECT_EQ(dice.FloatsLeft(), 0u);
}

TEST(SlotMachine, ForcedRollsGiveTheSmallestSoulEssenceWithoutDrawing) {
    SlotMachineDefinition machine;
    machine.entries = {Entry(MetaRewardType::SoulEssence, 10, 5), Entry(MetaRewardType::Gold, 100, 1),
                       Entry(MetaRewardType::SoulEssence, 0, 1, true),
                       Entry(MetaRewardType::SoulEssence, 1, 9)};
    // Amounts below 1 count as 1, so the jackpot entry ties with the last and, being first, wins.
    EXPECT_EQ(machine.GetGuaranteedSoulEssenceEntry(), &machine.entries[2]);
    Engine::ScriptedRandom dice;  // any draw would be an unexpected error
    Engine::ScopedRandom loaded(dice);
    EXPECT_EQ(machine.Roll(true), &machine.entries[2]);

    // Without soul essence, a forced roll draws as usual.
    SlotMachineDefinition plain;
    plain.entries = {Entry(MetaRewardType::Gold, 100, 1)};
    EXPECT_EQ(plain.GetGuaranteedSoulEssenceEntry(), nullptr);
    // The dice loaded above are still in place, so this one float serves the draw. Against a total
    // weight of 1, 0.5 lands on the gold.
    dice.QueueFloats({0.5f});
    EXPECT_EQ(plain.Roll(true), &plain.entries[0]);
}

TEST(SlotSpinResult, DisplayText) {
    EXPECT_EQ(SlotSpinResult{}.DisplayText(), "Sem recompensa");
    // The second value marks a spin decided by pity. Gold is written with its amount first, while
    // soul essence puts the name first and then "x3".
    const SlotSpinResult gold{Entry(MetaRewardType::Gold, 250, 1), false};
    EXPECT_EQ(gold.DisplayText(), "250 Ouro");
    const SlotSpinResult essence{Entry(MetaRewardType::SoulEssence, 3, 1, true), true};
    EXPECT_EQ(essence.DisplayText(), "Essência de Alma x3");
    EXPECT_TRUE(essence.GuaranteedByPity());
    // Stops here on null, since the next line reads through the pointer.
    ASSERT_NE(essence.Entry(), nullptr);
    EXPECT_TRUE(essence.Entry()->Jackpot());
}

TEST(SlotMachine, ReadsFromAContentFile) {
    // Reading keeps out-of-range values and leaves the clamping to the getters: 12.0 loads without
    // error and reads as 5.0. Unknown keys are rejected, so a misspelt field would make the load
    // fail instead of leaving a default in place.
    Engine::Result<SlotMachineDefinition> machine = Engine::FromJson<SlotMachineDefinition>(
        R"({"ticketGoldPrice": 250, "spinDuration": 12.0,
            "entries": [{"reward": {"rewardType": "SoulEssence", "amount": 2}, "weight": 0.5, "jackpot": true}]})",
        Engine::ReadOptions{.rejectUnknownKeys = true});
    ASSERT_TRUE(machine.Ok()) << machine.Error();
    EXPECT_EQ(machine->TicketGoldPrice(), 250);
    EXPECT_EQ(machine->SpinDuration(), 5.0f);
    EXPECT_TRUE(machine->HasSoulEssenceReward());
    EXPECT_TRUE(machine->Entries().at(0).Jackpot());
}

}  // namespace
}  // namespace Velmo::RPG
