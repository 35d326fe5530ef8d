/*
 * Drives the slot machine side of PlayerData: buying tickets with gold, spinning for prizes and
 * the pity that guarantees Soul Essence. The fixture builds a small machine with known entries,
 * and the tests either script the draws, seed the global random source or arrange a spin that
 * needs no draw. A purchase or spin reports through its return value, a message and, for spins, a
 * result list; the tests compare these with balances, statistics, history and the number of queued
 * saves. A refusal must leave balances and saves as they were.
 */
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/core/scripted_random.h"
#include "game/definitions/item_data.h"
#include "game/definitions/slot_machine_definition.h"
#include "game/player/player_data.h"
#include "player_fixture.h"

namespace Velmo::Player {
namespace {

using RPG::MetaRewardType;
using RPG::SlotMachineDefinition;
using RPG::SlotRewardEntry;
using RPG::SlotSpinResult;
using Save::PlayerSaveData;

constexpr std::int32_t kMaxInt32 = std::numeric_limits<std::int32_t>::max();

// Builds a pool entry without setting its weight, so the entry keeps the default weight that the
// scripted draws count on.
SlotRewardEntry Entry(MetaRewardType type, std::int32_t amount, bool jackpot = false) {
    SlotRewardEntry entry;
    entry.reward.rewardType = type;
    entry.reward.amount = amount;
    entry.jackpot = jackpot;
    return entry;
}

class PlayerSlotsTest : public Testing::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        SignIn("51a0-slots", "Bia");
        potion_.itemId = "pocao";
        // Five entries of weight 1: a draw of 0.5 wins the first, 1.5 the second, and so on.
        SlotRewardEntry item = Entry(MetaRewardType::Item, 2);
        // The entry refers to potion_ by address, which is why the potion is a fixture member and
        // not a local of SetUp.
        item.reward.item = RPG::DefinitionRef<RPG::ItemData>(&potion_);
        // The order matters. Scripted draws pick entries by position, and the pity test relies on
        // index 2 being the smaller of the two essence prizes, 5 against 20.
        machine_.entries = {Entry(MetaRewardType::Gold, 50), Entry(MetaRewardType::SoulEssence, 20, true),
                            Entry(MetaRewardType::SoulEssence, 5), item,
                            Entry(MetaRewardType::SkillFragment, 3)};
    }

    // Loads a fresh account with the three values that decide a purchase or a spin: tickets held,
    // spins since the last essence, and gold.
    PlayerData& LoadWith(std::int32_t tickets, std::int32_t sinceEssence = 0, std::int32_t gold = 0) {
        PlayerSaveData save = AccountDocument();
        save.slotTickets = tickets;
        save.slotSpinsSinceSoulEssence = sinceEssence;
        save.gold = gold;
        return Load(save);
    }

    RPG::ItemData potion_;
    SlotMachineDefinition machine_;
    Engine::ScriptedRandom dice_;
};

TEST_F(PlayerSlotsTest, TicketsAreBoughtWithGoldWithinTheLimits) {
    struct Case {
        std::int32_t quantity;
        std::int32_t price;
        std::int32_t gold;
        std::int32_t tickets;
        bool bought;
        std::string message;
    };
    // The refused rows each reach a different limit. Two more tickets on top of the largest
    // integer minus one would overflow the balance, and 3 tickets at 1,000,000,000 cost more than
    // a 32-bit number holds. With 1500 gold, a cost of 2000 is simply too much.
    const Case cases[] = {
        {2, 1000, 2500, 0, true, "2 ticket(s) comprado(s) por 2000 ouro."},
        {0, 1000, 2500, 0, false, "Limite de tickets atingido."},
        {-1, 1000, 2500, 0, false, "Limite de tickets atingido."},
        {2, 1, 10, kMaxInt32 - 1, false, "Limite de tickets atingido."},
        {3, 1'000'000'000, kMaxInt32, 0, false, "Quantidade de tickets inválida."},
        {2, 1000, 1500, 0, false, "Ouro insuficiente para comprar 2 ticket(s)."},
        {1, 0, 1, 0, true, "1 ticket(s) comprado(s) por 1 ouro."},  // a price below 1 reads as 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        machine_.ticketGoldPrice = c.price;
        PlayerData& player = LoadWith(c.tickets, 0, c.gold);
        // Saves are counted from here, so the comparison below covers the purchase alone and not
        // what loading may have queued.
        const std::size_t saves = session.queued.size();
        std::string message;
        EXPECT_EQ(player.TryBuySlotTickets(c.quantity, &machine_, message), c.bought);
        EXPECT_EQ(message, c.message);
        // The cost is worked out in 64 bits and with the price raised to at least 1, so a price of
        // 0 still takes 1 gold for one ticket.
        const std::int64_t cost = c.bought ? std::int64_t{c.quantity} * std::max(c.price, 1) : 0;
        EXPECT_EQ(player.Gold(), c.gold - cost);
        EXPECT_EQ(player.SlotTickets(), c.tickets + (c.bought ? c.quantity : 0));
        EXPECT_EQ(player.Statistics().slotTicketsPurchased, c.bought ? c.quantity : 0);
        EXPECT_EQ(player.Statistics().goldSpentOnSlotTickets, cost);
        EXPECT_EQ(session.queued.size(), saves + (c.bought ? 1 : 0));
    }
    std::string message;
    EXPECT_FALSE(LoadWith(0, 0, 5000).TryBuySlotTickets(1, nullptr, message));
    EXPECT_EQ(message, "SlotMachineDefinition não configurado.");
}

TEST_F(PlayerSlotsTest, SpinsAreRefusedBeforeAnyChange) {
    SlotMachineDefinition empty;
    SlotMachineDefinition noEssence;
    noEssence.entries = {Entry(MetaRewardType::Gold, 10)};
    struct Case {
        const SlotMachineDefinition* machine;
        std::int32_t tickets;
        std::int32_t spinsSoFar;
        std::string message;
    };
    // Each row breaks one condition and meets the others, so the message shows which check
    // refused. The last row has tickets, but its lifetime spin count is already at the largest
    // integer and cannot take another.
    const Case cases[] = {
        {nullptr, 5, 0, "SlotMachineDefinition não configurado."},
        {&empty, 5, 0, "O pool do Slot ainda não possui recompensas válidas."},
        {&noEssence, 5, 0, "Configure ao menos uma recompensa de Essência de Alma para o pity funcionar."},
        {&machine_, 0, 0, "Você não possui Tickets de Slots."},
        {&machine_, 5, kMaxInt32, "Limite de giros atingido."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        PlayerSaveData save = AccountDocument();
        save.slotTickets = c.tickets;
        save.totalSlotSpins = c.spinsSoFar;
        PlayerData& player = Load(save);
        const std::size_t saves = session.queued.size();
        // The list starts with three stale results, so finding it empty shows that a refusal
        // clears it.
        std::vector<SlotSpinResult> results(3);
        std::string message;
        EXPECT_FALSE(player.TrySpinSlots(c.machine, 1, results, message));
        EXPECT_EQ(message, c.message);
        EXPECT_TRUE(results.empty());
        EXPECT_EQ(player.SlotTickets(), c.tickets);
        EXPECT_TRUE(player.SlotHistory().empty());
        EXPECT_EQ(session.queued.size(), saves);
    }
}

TEST_F(PlayerSlotsTest, EachSpinPaysItsPrizeAndCountsIt) {
    PlayerData& player = LoadWith(10);
    // With weights of 1, the draws select positions 0, 1, 3 and 4: 50 gold, the jackpot of 20
    // essence, two potions and three fragments. Position 2 is skipped.
    dice_.QueueFloats({0.5f, 1.5f, 3.5f, 4.5f});
    // Puts the scripted dice in place of the global random source until the end of this test.
    const Engine::ScopedRandom loaded(dice_);
    const std::size_t saves = session.queued.size();
    std::vector<SlotSpinResult> results;
    std::string message;
    ASSERT_TRUE(player.TrySpinSlots(&machine_, 4, results, message));
    EXPECT_EQ(message, "4 giros concluídos • 1 JACKPOT(S).");
    ASSERT_EQ(results.size(), 4u);
    // Four spins make one save, queued for the whole batch.
    EXPECT_EQ(session.queued.size(), saves + 1);

    EXPECT_EQ(player.Gold(), 50);
    EXPECT_EQ(player.SoulEssence(), 20);
    EXPECT_EQ(player.GetItemQuantity("pocao"), 2);
    EXPECT_EQ(player.SkillFragments(), 3);
    const PlayerStatistics& stats = player.Statistics();
    EXPECT_EQ(stats.totalSlotSpins, 4);
    EXPECT_EQ(stats.slotTicketsUsed, 4);
    EXPECT_EQ(stats.totalSlotJackpots, 1);
    EXPECT_EQ(stats.slotSoulEssenceWon, 20);
    EXPECT_EQ(stats.slotPotionsWon, 2);
    EXPECT_EQ(stats.slotSkillFragmentsWon, 3);
    EXPECT_EQ(stats.goldEarned, 50);
    EXPECT_EQ(player.SlotTickets(), 6);
    // The essence win of the second spin restarted the pity count.
    EXPECT_EQ(player.SlotSpinsSinceSoulEssence(), 2);

    // Newest first; only the jackpot is marked.
    const std::vector<std::string> history(player.SlotHistory().begin(), player.SlotHistory().end());
    EXPECT_EQ(history, (std::vector<std::string>{results[3].DisplayText(), results[2].DisplayText(),
                                                 "★ JACKPOT • " + results[1].DisplayText(),
                                                 results[0].DisplayText()}));
}

TEST_F(PlayerSlotsTest, ThePityForcesTheSmallestEssenceOnTheLastSpinOfTheCount) {
    // Ninety-nine spins without essence make the next one the forced spin.
    PlayerData& player = LoadWith(3, 99);
    std::vector<SlotSpinResult> results;
    std::string message;
    // No dice: the forced spin draws nothing.
    ASSERT_TRUE(player.TrySpinSlots(&machine_, 1, results, message));
    ASSERT_EQ(results.size(), 1u);
    ASSERT_NE(results[0].Entry(), nullptr);
    // The forced prize is the entry of 5, although the jackpot of 20 is essence as well.
    EXPECT_EQ(results[0].Entry()->Reward().Amount(), 5);
    EXPECT_TRUE(results[0].GuaranteedByPity());
    EXPECT_EQ(message, "GARANTIDO • " + results[0].DisplayText());
    EXPECT_EQ(player.SlotHistory().front(), "◆ GARANTIDO • " + results[0].DisplayText());
    EXPECT_EQ(player.SlotSpinsSinceSoulEssence(), 0);

    // A forced jackpot carries the jackpot mark in the history and the guarantee in the message.
    machine_.entries[2].jackpot = true;
    // With a target of 1 each spin is forced, even though the count has just gone back to 0.
    machine_.soulEssencePitySpins = 1;
    ASSERT_TRUE(player.TrySpinSlots(&machine_, 1, results, message));
    EXPECT_EQ(message, "GARANTIDO • " + results[0].DisplayText());
    EXPECT_EQ(player.SlotHistory().front(), "★ JACKPOT • " + results[0].DisplayText());
}

TEST_F(PlayerSlotsTest, ManySpinsStopAtAThousandAndKeepTwelveLines) {
    // A fixed seed makes the draws repeatable. The checks below use counts and positions, so they
    // do not depend on which prizes come up.
    Engine::SeedGlobalRandom(7);
    PlayerData& player = LoadWith(3000);
    std::vector<SlotSpinResult> results;
    std::string message;
    // 5000 spins are asked for and 3000 tickets are held, but one call performs at most 1000 and
    // charges only for those.
    ASSERT_TRUE(player.TrySpinSlots(&machine_, 5000, results, message));
    EXPECT_EQ(results.size(), 1000u);
    EXPECT_EQ(player.SlotTickets(), 2000);
    EXPECT_EQ(player.Statistics().slotTicketsUsed, 1000);
    ASSERT_EQ(player.SlotHistory().size(), 12u);
    // Results run from 0 to 999 and the history keeps the newest twelve, 999 down to 988. A search
    // is used because a line can carry a mark before the display text.
    EXPECT_NE(player.SlotHistory().back().find(results[988].DisplayText()), std::string::npos);

    // Thirteen spins from an empty history leave the twelve newest.
    PlayerData& fresh = LoadWith(13);
    ASSERT_TRUE(fresh.TrySpinSlots(&machine_, 13, results, message));
    ASSERT_EQ(fresh.SlotHistory().size(), 12u);
    EXPECT_NE(fresh.SlotHistory().front().find(results[12].DisplayText()), std::string::npos);
    // Result 0 is the one that fell out: 13 spins less 12 lines leaves result 1 as the oldest.
    EXPECT_NE(fresh.SlotHistory().back().find(results[1].DisplayText()), std::string::npos);
    EXPECT_EQ(Saved(fresh).slotHistory.size(), 12u);
}

TEST_F(PlayerSlotsTest, ThePityTargetFollowsTheMachine) {
    PlayerData& player = LoadWith(0);
    // Without a machine the target is 100, and a configured 0 is read as 1 below, so the target
    // never drops to zero.
    EXPECT_EQ(player.GetSlotPityTarget(nullptr), 100);
    machine_.soulEssencePitySpins = 0;
    EXPECT_EQ(player.GetSlotPityTarget(&machine_), 1);
}

}  // namespace
}  // namespace Velmo::Player
