/*
 * Covers the reward and shop data that players see or that decides an outcome: reward texts,
 * whether a reward is complete enough to count, shop prices and effect chances. A bundle builds
 * its text from its single rewards and passes the multiplier on to them. Most tests are tables of
 * edge values, while the chance test replaces the random source with scripted draws.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/scripted_random.h"
#include "game/definitions/meta_reward.h"
#include "game/definitions/reward_bundle.h"
#include "game/definitions/rpg_effect.h"
#include "game/definitions/shop_catalog_data.h"

namespace Velmo::RPG {
namespace {

// Amount and multiplier are each raised to at least 1 before they are multiplied: 0 and 3 give 3,
// while -4 and -4 give 1 and not 16. The product stops at 2147483647 instead of wrapping. An
// override is trimmed and replaces the name of a slot ticket, but gold keeps its own wording.
// Unknown type values get the generic text.
TEST(MetaReward, DisplayTextsByType) {
    ItemData potion;
    potion.displayName = "Poção";
    ItemData nameless;
    nameless.displayName = " ";
    UI::CharacterClassData hero;
    hero.classId = "vaeltriz";
    hero.className = "Vaeltriz";

    struct Case {
        MetaRewardType type;
        std::int32_t amount;
        std::int32_t multiplier;
        const ItemData* item;
        std::string override;
        std::string text;
    };
    const Case cases[] = {
        {MetaRewardType::Gold, 0, 3, nullptr, "", "3 Ouro"},
        {MetaRewardType::Gold, 2147483647, 2, nullptr, "", "2147483647 Ouro"},
        {MetaRewardType::Gold, -4, -4, nullptr, "", "1 Ouro"},
        {MetaRewardType::Item, 2, 1, &potion, "", "Poção x2"},
        {MetaRewardType::Item, 1, 1, &nameless, "", "Item x1"},
        {MetaRewardType::Item, 1, 1, nullptr, "", "Item x1"},
        {MetaRewardType::BattlePoints, 5, 2, nullptr, "", "10 PB"},
        {MetaRewardType::SlotTicket, 1, 1, nullptr, "", "Ticket de Slots x1"},
        {MetaRewardType::SoulEssence, 3, 1, nullptr, "", "Essência de Alma x3"},
        {MetaRewardType::SkillFragment, 1, 1, nullptr, "", "Fragmento de Habilidade x1"},
        {MetaRewardType::PlayerExperience, 40, 1, nullptr, "", "40 XP de Nível"},
        {MetaRewardType::BattlePassExperience, 40, 1, nullptr, "", "40 XP do Passe"},
        {MetaRewardType::MissionExperience, 40, 1, nullptr, "", "40 XP de Missão"},
        {MetaRewardType::Hero, 3, 1, nullptr, "", "Herói"},
        {MetaRewardType::None, 1, 1, nullptr, "", "Recompensa x1"},
        {static_cast<MetaRewardType>(77), 1, 1, nullptr, "", "Recompensa x1"},
        {MetaRewardType::SlotTicket, 2, 1, nullptr, "  Giro Sombrio ", "Giro Sombrio x2"},
        {MetaRewardType::Gold, 9, 1, nullptr, "Tesouro", "9 Ouro"},
    };
    for (const Case& c : cases) {
        MetaReward reward;
        reward.rewardType = c.type;
        reward.amount = c.amount;
        reward.item = c.item;
        reward.displayNameOverride = c.override;
        EXPECT_EQ(reward.GetDisplayText(c.multiplier), c.text) << static_cast<int>(c.type);
    }

    MetaReward heroReward;
    heroReward.rewardType = MetaRewardType::Hero;
    heroReward.hero = &hero;
    // A hero is shown by class name without a count, so the multiplier 5 leaves no trace.
    EXPECT_EQ(heroReward.GetDisplayText(5), "Vaeltriz");
    EXPECT_EQ(heroReward.Amount(), 1);
}

// One reward is changed step by step and keeps its earlier fields. When the type turns to Hero the
// valid item is still set, which shows that a reference of the wrong kind does not count.
TEST(MetaReward, ConfiguredOnlyWithWhatItsTypeNeeds) {
    ItemData potion;
    potion.itemId = "pocao";
    ItemData blank;
    blank.itemId = "  ";
    UI::CharacterClassData hero;
    hero.classId = "vaeltriz";

    MetaReward reward;
    reward.rewardType = MetaRewardType::None;
    EXPECT_FALSE(reward.IsConfigured());
    reward.rewardType = MetaRewardType::Item;
    EXPECT_FALSE(reward.IsConfigured());
    // An id of spaces only is as good as no item.
    reward.item = &blank;
    EXPECT_FALSE(reward.IsConfigured());
    reward.item = &potion;
    EXPECT_TRUE(reward.IsConfigured());
    reward.rewardType = MetaRewardType::Hero;
    EXPECT_FALSE(reward.IsConfigured());
    reward.hero = &hero;
    EXPECT_TRUE(reward.IsConfigured());
    reward.rewardType = MetaRewardType::SoulEssence;
    EXPECT_TRUE(reward.IsConfigured());
    EXPECT_TRUE(reward.IsSoulEssence());
}

TEST(RewardBundle, JoinsConfiguredRewardsOnly) {
    RewardBundle bundle;
    EXPECT_FALSE(bundle.IsConfigured());
    EXPECT_EQ(bundle.GetDisplayText(), "Sem recompensa");

    // Stays in the bundle to the end, so the last text also shows that a skipped reward leaves no
    // stray separator.
    MetaReward noItem;  // an item reward without an item
    bundle.rewards.push_back(noItem);
    EXPECT_FALSE(bundle.IsConfigured());
    EXPECT_EQ(bundle.GetDisplayText(), "Sem recompensa");

    MetaReward gold;
    gold.rewardType = MetaRewardType::Gold;
    gold.amount = 50;
    MetaReward points;
    points.rewardType = MetaRewardType::BattlePoints;
    points.amount = 5;
    bundle.rewards.push_back(gold);
    bundle.rewards.push_back(points);
    EXPECT_TRUE(bundle.IsConfigured());
    // The multiplier applies to each reward: 50 x 2 and 5 x 2.
    EXPECT_EQ(bundle.GetDisplayText(2), "100 Ouro  •  10 PB");
}

TEST(ShopCatalogEntry, PriceComesFromTheOverrideOrTheItem) {
    ItemData item;
    item.buyPrice = 75;
    ItemData negative;
    negative.buyPrice = -10;
    struct Case {
        const ItemData* item;
        std::int32_t priceOverride;
        std::int32_t price;
    };
    // A negative override, whatever its size, means "use the item's price", while 0 is a real
    // override that makes the entry free. A negative item price becomes 0, and without an item the
    // price is 0 even with an override of 40.
    const Case cases[] = {{&item, 0, 0},   {&item, -1, 75},    {&item, -30, 75},
                          {&item, 40, 40}, {&negative, -1, 0}, {nullptr, 40, 0}};
    for (const Case& c : cases) {
        ShopCatalogEntry entry;
        entry.item = c.item;
        entry.priceOverride = c.priceOverride;
        EXPECT_EQ(entry.GetPrice(), c.price) << c.priceOverride;
    }
}

TEST(RPGEffect, RollChanceDrawsOnlyBetweenTheExtremes) {
    // Declared before the scope object that refers to it, so it is destroyed after it.
    Engine::ScriptedRandom dice;  // no draws queued: any draw at 0 or 100 and beyond logs an error
    Engine::ScopedRandom loaded(dice);
    for (const float always : {100.0f, 250.0f})
        EXPECT_TRUE((RPGEffect{RPGEffectType::HealOnKill, 1, 0, always}.RollChance()));
    for (const float never : {0.0f, -5.0f})
        EXPECT_FALSE((RPGEffect{RPGEffectType::HealOnKill, 1, 0, never}.RollChance()));

    // With a chance of 40 a draw fires up to and including 40.0, so 40.5 misses.
    dice.QueueFloats({40.0f, 40.5f});
    const RPGEffect effect{RPGEffectType::HealOnKill, 1, 0, 40.0f};
    EXPECT_TRUE(effect.RollChance()) << "a draw equal to the chance fires";
    EXPECT_FALSE(effect.RollChance());
    // Both values are used up: one draw per roll, which keeps scripted sequences in other tests
    // aligned.
    EXPECT_EQ(dice.FloatsLeft(), 0u);
}

}  // namespace
}  // namespace Velmo::RPG
