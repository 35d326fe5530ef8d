/*
 * Checks the player's item stacks and equipment slots: what loading normalises, how quantities
 * change, and when a worn copy blocks an operation. Stacks and slots both hold normalised item
 * ids, and equipping does not take an item out of its stack, so the number of worn copies limits
 * what can be removed. Item definitions are needed only during a TryEquipItem() call. Results are
 * compared in memory, in Saved(player) and by the number of queued saves.
 */
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/definitions/item_data.h"
#include "game/player/player_data.h"
#include "player_fixture.h"

namespace Velmo::Player {
namespace {

using RPG::EquipmentSlot;
using Save::EquippedItemSaveData;
using Save::InventoryItemSaveData;
using Save::PlayerSaveData;

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// The id is in mixed case while the stacks below use "ruby ring", so equipping works only because
// ids are normalised first.
RPG::ItemData Ring() {
    RPG::ItemData ring;
    ring.itemId = "Ruby Ring";
    ring.itemType = RPG::ItemType::Ring;
    return ring;
}

class PlayerInventoryTest : public Testing::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        SignIn("4f1c9a7e-player", "Aline");
    }

    PlayerData& LoadWith(std::vector<InventoryItemSaveData> inventory,
                         std::vector<EquippedItemSaveData> equipment = {}) {
        PlayerSaveData save = AccountDocument();
        save.inventory = std::move(inventory);
        save.equippedItems = std::move(equipment);
        return Load(save);
    }
};

TEST_F(PlayerInventoryTest, LoadingMergesStacksOfOneIdAndDropsEmptyOnes) {
    // Ids are compared trimmed and lower-cased: 2 and 3 potions become one stack of 5 at the place
    // of the first. The stack of 0 and the blank id are dropped.
    PlayerData& player = LoadWith({{"Potion", 2}, {"potion ", 3}, {"elixir", 0}, {" ", 4}, {"gem", 1}});
    const std::vector<InventoryItemSaveData> expected = {{"potion", 5}, {"gem", 1}};
    EXPECT_EQ(std::vector<InventoryItemSaveData>(player.Inventory().begin(), player.Inventory().end()),
              expected);
    EXPECT_EQ(Saved(player).inventory, expected);
}

// Stacks that add up beyond the 32-bit range stay full: a wrapped sum would be negative and the stack
// would be dropped from the next save.
TEST_F(PlayerInventoryTest, StackSumsSaturate) {
    PlayerData& player = LoadWith({{"potion", kMax - 1}, {"Potion", kMax}, {"gem", 2147483640}});
    EXPECT_EQ(player.GetItemQuantity("potion"), kMax);
    // 2147483640 plus 5 is 2147483645, still in range; 5 more would pass the maximum by 3, so the
    // stack stops at 2147483647.
    player.AddItem("gem", 5);
    EXPECT_EQ(player.GetItemQuantity("gem"), 2147483645);
    player.AddItem(" GEM", 5);
    EXPECT_EQ(player.GetItemQuantity("gem"), kMax);
    const PlayerSaveData saved = Saved(player);
    EXPECT_EQ(saved.inventory, (std::vector<InventoryItemSaveData>{{"potion", kMax}, {"gem", kMax}}));
}

TEST_F(PlayerInventoryTest, AddingAndRemovingNeverLeaveANegativeOrEmptyStack) {
    PlayerData& player = LoadWith({{"potion", 3}});
    player.AddItem("potion", 0);
    player.AddItem("potion", -4);
    player.AddItem(" ", 4);
    EXPECT_EQ(player.GetItemQuantity("potion"), 3);
    // Asking for more than the 3 held removes nothing at all. Taking 2 and then 1 empties the
    // stack, which is then erased rather than kept at 0.
    EXPECT_FALSE(player.RemoveItem("potion", 4));
    EXPECT_FALSE(player.RemoveItem("potion", -1));
    EXPECT_FALSE(player.RemoveItem("missing", 1));
    EXPECT_TRUE(player.RemoveItem("POTION", 2));
    EXPECT_TRUE(player.RemoveItem("potion", 1));
    EXPECT_TRUE(player.Inventory().empty());
    EXPECT_EQ(player.GetItemQuantity("potion"), 0);
    player.AddItem("Elixir", 2);
    EXPECT_EQ(player.Inventory().back().itemId, "elixir");
}

TEST_F(PlayerInventoryTest, LoadingEquipmentKeepsTheLastEntryOfASlotUnderItsName) {
    // Both spellings of Ring1 name one slot, so the later ruby ring replaces the opal one. The
    // entries with None, an unknown slot name, an empty slot name or a blank item id are
    // discarded.
    PlayerData& player = LoadWith({{"ruby ring", 2}, {"opal ring", 1}}, {{"ring1", "Opal Ring"},
                                                                         {"Ring1", "Ruby Ring"},
                                                                         {"None", "ruby ring"},
                                                                         {"Anel", "ruby ring"},
                                                                         {"Ring2", " "},
                                                                         {"", "ruby ring"}});
    const std::vector<EquippedItemSaveData> expected = {{"Ring1", "ruby ring"}};
    EXPECT_EQ(std::vector<EquippedItemSaveData>(player.EquippedItems().begin(), player.EquippedItems().end()),
              expected);
    EXPECT_EQ(player.GetEquippedItemId(EquipmentSlot::Ring1), "ruby ring");
    EXPECT_EQ(player.GetEquippedItemId(EquipmentSlot::Ring2), "");
    EXPECT_EQ(Saved(player).equippedItems, expected);
}

TEST_F(PlayerInventoryTest, EquippedCopiesCannotBeRemoved) {
    const RPG::ItemData ring = Ring();
    // Two copies are worn in both rounds. Of 3 held, one spare may go; of 2, none may. Either way
    // a further removal is refused and 2 remain.
    for (const std::int32_t copies : {2, 3}) {
        PlayerData& player = LoadWith({{"ruby ring", copies}});
        ASSERT_TRUE(player.TryEquipItem(&ring, EquipmentSlot::Ring1));
        ASSERT_TRUE(player.TryEquipItem(&ring, EquipmentSlot::Ring2));
        EXPECT_EQ(player.GetEquippedCount("Ruby Ring"), 2);
        // One id per worn slot, duplicates included.
        EXPECT_EQ(player.GetEquippedItemIds(), (std::vector<std::string>{"ruby ring", "ruby ring"}));
        EXPECT_EQ(player.RemoveItem("ruby ring", 1), copies == 3) << copies;
        EXPECT_FALSE(player.RemoveItem("ruby ring", 1));
        EXPECT_EQ(player.GetItemQuantity("ruby ring"), 2);
    }
}

TEST_F(PlayerInventoryTest, EquippingTheOnlyCopy) {
    const RPG::ItemData ring = Ring();
    PlayerData& player = LoadWith({{"ruby ring", 1}});
    ASSERT_TRUE(player.TryEquipItem(&ring, EquipmentSlot::Ring1));
    EXPECT_EQ(session.queued.size(), 1u);
    // Worn already in another slot.
    EXPECT_FALSE(player.TryEquipItem(&ring, EquipmentSlot::Ring2));
    // Worn already in this slot: nothing to do, nothing saved.
    EXPECT_TRUE(player.TryEquipItem(&ring, EquipmentSlot::Ring1));
    EXPECT_EQ(session.queued.size(), 1u);
    // Rings fit no other slot; a consumable fits none; a missing item or none held is refused.
    EXPECT_FALSE(player.TryEquipItem(&ring, EquipmentSlot::Amulet));
    // It carries the id of the held ring and differs in its type.
    RPG::ItemData potion;
    potion.itemId = "ruby ring";
    potion.itemType = RPG::ItemType::Consumable;
    EXPECT_FALSE(player.TryEquipItem(&potion, EquipmentSlot::Ring2));
    EXPECT_FALSE(player.TryEquipItem(nullptr, EquipmentSlot::Ring2));
    RPG::ItemData other = Ring();
    other.itemId = "opal ring";
    EXPECT_FALSE(player.TryEquipItem(&other, EquipmentSlot::Ring2));
    // None of the refusals above queued a save.
    EXPECT_EQ(session.queued.size(), 1u);
}

TEST_F(PlayerInventoryTest, UnequippingSavesOnlyWhenTheSlotHeldSomething) {
    const RPG::ItemData ring = Ring();
    PlayerData& player = LoadWith({{"ruby ring", 1}});
    ASSERT_TRUE(player.TryEquipItem(&ring, EquipmentSlot::Ring2));
    // Drops the save queued by equipping, so the count below belongs to Unequip().
    session.queued.clear();
    EXPECT_FALSE(player.Unequip(EquipmentSlot::Ring1));
    EXPECT_TRUE(session.queued.empty());
    EXPECT_TRUE(player.Unequip(EquipmentSlot::Ring2));
    EXPECT_EQ(session.queued.size(), 1u);
    EXPECT_TRUE(session.queued.back().equippedItems.empty());
    // Equipping never took the ring out of its stack, so the quantity is still 1; with the slot
    // empty the copy may now be removed.
    EXPECT_EQ(player.GetItemQuantity("ruby ring"), 1);
    EXPECT_TRUE(player.RemoveItem("ruby ring", 1));
}

TEST_F(PlayerInventoryTest, AWithdrawnItemLeavesItsIdsBehindAndNothingPointsAtIt) {
    PlayerData& player = LoadWith({{"ruby ring", 1}});
    {
        // Destroyed at the end of this block, before the reads below.
        const RPG::ItemData live = Ring();
        ASSERT_TRUE(player.TryEquipItem(&live, EquipmentSlot::Ring1));
    }
    // The state holds ids only, so the withdrawn definition leaves nothing dangling.
    EXPECT_EQ(player.GetEquippedItemId(EquipmentSlot::Ring1), "ruby ring");
    EXPECT_EQ(Saved(player).equippedItems, (std::vector<EquippedItemSaveData>{{"Ring1", "ruby ring"}}));
}

}  // namespace
}  // namespace Velmo::Player
