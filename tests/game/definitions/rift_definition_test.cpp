/*
 * Pins how rift and enemy definitions turn raw authored fields into usable values, and how the
 * content checks report problems in those fields. Tests write public fields and read them back
 * through getters that trim, fall back or clamp. Catalog lookups are compared by address, which
 * tells apart two rifts whose ids match. The check tests gather the issues into a list and compare
 * it whole, so the order, place and wording of each report are part of what is held.
 */
#include "game/definitions/rift_definition.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/definitions/enemy_data.h"
#include "game/definitions/rift_catalog.h"
#include "game/definitions/rift_omen_rules.h"

namespace Velmo::Rifts {
namespace {

TEST(RiftDefinition, BlankIdAndNameFallBackOnTheRiftsOwnName) {
    RiftDefinition rift;
    EXPECT_EQ(rift.RiftId(), "rift_new");
    EXPECT_EQ(rift.DisplayName(), "Nova Fenda");
    rift.riftId = "  Cripta_Rubra ";
    EXPECT_EQ(rift.RiftId(), "cripta_rubra");

    rift.SetAssetName("Fenda_Do_Limiar");
    // An id of spaces counts as unset. It then takes the asset name in lower case, while the
    // display name keeps the asset name's own case.
    rift.riftId = "  ";
    rift.displayName = "";
    EXPECT_EQ(rift.RiftId(), "fenda_do_limiar");
    EXPECT_EQ(rift.DisplayName(), "Fenda_Do_Limiar");
    EXPECT_EQ(RPG::NormalizeId(DefinitionIdOf(rift)), "fenda_do_limiar");
}

TEST(RiftDefinition, EntryLevelAndMusicVolumeHoldTheirRanges) {
    // The level has a floor of 1 and the volume is held to 0..1: -3 reads as 1 and 3.0 as 1.0,
    // while 25 and 0.7 pass through.
    const struct {
        std::int32_t level, readLevel;
        float volume, readVolume;
    } cases[] = {{-3, 1, -0.5f, 0.0f}, {0, 1, 0.0f, 0.0f}, {25, 25, 0.7f, 0.7f}, {50, 50, 3.0f, 1.0f}};
    for (const auto& c : cases) {
        RiftDefinition rift;
        rift.requiredPlayerLevel = c.level;
        rift.musicVolume = c.volume;
        EXPECT_EQ(rift.RequiredPlayerLevel(), c.readLevel);
        EXPECT_EQ(rift.MusicVolume(), c.readVolume);
    }
}

TEST(RiftCatalog, FindsTheFirstPresentRiftByIdIgnoringCaseButNotBlanks) {
    RiftDefinition limiar, cripta, twin, unnamed;
    limiar.riftId = "limiar";
    cripta.riftId = "cripta";
    twin.riftId = "LIMIAR";
    unnamed.riftId = "";
    unnamed.SetAssetName("Abismo");
    RiftCatalog catalog;
    // The first reference carries an id but no definition, so looking it up must give null. The
    // twin equals limiar except for case and comes later, so it must lose.
    catalog.rifts = {RPG::DefinitionRef<RiftDefinition>("sumida"), &limiar, &cripta, &twin, &unnamed};

    // The searched id is not trimmed: " cripta" finds nothing though "cripta" does. The unnamed
    // rift answers to its asset name in lower case.
    const struct {
        const char* id;
        const RiftDefinition* found;
    } cases[] = {
        {"limiar", &limiar},  {"LiMiAr", &limiar}, {"cripta", &cripta}, {" cripta", nullptr},
        {"abismo", &unnamed}, {"sumida", nullptr}, {"", nullptr},       {"   ", nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(catalog.FindById(c.id), c.found) << "'" << c.id << "'";
}

TEST(RiftOmenRules, MissingOmensAreTheRequiredOnesNotSupported) {
    using O = RiftOmenType;
    // Missing keeps the required flags that the supported set lacks: Terror and Luz against Terror
    // alone leaves Luz. Extra support, such as Caos, changes nothing.
    const struct {
        O required, supported, missing;
    } cases[] = {
        {O::None, O::None, O::None},
        {O::None, O::Terror, O::None},
        {O::Terror | O::Luz, O::Terror, O::Luz},
        {O::Terror | O::Luz, O::Luz | O::Terror | O::Caos, O::None},
        {O::Sangue | O::Ruina, O::None, O::Sangue | O::Ruina},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RiftOmenRules::Missing(c.required, c.supported), c.missing) << OmenNames(c.required);
        EXPECT_EQ(RiftOmenRules::Incompatible(c.required, c.supported), c.missing != O::None)
            << OmenNames(c.required);
    }
}

TEST(EnemyData, MultipliersAndPowerLevelWindowHoldTheirFloors) {
    RPG::EnemyData enemy;
    enemy.healthMultiplier = 0.0f;
    enemy.damageMultiplier = -4.0f;
    enemy.xpMultiplier = 2.5f;
    enemy.minPowerLevel = -3;
    // A negative maximum reads as 0, which the windows below treat as no upper limit.
    enemy.maxPowerLevel = -1;
    EXPECT_EQ(enemy.HealthMultiplier(), 0.1f);
    EXPECT_EQ(enemy.DamageMultiplier(), 0.1f);
    EXPECT_EQ(enemy.XpMultiplier(), 2.5f);
    EXPECT_EQ(enemy.GoldMultiplier(), 1.0f);
    EXPECT_EQ(enemy.MinPowerLevel(), 1);
    EXPECT_EQ(enemy.MaxPowerLevel(), 0);

    // Both ends are inclusive: 10..20 admits 20 and refuses 21. A maximum below the minimum, as in
    // 10..5, leaves no level that fits.
    const struct {
        std::int32_t minLevel, maxLevel, powerLevel;
        bool available;
    } windows[] = {
        {1, 0, 0, false},   {1, 0, 1, true},     {5, 0, 4, false},    {5, 0, 100000, true}, {-2, 0, 1, true},
        {10, 20, 20, true}, {10, 20, 21, false}, {10, -1, 999, true}, {10, 5, 7, false},
    };
    for (const auto& w : windows) {
        enemy.minPowerLevel = w.minLevel;
        enemy.maxPowerLevel = w.maxLevel;
        EXPECT_EQ(enemy.IsAvailableAt(w.powerLevel), w.available)
            << w.minLevel << ".." << w.maxLevel << " at " << w.powerLevel;
    }
}

std::vector<std::string> Described(const RPG::DefinitionIssues& issues) {
    std::vector<std::string> found;
    for (const auto& issue : issues.Issues()) found.push_back(issue.where + ": " + issue.what);
    return found;
}

TEST(RiftContentChecks, ReportTheEditorsRangesWithTheirPlaces) {
    RPG::EnemyData enemy;
    enemy.enemyId = " ";
    // The raw values are reported even though the getters would still give usable ones. The
    // multipliers left at their defaults raise no issue.
    enemy.goldMultiplier = 0.05f;
    enemy.damageMultiplier = 5000.0f;
    enemy.minPowerLevel = 30;
    enemy.maxPowerLevel = 10;
    RPG::DefinitionIssues enemyIssues;
    RPG::CheckEnemy(enemy, enemyIssues);
    EXPECT_EQ(Described(enemyIssues),
              (std::vector<std::string>{
                  "$.enemyId: is blank",
                  "$.damageMultiplier: out of range (0.1 to 1000)",
                  "$.goldMultiplier: out of range (0.1 to 1000)",
                  "$.maxPowerLevel: below the minimum power level, so the enemy never appears",
              }));

    RiftDefinition rift;
    rift.displayName = "";
    rift.requiredPlayerLevel = 0;
    rift.musicVolume = 1.5f;
    // A reference with only an id is accepted here; the blank one is reported under its index, 1.
    rift.enemies = {RPG::DefinitionRef<RPG::EnemyData>("lobo"), RPG::DefinitionRef<RPG::EnemyData>(" ")};
    RPG::DefinitionIssues riftIssues;
    CheckRiftDefinition(rift, riftIssues);
    EXPECT_EQ(Described(riftIssues), (std::vector<std::string>{
                                         "$.displayName: is blank",
                                         "$.requiredPlayerLevel: out of range (1 to 2147483647)",
                                         "$.musicVolume: out of range (0 to 1)",
                                         "$.enemies[1]: an entry needs an enemy",
                                     }));

    RiftCatalog catalog;
    // Repeats are found ignoring case, and the later entry is the one reported: index 2 repeats
    // index 0.
    catalog.rifts = {RPG::DefinitionRef<RiftDefinition>("limiar"), RPG::DefinitionRef<RiftDefinition>(""),
                     RPG::DefinitionRef<RiftDefinition>("LIMIAR")};
    RPG::DefinitionIssues catalogIssues;
    CheckRiftCatalog(catalog, catalogIssues);
    EXPECT_EQ(Described(catalogIssues), (std::vector<std::string>{
                                            "$.rifts[1]: an entry needs a rift",
                                            "$.rifts[2]: the rift is already listed",
                                        }));
}

}  // namespace
}  // namespace Velmo::Rifts
