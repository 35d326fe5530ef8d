/*
 * Builds a small content folder of rifts, enemies, loot tables and items, loads it and compares
 * the bound objects or the reported problems. The fixture writes a valid base whose catalogue
 * names two rifts that it does not write, so each test has to supply both before calling Load().
 * References run from the catalogue to rifts, from rifts to enemies and loot tables, from enemies
 * to loot tables, and from there to items. A test can spoil part of the base by writing the same
 * path again.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/content/content_loader.h"
#include "app/content/game_definition_kinds.h"
#include "content_folder_fixture.h"
#include "game/definitions/enemy_data.h"
#include "game/definitions/item_data.h"
#include "game/definitions/loot_table_data.h"
#include "game/definitions/rift_balance_config.h"
#include "game/definitions/rift_catalog.h"
#include "game/definitions/rift_definition.h"

namespace Velmo::App {
namespace {

// Rifts, enemies and loot tables, each a folder of one definition a file, with the catalogue and the
// balance beside them and two items for the loot to land on.
class RiftKindsTest : public Testing::ContentFolderTest {
protected:
    RiftKindsTest() {
        Write("definitions/items/pocao.json",
              R"({"displayName":"Poção","itemType":"Consumable","maxStack":99})");
        Write("definitions/items/anel.json", R"({"displayName":"Anel","itemType":"Ring"})");
        // The first entry leaves the power levels out and the second leaves the weight out, and
        // both are accepted. The ring at index 1 is the entry whose item the first test follows.
        Write(
            "definitions/loot_tables/saque.json",
            R"({"dropChancePercent":30,"entries":[{"item":"pocao","weight":3},{"item":"anel","minPowerLevel":5}]})");
        Write("definitions/enemies/rato.json",
              R"({"displayName":"Rato","healthMultiplier":0.7,"lootTable":"saque"})");
        // The id is guardiao, from the file name, without the accent of the display name. A rift
        // may write it in capitals and still find it.
        Write("definitions/enemies/guardiao.json",
              R"({"displayName":"Guardião","boss":true,"minPowerLevel":25,"lootTable":"saque"})");
        // The order limiar, cripta is not alphabetical, so a catalogue that followed the folder's
        // file order would be noticed.
        Write("definitions/rift_catalog.json", R"({"rifts":["limiar","cripta"]})");
    }
};

TEST_F(RiftKindsTest, LoadsEachKindAndBindsItsReferences) {
    Write("definitions/rifts/limiar.json",
          R"({"displayName":"Fenda do Limiar","enemies":["rato","GUARDIAO"]})");
    // The riftId " Cripta " is accepted because it equals the file name once case and outer spaces
    // are ignored. The display name is left out, so the default "Nova Fenda" is expected below.
    Write("definitions/rifts/cripta.json", R"({"riftId":" Cripta ","requiredPlayerLevel":10,
        "activeOmens":"Ordem, Terror","enemies":["rato"],"overrideLootTable":"saque"})");
    Write("definitions/rift_balance.json", R"({"bossEveryPowerLevels":20,"finalPowerLevel":100})");

    const ContentLoad load = Load();
    ASSERT_EQ(Problems(load), std::vector<std::string>{});
    const auto* rat = load.database.Find<RPG::EnemyData>("rato");
    const auto* guardian = load.database.Find<RPG::EnemyData>("guardiao");
    const auto* loot = load.database.Find<RPG::LootTableData>("saque");
    // Both pointers need this guard: rat is dereferenced below, and so is loot when its entries
    // are read.
    ASSERT_NE(rat, nullptr);
    ASSERT_NE(loot, nullptr);
    EXPECT_EQ(rat->LootTable(), loot);
    EXPECT_EQ(guardian->LootTable(), loot);
    EXPECT_EQ(loot->Entries()[1].item.Get(), load.database.Find<RPG::ItemData>("anel"));

    const auto* catalog = load.database.Single<Rifts::RiftCatalog>();
    ASSERT_NE(catalog, nullptr);
    const Rifts::RiftDefinition* limiar = catalog->FindById("LIMIAR");
    const Rifts::RiftDefinition* cripta = catalog->FindById("cripta");
    ASSERT_NE(limiar, nullptr);
    ASSERT_NE(cripta, nullptr);
    EXPECT_EQ(catalog->Rifts()[0].Get(), limiar) << "the catalogue keeps its order";
    EXPECT_EQ(limiar->RiftId(), "limiar") << "a rift that leaves its id out is known by its file's name";
    EXPECT_EQ(limiar->Enemies()[1].Get(), guardian);
    // A rift that names no override gives null here rather than a table of its own.
    EXPECT_EQ(limiar->OverrideLootTable(), nullptr);
    EXPECT_EQ(cripta->RequiredPlayerLevel(), 10);
    // The comma-separated names in the file combine into one set of flags.
    EXPECT_EQ(cripta->ActiveOmens(), Rifts::RiftOmenType::Ordem | Rifts::RiftOmenType::Terror);
    EXPECT_EQ(cripta->OverrideLootTable(), loot);
    EXPECT_EQ(cripta->DisplayName(), "Nova Fenda");

    const auto* balance = load.database.Single<RPG::RiftBalanceConfig>();
    ASSERT_NE(balance, nullptr);
    // With a boss every 20 power levels, 40 is the second boss level.
    EXPECT_TRUE(balance->IsBossPowerLevel(40));
    EXPECT_EQ(balance->finalPowerLevel, 100);
    EXPECT_EQ(balance->baseEnemyHealth, 100) << "fields left out keep their defaults";
}

TEST_F(RiftKindsTest, ReportsABrokenRiftAndWhatItNamesWithFileAndPlace) {
    // The enemy "lobo" is dangling even though a file below gives that as its enemyId, because
    // references go by the file name lobo_velho. The blank third enemy counts as an entry without
    // an enemy, not as a dangling reference. One unknown omen is enough to report the field,
    // although Terror is valid.
    Write("definitions/rifts/limiar.json", R"({"displayName":"Fenda do Limiar","requiredPlayerLevel":0,
        "activeOmens":"Terror, Medo","musicVolume":1.5,"enemies":["rato","lobo"," "],
        "overrideLootTable":"tesouro","backgrounds":["art/fendas/limiar.svg"]})");
    // The text "sim" is not turned into a boolean, so the wrong type is reported.
    Write("definitions/rifts/cripta.json", R"({"randomizeMusicEveryFloor":"sim"})");
    // Power levels from 30 up to 20 leave no level at which the enemy could appear.
    Write(
        "definitions/enemies/lobo_velho.json",
        R"({"enemyId":"lobo","damageMultiplier":0,"minPowerLevel":30,"maxPowerLevel":20,"lootTable":"nada"})");
    // Replaces the valid table of the fixture. The two enemies that use it still find it, since a
    // definition with problems remains a valid target for references.
    Write(
        "definitions/loot_tables/saque.json",
        R"({"dropChancePercent":-1,"entries":[{"item":"espada","weight":-2},{"item":"pocao","maxPowerLevel":-1}]})");
    // The damage bounds are fine one by one and wrong only together: the maximum of 4 is below the
    // minimum of 9.
    Write("definitions/rift_balance.json",
          R"({"baseEnemyDamageMin":9,"baseEnemyDamageMax":4,"barrierDamageReduction":1})");
    // The repeated limiar is reported at the second mention, index 2. It comes before the unknown
    // abismo at index 1, because references are reported after the other rules.
    Write("definitions/rift_catalog.json", R"({"rifts":["limiar","abismo","limiar"]})");

    const std::string dangling = "dangling reference: no ";
    // Files are ordered by path, with the enemies folder first and the rifts folder last. In
    // limiar the unknown omen leads, ahead of the level that stands before it in the JSON, as
    // names that cannot be read are listed before values out of range.
    EXPECT_EQ(
        Problems(Load()),
        (std::vector<std::string>{
            "content/definitions/enemies/lobo_velho.json: $.enemyId: differs from the file name",
            "content/definitions/enemies/lobo_velho.json: $.damageMultiplier: out of range (0.1 to 1000)",
            "content/definitions/enemies/lobo_velho.json: $.maxPowerLevel: below the minimum power level, so "
            "the "
            "enemy never appears",
            "content/definitions/enemies/lobo_velho.json: $.lootTable: " + dangling +
                "loot table has this id",
            "content/definitions/loot_tables/saque.json: $.dropChancePercent: out of range (0 to 100)",
            "content/definitions/loot_tables/saque.json: $.entries[0].weight: out of range (0 to 1000000)",
            "content/definitions/loot_tables/saque.json: $.entries[1].maxPowerLevel: out of range (0 to "
            "2147483647)",
            "content/definitions/loot_tables/saque.json: $.entries[0].item: " + dangling + "item has this id",
            "content/definitions/rift_balance.json: $.baseEnemyDamageMax: below the minimum damage",
            "content/definitions/rift_balance.json: $.barrierDamageReduction: out of range (0 to 0.95)",
            "content/definitions/rift_catalog.json: $.rifts[2]: the rift is already listed",
            "content/definitions/rift_catalog.json: $.rifts[1]: " + dangling + "rift has this id",
            "content/definitions/rifts/cripta.json: $.randomizeMusicEveryFloor: expected true or false",
            "content/definitions/rifts/limiar.json: $.activeOmens: unknown name",
            "content/definitions/rifts/limiar.json: $.requiredPlayerLevel: out of range (1 to 2147483647)",
            "content/definitions/rifts/limiar.json: $.musicVolume: out of range (0 to 1)",
            "content/definitions/rifts/limiar.json: $.enemies[2]: an entry needs an enemy",
            "content/definitions/rifts/limiar.json: $.enemies[1]: " + dangling + "enemy has this id",
            "content/definitions/rifts/limiar.json: $.overrideLootTable: " + dangling +
                "loot table has this id",
            "content/definitions/rifts/limiar.json: $.backgrounds[0]: missing asset (the asset file cannot "
            "be "
            "found: No such file or directory)",
        }));
}

}  // namespace
}  // namespace Velmo::App
