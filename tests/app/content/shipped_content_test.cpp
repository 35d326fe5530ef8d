/*
 * Loads the game's real content folder and holds it to rules that go beyond loading without
 * problems. The first test prints each load issue; the others stop at once if the load is not Ok
 * and then walk the database. They look at whether heroes can be obtained, whether shop prices
 * cover the buy-back, whether rewards and rotations are filled, and whether each rift has enemies
 * for its floors. Each test loads the content afresh, so no state passes between them.
 */
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "app/content/content_loader.h"
#include "app/content/game_definition_kinds.h"
#include "game/definitions/battle_pass_definition.h"
#include "game/definitions/character_class_data.h"
#include "game/definitions/enemy_data.h"
#include "game/definitions/item_data.h"
#include "game/definitions/loot_table_data.h"
#include "game/definitions/mission_board_definition.h"
#include "game/definitions/mission_rotation.h"
#include "game/definitions/rift_balance_config.h"
#include "game/definitions/rift_catalog.h"
#include "game/definitions/shop_catalog_data.h"
#include "game/definitions/slot_machine_definition.h"

namespace Velmo::App {
namespace {

// Without the environment variable the path is relative to the working directory, so the tests
// then have to be run from the folder that contains "content".
std::filesystem::path ShippedContent() {
    const char* source = std::getenv("ORVANDEL_SOURCE_DIR");
    return std::filesystem::path(source != nullptr ? source : ".") / "content";
}

TEST(ShippedContent, LoadsCleanWithAPotionAnItemForEverySlotAndAStockedShop) {
    const ContentLoad load = LoadContent(ShippedContent(), GameDefinitionKinds());
    // ADD_FAILURE does not end the test, so one run lists every issue with its description.
    for (const ContentIssue& issue : load.issues) ADD_FAILURE() << issue.Describe();

    const auto heroes = load.database.All<UI::CharacterClassData>();
    std::set<RPG::CharacterRarity> rarities;
    for (const auto* hero : heroes) rarities.insert(hero->rarity);
    EXPECT_GE(rarities.size(), 4u) << "heroes of several rarities";

    std::set<RPG::EquipmentSlot> slots;
    bool potion = false;
    for (const RPG::ItemData* item : load.database.Items().Items()) {
        potion = potion || item->IsConsumable();
        // The numbers 1 to 7 are cast to the slot enumeration, so the bounds and the expected
        // count of 7 have to change along with it. An item that supports several slots fills each
        // of them in the set.
        for (std::int32_t slot = 1; slot <= 7; ++slot) {
            if (item->SupportsSlot(static_cast<RPG::EquipmentSlot>(slot))) {
                slots.insert(static_cast<RPG::EquipmentSlot>(slot));
            }
        }
    }
    EXPECT_TRUE(potion);
    EXPECT_EQ(slots.size(), 7u);

    const auto* shop = load.database.Single<RPG::ShopCatalogData>();
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(shop->entries.empty());
    for (const RPG::ShopCatalogEntry& entry : shop->entries)
        EXPECT_NE(entry.item.Get(), nullptr) << entry.item.Id();
}

// The roster spans every rarity, a hero only a reward delivers, and a summonable one of the Fenda; the
// items carry every effect the combat reads; the season outlasts the lobby's first pages of tiers.
TEST(ShippedContent, ReachesEveryRarityEveryCombatEffectAndALongSeason) {
    const ContentLoad load = LoadContent(ShippedContent(), GameDefinitionKinds());
    // Ends the test on a faulty load, because what follows would report consequences instead of
    // the cause.
    ASSERT_TRUE(load.Ok());

    std::set<RPG::CharacterRarity> rarities;
    bool summonableRiftHero = false;
    for (const auto* hero : load.database.All<UI::CharacterClassData>()) {
        rarities.insert(hero->rarity);
        // Both conditions must hold for the same hero; a Rift hero who cannot be summoned does not
        // count.
        summonableRiftHero =
            summonableRiftHero || (hero->rarity == RPG::CharacterRarity::Rift && hero->ObtainableByGacha());
    }
    EXPECT_EQ(rarities.size(), 6u);
    EXPECT_TRUE(summonableRiftHero);

    const auto* pass = load.database.Single<RPG::BattlePassDefinition>();
    const auto* board = load.database.Single<RPG::MissionBoardDefinition>();
    ASSERT_NE(pass, nullptr);
    ASSERT_NE(board, nullptr);
    // Holds pointers to the database's heroes, so the lookup further down works by identity and
    // needs no comparison of ids.
    std::set<const UI::CharacterClassData*> rewarded;
    // Rewards that are not heroes give null and are passed over. Duplicates do no harm, since the
    // target is a set.
    const auto collect = [&](const RPG::RewardBundle& bundle) {
        for (const RPG::MetaReward& reward : bundle.Rewards())
            if (reward.Hero() != nullptr) rewarded.insert(reward.Hero());
    };
    for (const RPG::BattlePassTier& tier : pass->Tiers()) {
        collect(tier.BasicRewards());
        collect(tier.AdvancedRewards());
    }
    // Heroes count as delivered through battle pass tiers, story missions and mission level
    // milestones only. One offered solely by a rotating mission or a repeating reward would fail
    // below, as those are not collected.
    for (const RPG::MissionDefinition& mission : board->StoryMissions()) collect(mission.Rewards());
    for (const auto& milestone : board->MissionLevelMilestones()) collect(milestone.rewards);
    bool exclusiveDelivered = false;
    for (const auto* hero : load.database.All<UI::CharacterClassData>()) {
        // Rift heroes are exempt: one outside the summons need not appear in a reward. Every other
        // hero who cannot be summoned has to be in the collected set.
        if (!hero->ObtainableByGacha() && hero->rarity != RPG::CharacterRarity::Rift) {
            EXPECT_TRUE(rewarded.count(hero) != 0) << hero->classId << " can never be had";
            exclusiveDelivered = exclusiveDelivered || rewarded.count(hero) != 0;
        }
    }
    // Needed beside the loop, which would pass without testing anything if the roster had no such
    // hero.
    EXPECT_TRUE(exclusiveDelivered) << "an exclusive hero that a reward delivers";

    std::set<RPG::RPGEffectType> effects;
    std::set<RPG::ItemType> types;
    for (const RPG::ItemData* item : load.database.Items().Items()) {
        types.insert(item->itemType);
        for (const RPG::RPGEffect& effect : item->Effects()) effects.insert(effect.effectType);
    }
    EXPECT_EQ(types.size(), 6u);
    using E = RPG::RPGEffectType;
    // The list is written out by hand, so an effect added to the enumeration is covered only once
    // it is named here too.
    for (const E effect : {E::MaxHealthFlat, E::DamageReductionFlat, E::DamageReductionPercent,
                           E::StartBattleShield, E::HealOnKill, E::HealOnNatural20, E::BonusGoldPercent,
                           E::BonusPermanentXpPercent, E::BonusRunXpPercent, E::FlatDamagePerTurn,
                           E::RerollNaturalOnePerBattle, E::MinimumD20Roll, E::ExecuteOnNineteenBelowPercent,
                           E::BonusDamageOnRollAtLeast, E::BonusDamageOnEvenRoll, E::ExtraTemporaryD20}) {
        EXPECT_TRUE(effects.count(effect) != 0) << "no item has effect " << static_cast<int>(effect);
    }

    EXPECT_GE(pass->Tiers().size(), 40u);
}

// Buying an item and selling it straight back must never pay: every price covers the item's buy-back.
TEST(ShippedContent, TheShopNeverSellsAnItemBelowWhatItPaysToBuyItBack) {
    const ContentLoad load = LoadContent(ShippedContent(), GameDefinitionKinds());
    ASSERT_TRUE(load.Ok());
    const auto* shop = load.database.Single<RPG::ShopCatalogData>();
    ASSERT_NE(shop, nullptr);
    for (const RPG::ShopCatalogEntry& entry : shop->entries) {
        const RPG::ItemData* item = entry.item.Get();
        ASSERT_NE(item, nullptr) << entry.item.Id();
        // Equality is allowed: an item sold for 50 and bought back for 50 gains the player
        // nothing, while a price of 49 would fail.
        EXPECT_GE(entry.GetPrice(), item->SellPrice()) << item->ItemId();
        // Catches the case the line above lets through, where both the price and the buy-back are
        // 0.
        EXPECT_GT(entry.GetPrice(), 0) << item->ItemId() << " is given away";
    }
}

// Every reward names what it pays and, for items and heroes, is bound to a loaded one.
void ExpectPays(const RPG::RewardBundle& bundle, const std::string& where) {
    // The bundle is tested as well as its rewards, because the loop alone would pass on a bundle
    // that holds none. The label names the mission or tier in the failure output, since the line
    // number is the same for every caller.
    EXPECT_TRUE(bundle.IsConfigured()) << where;
    for (const RPG::MetaReward& reward : bundle.Rewards()) EXPECT_TRUE(reward.IsConfigured()) << where;
}

TEST(ShippedContent, OffersAStoryToStartWithFullRotationsASeasonAndASlotWithItsPity) {
    const ContentLoad load = LoadContent(ShippedContent(), GameDefinitionKinds());
    ASSERT_TRUE(load.Ok());

    const auto* board = load.database.Single<RPG::MissionBoardDefinition>();
    ASSERT_NE(board, nullptr);
    bool opening = false;
    for (const RPG::MissionDefinition& mission : board->StoryMissions()) {
        // A mission without prerequisites is not enough if it stays hidden until unlocked, so both
        // conditions have to hold for one mission.
        opening = opening || (mission.Prerequisites().empty() && !mission.HiddenUntilUnlocked());
        ExpectPays(mission.Rewards(), mission.MissionId());
    }
    EXPECT_TRUE(opening) << "a new player sees a first story mission";
    for (const RPG::MissionCategory category :
         {RPG::MissionCategory::Daily, RPG::MissionCategory::Weekly, RPG::MissionCategory::MonthlyPass}) {
        // Candidates are drawn from the pool by category and configuration, so a mission that is
        // not configured does not help to reach the required number.
        const auto candidates = RPG::GetConfiguredMissions(board->GetPool(category), category);
        // More candidates than places, so the offer changes from one period to the next.
        EXPECT_GT(candidates.size(), static_cast<std::size_t>(board->GetActiveCount(category)));
        for (const RPG::MissionDefinition* mission : candidates)
            ExpectPays(mission->Rewards(), mission->MissionId());
    }
    EXPECT_FALSE(board->MissionLevelMilestones().empty());

    const auto* pass = load.database.Single<RPG::BattlePassDefinition>();
    ASSERT_NE(pass, nullptr);
    EXPECT_EQ(pass->SeasonId(), "season_001");
    for (const RPG::BattlePassTier& tier : pass->Tiers()) {
        ExpectPays(tier.BasicRewards(), "basic tier " + std::to_string(tier.Level()));
        ExpectPays(tier.AdvancedRewards(), "advanced tier " + std::to_string(tier.Level()));
    }
    ExpectPays(pass->RepeatingBasicRewards(), "repeating basic");
    ExpectPays(pass->RepeatingAdvancedRewards(), "repeating advanced");

    const auto* slot = load.database.Single<RPG::SlotMachineDefinition>();
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(slot->HasSoulEssenceReward());
    for (const RPG::SlotRewardEntry& entry : slot->Entries()) EXPECT_TRUE(entry.IsConfigured());
    const RPG::SlotMachineSounds& sounds = slot->Sounds();
    // A set drops duplicates, so two events that share a clip would leave fewer than 7.
    const std::set<std::string> clips{sounds.start.Text(),        sounds.tick.Text(), sounds.reelLock.Text(),
                                      sounds.anticipation.Text(), sounds.win.Text(),  sounds.pity.Text(),
                                      sounds.jackpot.Text()};
    EXPECT_EQ(clips.size(), 7u) << "seven sounds of their own";
    // A single empty path would still count as one of the seven distinct texts, so it has to be
    // ruled out separately.
    EXPECT_EQ(clips.count(""), 0u);
}

// Every floor of every rift finds a template of its kind, so no run falls back on the nameless guardian;
// the first rift opens at level 1 to any hero, and the entry levels rise from there.
TEST(ShippedContent, RiftsRiseInEntryLevelAndFillEveryFloorWithTheirOwnEnemies) {
    const ContentLoad load = LoadContent(ShippedContent(), GameDefinitionKinds());
    ASSERT_TRUE(load.Ok());
    const auto* balance = load.database.Single<RPG::RiftBalanceConfig>();
    const auto* catalog = load.database.Single<Rifts::RiftCatalog>();
    ASSERT_NE(balance, nullptr);
    ASSERT_NE(catalog, nullptr);
    // Two rifts are the least for which rising entry levels mean anything. It also ensures that
    // front() below is not called on an empty list.
    ASSERT_GE(catalog->Rifts().size(), 2u);

    const Rifts::RiftDefinition* first = catalog->Rifts().front().Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->RequiredPlayerLevel(), 1);
    EXPECT_EQ(first->ActiveOmens(), Rifts::RiftOmenType::None);
    // Starting from 0 lets the first rift, at level 1, pass the same strict comparison as the
    // rest. Two rifts with the same entry level would fail.
    std::int32_t previousLevel = 0;
    for (const auto& ref : catalog->Rifts()) {
        const Rifts::RiftDefinition* rift = ref.Get();
        ASSERT_NE(rift, nullptr) << ref.Id();
        EXPECT_GT(rift->RequiredPlayerLevel(), previousLevel) << rift->RiftId();
        previousLevel = rift->RequiredPlayerLevel();
        // Tries each power level from 1 to 200 for each rift, so a gap between the ranges of two
        // enemies shows up at the exact level.
        for (std::int32_t powerLevel = 1; powerLevel <= 200; ++powerLevel) {
            const bool bossFloor = balance->IsBossPowerLevel(powerLevel);
            bool found = false;
            for (const auto& enemy : rift->Enemies()) {
                ASSERT_NE(enemy.Get(), nullptr) << rift->RiftId() << ": " << enemy.Id();
                // The boss flag has to equal the kind of floor: a boss does not fill an ordinary
                // floor, nor an ordinary enemy a boss floor. The null test above must come first,
                // as this line dereferences the reference.
                found = found || (enemy->IsBoss() == bossFloor && enemy->IsAvailableAt(powerLevel));
            }
            EXPECT_TRUE(found) << rift->RiftId() << " has no " << (bossFloor ? "boss" : "enemy") << " at P "
                               << powerLevel;
        }
    }
    for (const RPG::LootTableData* table : load.database.All<RPG::LootTableData>()) {
        bool dropsAtFirstFloor = false;
        for (const RPG::LootEntry& entry : table->Entries()) {
            EXPECT_NE(entry.item.Get(), nullptr) << table->AssetName();
            // One entry open at power level 1 is enough for a table to pass; its other entries may
            // start later.
            dropsAtFirstFloor = dropsAtFirstFloor || entry.IsEligibleAt(1);
        }
        EXPECT_TRUE(dropsAtFirstFloor) << table->AssetName();
    }
}

}  // namespace
}  // namespace Velmo::App
