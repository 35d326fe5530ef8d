/*
 * Checks the limits on item numbers, the slots each item kind fits, and how a live definition is
 * taken in. The readers raise low stored values to a floor and leave the fields as they are,
 * whereas ConfigureLive stores values already clamped, so its tests look at the fields directly.
 * Effects pass through a filter, a clamp and a cap on their count.
 */
#include "game/definitions/item_data.h"

#include <vector>

#include <gtest/gtest.h>

namespace Velmo::RPG {
namespace {

TEST(ItemData, StackAndPricesNeverReadBelowTheirFloor) {
    struct Case {
        std::int32_t stored, maxStack, price;
    };
    // A stack holds at least 1 while prices may be 0, so a stored 0 reads as 1 for the stack and
    // as 0 for both prices.
    for (const Case c : {Case{-7, 1, 0}, Case{0, 1, 0}, Case{1, 1, 1}, Case{250, 250, 250}}) {
        ItemData item;
        item.maxStack = c.stored;
        item.buyPrice = c.stored;
        item.sellPrice = c.stored;
        EXPECT_EQ(item.MaxStack(), c.maxStack) << c.stored;
        EXPECT_EQ(item.BuyPrice(), c.price) << c.stored;
        EXPECT_EQ(item.SellPrice(), c.price) << c.stored;
    }
}

TEST(ItemData, EachKindFitsItsSlots) {
    using S = EquipmentSlot;
    struct Case {
        RPG::ItemType type;
        std::vector<S> fits;
    };
    // Rings and stones fit two slots each, consumables none. The last row is a kind outside the
    // enumeration, which must not fit a slot by accident.
    const Case cases[] = {
        {RPG::ItemType::Armor, {S::Armor}},   {RPG::ItemType::Ring, {S::Ring1, S::Ring2}},
        {RPG::ItemType::Amulet, {S::Amulet}}, {RPG::ItemType::Stone, {S::Stone1, S::Stone2}},
        {RPG::ItemType::Relic, {S::Relic}},   {RPG::ItemType::Consumable, {}},
        {static_cast<RPG::ItemType>(9), {}},
    };
    for (const Case& c : cases) {
        ItemData item;
        item.itemType = c.type;
        for (std::int32_t slot = 0; slot <= 7; ++slot) {
            const bool fits = std::find(c.fits.begin(), c.fits.end(), static_cast<S>(slot)) != c.fits.end();
            EXPECT_EQ(item.SupportsSlot(static_cast<S>(slot)), fits)
                << static_cast<int>(c.type) << " in slot " << slot;
        }
        // CanEquip asks only whether the item is not a consumable, so the unknown kind 9 counts as
        // equippable although no slot accepts it.
        EXPECT_EQ(item.CanEquip(), c.type != RPG::ItemType::Consumable);
        EXPECT_EQ(item.IsConsumable(), c.type == RPG::ItemType::Consumable);
    }
}

TEST(ItemData, ConfigureLiveHoldsEveryNumberToItsRange) {
    ItemData item;
    item.icon = Engine::AssetPath("art/items/old.png");
    // The selling price is capped by the buying price: 500 against 200 is stored as 200. Kind 9
    // falls to the last kind, rarity -2 to the first, and a stack of 0 becomes 1.
    item.ConfigureLive(" Lamina_Viva ", "Lâmina Viva", "lore", 9, -2, 0, 200, 500, {}, {});
    EXPECT_EQ(item.itemId, "lamina_viva");
    EXPECT_EQ(item.displayName, "Lâmina Viva");
    EXPECT_EQ(item.itemType, RPG::ItemType::Consumable);
    EXPECT_EQ(item.rarity, ItemRarity::Common);
    EXPECT_EQ(item.maxStack, 1);
    EXPECT_EQ(item.buyPrice, 200);
    EXPECT_EQ(item.sellPrice, 200);
    EXPECT_EQ(item.icon.Text(), "art/items/old.png") << "no sprite leaves the icon";

    // The opposite ends: the stack stops at 99999, the buying price at 100000000, and a negative
    // selling price becomes 0.
    item.ConfigureLive("x", "", "", -1, 8, 500000, 200000000, -4, Engine::AssetPath("art/items/new.png"), {});
    EXPECT_EQ(item.itemType, RPG::ItemType::Armor);
    EXPECT_EQ(item.rarity, ItemRarity::Rift);
    EXPECT_EQ(item.maxStack, 99999);
    EXPECT_EQ(item.buyPrice, 100000000);
    EXPECT_EQ(item.sellPrice, 0);
    EXPECT_EQ(item.icon.Text(), "art/items/new.png");
}

TEST(ItemData, ConfigureLiveKeepsTwelveKnownEffectsClamped) {
    std::vector<RPGEffect> effects;
    // An unknown effect type is dropped and does not use up one of the twelve places, so the next
    // effect lands at index 0.
    effects.push_back({static_cast<RPGEffectType>(99), 5.0f, 0, 100.0f});
    effects.push_back({RPGEffectType::HealOnKill, 250000.0f, 140, 180.0f});
    effects.push_back({RPGEffectType::MinimumD20Roll, -250000.0f, -3, -1.0f});
    for (int i = 0; i < 15; ++i)
        effects.push_back({RPGEffectType::BonusGoldPercent, static_cast<float>(i), 0, 50.0f});

    ItemData item;
    item.ConfigureLive("x", "X", "", 0, 0, 1, 10, 1, {}, effects);
    ASSERT_EQ(item.effects.size(), 12u);
    EXPECT_EQ(item.effects[0].effectType, RPGEffectType::HealOnKill);
    EXPECT_EQ(item.effects[0].amount, 100000.0f);
    EXPECT_EQ(item.effects[0].threshold, 100);
    EXPECT_EQ(item.effects[0].chancePercent, 100.0f);
    EXPECT_EQ(item.effects[1].amount, -100000.0f);
    EXPECT_EQ(item.effects[1].threshold, 0);
    EXPECT_EQ(item.effects[1].chancePercent, 0.0f);
    // Two clamped effects come first, so ten gold effects with amounts 0 to 9 fill indexes 2 to 11
    // and the other five are cut.
    EXPECT_EQ(item.effects[11].amount, 9.0f) << "the first twelve accepted are kept";
}

}  // namespace
}  // namespace Velmo::RPG
