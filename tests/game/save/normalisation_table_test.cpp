/*
 * Pins down what normalisation does to single fields, as a table of JSON input and expected JSON
 * output. Each row goes through the whole path: ReadSaveJson, EnsureDefaults, WriteSaveJson, and
 * then MemberJson to pick out the one member. Most rows are written by hand, and loops add the
 * groups of fields that share a rule. The tests after the table cover what fixed JSON rows cannot
 * express: generated ids, NaN and infinity, and the transcendence step called by itself.
 */
#include <cstddef>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/save/player_save_data.h"
#include "game/save/save_json.h"
#include "json_probe.h"
#include "save_keys.h"

namespace Velmo::Save {
namespace {

// One row of what normalisation does to one field: a document as JSON, and the field's value after
// EnsureDefaults as the writer puts it.
struct Row {
    // The member looked up in the output. It need not be in the input: the characterCreated rows
    // set only a hero id and expect true.
    std::string key;
    // A whole document, mostly with just the members the rule needs. With "{}" the row shows what
    // a field gets when the document does not have it.
    std::string input;
    // Compared as text, so it has to follow the writer exactly: strings keep their quotes, floats
    // are written as 1.0 or 0.0, and object members stand in the writer's order.
    std::string expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Row's namespace.
// Failures then show the document instead of the object's bytes.
void PrintTo(const Row& row, std::ostream* out) { *out << row.input; }

// Pastes both parts in unescaped, so the value must already be valid JSON: gold and -1 give
// {"gold":-1}, while a string has to bring its own quotes.
std::string Json(const std::string& key, const std::string& value) {
    return "{\"" + key + "\":" + value + "}";
}

// Some fields depend on others, and their rows carry both. A total of 2 transcendence points
// earned beside 5 in hand is raised to 5, while a total of 9 stays. An active hero id of Mage
// overrides the class knight, but a blank one is filled from the class instead. The rift speed is
// not clamped to the nearest step: 3 and 2048 both fall back to 1.
std::vector<Row> Rows() {
    // The settings rows turn on v20SettingsVersion. When it is absent, zero or negative, the block
    // is replaced by defaults, so a preset of 0 becomes 2; only the best records survive, such as
    // 900. A row that tests clamping therefore sets version 1 first, and then a preset of 7
    // becomes 3. Leaving the version out of such a row would test the default instead. Adjacent
    // raw strings without a comma between them form one value.
    std::vector<Row> rows = {
        // Left as read.
        {"velmoBuildSchemaVersion", R"({"velmoBuildSchemaVersion":3})", "3"},
        {"accountCreated", R"({"accountCreated":true})", "true"},
        {"totalPlayTimeSeconds", R"({"totalPlayTimeSeconds":-5.5})", "-5.5"},
        {"autoDodgeEnabled", R"({"autoDodgeEnabled":true})", "true"},
        {"autoBattleEnabled", R"({"autoBattleEnabled":true})", "true"},
        {"metaProgressionV16Migrated", R"({"metaProgressionV16Migrated":true})", "true"},
        {"d20SacrificeUnlocked", R"({"d20SacrificeUnlocked":true})", "true"},
        {"accountId", R"({"accountId":"Some-Server-Id"})", R"("Some-Server-Id")"},
        {"inventory", R"({"inventory":[{"itemId":" Sword ","quantity":-3}]})",
         R"([{"itemId":" Sword ","quantity":-3}])"},
        {"equippedItems", R"({"equippedItems":[{"slot":"ring1","itemId":"X"},{"slot":"","itemId":""}]})",
         R"([{"slot":"ring1","itemId":"X"},{"slot":"","itemId":""}])"},
        {"lastRiftRun", R"({"lastRiftRun":{"powerLevel":-5,"goldEarned":-1}})",
         R"({"hasData":false,"active":false,"completed":false,"victory":false,"died":false,"abandoned":false,)"
         R"("powerLevel":-5,"runLevel":1,"runExperience":0,"runExperienceEarned":0,"playerCurrentHealth":0,)"
         R"("playerMaxHealth":0,"playerShield":0,"enemiesRemaining":0,"enemiesTotal":0,"goldEarned":-1,)"
         R"("permanentXpEarned":0,"battlePointsEarned":0,"battlePassXpEarned":0,"enemiesDefeated":0,)"
         R"("itemsFound":0,"potionsUsed":0,"potionsEarned":0,"naturalOnes":0,"naturalTwenties":0,)"
         R"("damageDealt":0,"damageTaken":0,"dodgeAttempts":0,"successfulDodges":0,"counterAttackAttempts":0,)"
         R"("successfulCounterAttacks":0,"bossesDefeated":0,"barrierLayersBroken":0})"},

        // Missing texts read as empty.
        {"playerName", R"({"playerName":null})", R"("")"},
        {"className", R"({"className":null})", R"("")"},
        {"originBuilding", R"({"originBuilding":null})", R"("")"},
        {"dailyMissionPeriodKey", R"({"dailyMissionPeriodKey":null})", R"("")"},
        {"weeklyMissionPeriodKey", R"({"weeklyMissionPeriodKey":" 2026-W52 "})", R"(" 2026-W52 ")"},
        {"monthlyMissionPeriodKey", R"({"monthlyMissionPeriodKey":null})", R"("")"},

        // Account and core values.
        {"playerLevel", R"({"playerLevel":0})", "1"},
        {"playerLevel", R"({"playerLevel":-7})", "1"},
        {"playerLevel", R"({"playerLevel":12})", "12"},
        {"playerExperience", R"({"playerExperience":-1})", "0"},
        {"gold", R"({"gold":-2147483648})", "0"},
        {"gold", R"({"gold":2147483647})", "2147483647"},
        {"baseMaxHealth", R"({"baseMaxHealth":99})", "100"},
        {"baseMaxHealth", R"({"baseMaxHealth":250})", "250"},
        {"dodgeAttribute", R"({"dodgeAttribute":0})", "1"},
        {"dodgeAttribute", R"({"dodgeAttribute":101})", "100"},
        {"dodgeAttribute", R"({"dodgeAttribute":55})", "55"},
        {"counterAttackAttribute", R"({"counterAttackAttribute":-3})", "1"},
        {"counterAttackAttribute", R"({"counterAttackAttribute":500})", "100"},
        {"riftSpeedMultiplier", R"({"riftSpeedMultiplier":3})", "1"},
        {"riftSpeedMultiplier", R"({"riftSpeedMultiplier":1024})", "1024"},
        {"riftSpeedMultiplier", R"({"riftSpeedMultiplier":2048})", "1"},
        {"riftSpeedMultiplier", R"({"riftSpeedMultiplier":16})", "16"},
        {"riftSpeedMultiplier", R"({"riftSpeedMultiplier":0})", "1"},
        {"riftSpeedMultiplier", R"({"riftSpeedMultiplier":-4})", "1"},

        // Heroes.
        {"characterCreated", R"({"activeCharacterId":"Mage"})", "true"},
        {"characterCreated", R"({"classId":" Knight"})", "true"},
        {"characterCreated", R"({"characterCreated":true})", "true"},
        {"characterCreated", R"({"activeCharacterId":"  "})", "false"},
        {"classId", R"({"classId":"  Knight "})", R"("knight")"},
        {"classId", R"({"classId":"knight","activeCharacterId":"Mage"})", R"("mage")"},
        {"activeCharacterId", R"({"activeCharacterId":" Rogue "})", R"("rogue")"},
        {"activeCharacterId", R"({"classId":"Knight","activeCharacterId":" "})", R"("knight")"},
        {"ownedCharacterIds", R"({"ownedCharacterIds":[" Mage","mage",""],"classId":"Knight"})",
         R"(["mage","knight"])"},
        {"ownedCharacterIds", R"({"ownedCharacterIds":["b"],"classId":"A","activeCharacterId":"C"})",
         R"(["b","a","c"])"},

        // Lists merged and sorted (the merges themselves have their own tests).
        {"slotHistory", R"({"slotHistory":[" a ","","  ","b"]})", R"(["a","b"])"},
        {"battlePassSeasons", R"({"battlePassSeasons":[{"seasonId":"B"},{"seasonId":"a"}]})",
         R"([{"seasonId":"a","totalXp":0,"advancedUnlocked":false,"basicClaimedLevels":[],)"
         R"("advancedClaimedLevels":[],"basicRepeatClaims":0,"advancedRepeatClaims":0},)"
         R"({"seasonId":"b","totalXp":0,"advancedUnlocked":false,"basicClaimedLevels":[],)"
         R"("advancedClaimedLevels":[],"basicRepeatClaims":0,"advancedRepeatClaims":0}])"},
        {"characterSkillUpgrades",
         R"({"characterSkillUpgrades":[{"characterId":"Rogue","dodgeBonus":1},)"
         R"({"characterId":" rogue","dodgeBonus":3,"counterAttackBonus":-2},{"characterId":"Archer"},)"
         R"({"characterId":" ","dodgeBonus":9}]})",
         R"([{"characterId":"archer","dodgeBonus":0,"counterAttackBonus":0},)"
         R"({"characterId":"rogue","dodgeBonus":3,"counterAttackBonus":0}])"},
        {"transcendenceSkills", R"({"transcendenceSkills":[{"id":"b","level":1},{"id":"A","level":2}]})",
         R"([{"id":"b","level":1},{"id":"a","level":2}])"},

        // Transcendence and jumps.
        {"transcendencePoints", R"({"transcendencePoints":-1})", "0"},
        {"totalTranscendencePointsEarned", R"({"transcendencePoints":5,"totalTranscendencePointsEarned":2})",
         "5"},
        {"totalTranscendencePointsEarned", R"({"transcendencePoints":5,"totalTranscendencePointsEarned":9})",
         "9"},
        {"totalTranscendencePointsEarned",
         R"({"transcendencePoints":-3,"totalTranscendencePointsEarned":-1})", "0"},
        {"jumpLostPermanentHealth", R"({"jumpLostPermanentHealth":-1})", "0"},
        {"jumpHealthPenaltyRemainder", R"({"jumpHealthPenaltyRemainder":1.5})", "0.9999"},
        {"jumpHealthPenaltyRemainder", R"({"jumpHealthPenaltyRemainder":-2})", "0.0"},
        {"jumpHealthPenaltyRemainder", R"({"jumpHealthPenaltyRemainder":0.25})", "0.25"},

        // Missions.
        {"missionLevel", R"({"missionLevel":0})", "1"},
        {"missionLevelExperience", R"({"missionLevelExperience":-1})", "0"},
        {"totalMissionExperienceEarned", R"({"totalMissionExperienceEarned":-1})", "0"},

        // The settings block: a document that never had one gets the defaults and version 1.
        {"v20SettingsVersion", "{}", "1"},
        {"v20SettingsVersion", R"({"v20SettingsVersion":-3})", "1"},
        {"v20SettingsVersion", R"({"v20SettingsVersion":4})", "4"},
        {"v20AutoStopAtPowerEnabled", R"({"v20AutoStopAtPowerEnabled":true})", "false"},
        {"v20AutoStopPowerLevel", "{}", "100"},
        {"v20AutoStopBeforeBoss", R"({"v20AutoStopBeforeBoss":true})", "false"},
        {"v20AutoStopAfterBoss", R"({"v20AutoStopAfterBoss":true})", "false"},
        {"v20AutoPotionThresholdPercent", "{}", "25"},
        {"v20AutoPotionReserve", R"({"v20AutoPotionReserve":3})", "0"},
        {"v20AutoStopLowHealthEnabled", R"({"v20AutoStopLowHealthEnabled":true})", "false"},
        {"v20AutoStopLowHealthPercent", "{}", "15"},
        {"v20AutoStopIfNoPotions", R"({"v20AutoStopIfNoPotions":true})", "false"},
        {"v20AutoContinueFloors", "{}", "true"},
        {"v20AutoStopOnNaturalTwenty", R"({"v20AutoStopOnNaturalTwenty":true})", "false"},
        {"v20AutoStopOnBossBarrierBreak", R"({"v20AutoStopOnBossBarrierBreak":true})", "false"},
        {"v20AutoStopOnNewDptRecord", R"({"v20AutoStopOnNewDptRecord":true})", "false"},
        {"v20VfxPreset", R"({"v20VfxPreset":0})", "2"},
        {"v20SfxVolume", "{}", "0.85"},
        {"v20BestDamagePerTurn", R"({"v20SettingsVersion":0,"v20BestDamagePerTurn":900})", "900"},
        {"v20BestVisualCombo", R"({"v20SettingsVersion":0,"v20BestVisualCombo":33})", "33"},
        // With a version the block is kept, and only clamped.
        {"v20AutoStopAtPowerEnabled", R"({"v20SettingsVersion":1,"v20AutoStopAtPowerEnabled":true})", "true"},
        {"v20AutoContinueFloors", R"({"v20SettingsVersion":1})", "false"},
        {"v20AutoStopPowerLevel", R"({"v20SettingsVersion":1,"v20AutoStopPowerLevel":0})", "1"},
        {"v20AutoStopPowerLevel", R"({"v20SettingsVersion":1,"v20AutoStopPowerLevel":450})", "450"},
        {"v20AutoPotionThresholdPercent", R"({"v20SettingsVersion":1,"v20AutoPotionThresholdPercent":0})",
         "1"},
        {"v20AutoPotionThresholdPercent", R"({"v20SettingsVersion":1,"v20AutoPotionThresholdPercent":100})",
         "99"},
        {"v20AutoPotionReserve", R"({"v20SettingsVersion":1,"v20AutoPotionReserve":-1})", "0"},
        {"v20AutoPotionReserve", R"({"v20SettingsVersion":1,"v20AutoPotionReserve":4})", "4"},
        {"v20AutoStopLowHealthPercent", R"({"v20SettingsVersion":1,"v20AutoStopLowHealthPercent":0})", "1"},
        {"v20AutoStopLowHealthPercent", R"({"v20SettingsVersion":1,"v20AutoStopLowHealthPercent":250})",
         "99"},
        {"v20VfxPreset", R"({"v20SettingsVersion":1,"v20VfxPreset":-1})", "0"},
        {"v20VfxPreset", R"({"v20SettingsVersion":1,"v20VfxPreset":7})", "3"},
        {"v20SfxVolume", R"({"v20SettingsVersion":1,"v20SfxVolume":1.5})", "1.0"},
        {"v20SfxVolume", R"({"v20SettingsVersion":1,"v20SfxVolume":-0.5})", "0.0"},
        {"v20SfxVolume", R"({"v20SettingsVersion":1,"v20SfxVolume":0.3})", "0.3"},
        {"v20BestDamagePerTurn", R"({"v20BestDamagePerTurn":-1})", "0"},
        {"v20BestVisualCombo", R"({"v20SettingsVersion":1,"v20BestVisualCombo":-1})", "0"},

        // Rift choice.
        {"v26SelectedRiftId", R"({"v26SelectedRiftId":"  Abyss_2 "})", R"("abyss_2")"},
        {"v26SelectedRiftId", R"({"v26SelectedRiftId":null})", R"("")"},
        {"v26SelectedTorment", "{}", "1"},
        {"v26SelectedTorment", R"({"v26SelectedTorment":0})", "1"},
        {"v26SelectedTorment", R"({"v26SelectedTorment":101})", "100"},
        {"v26SelectedTorment", R"({"v26SelectedTorment":37})", "37"},
    };

    // -1 is the nearest value below the range, and each of these fields has to bring it up to 0.
    for (const char* key :
         {"battlePoints", "slotTickets", "soulEssence", "skillFragments", "slotSpinsSinceSoulEssence",
          "d4Count", "d20Count", "guaranteedDamage", "purchasedD4Count", "missionsClaimed",
          "storyMissionsClaimed", "dailyMissionsClaimed", "weeklyMissionsClaimed", "monthlyMissionsClaimed"})
        rows.push_back({key, Json(key, "-1"), "0"});

    // Every lifetime counter, 32- or 64-bit, at its lowest and at a plain value.
    for (std::size_t i = 0; i < Testing::kCounterKeyCount; ++i) {
        // Relies on the counters lying side by side in kSaveKeys, from kFirstCounterKey on. A
        // counter placed outside that stretch would get no rows here.
        const std::string key(Testing::kSaveKeys[Testing::kFirstCounterKey + i]);
        // The lowest 32-bit value also fits a 64-bit field, so one text serves both widths.
        rows.push_back({key, Json(key, "-2147483648"), "0"});
        // Shows that a valid count is kept, which a step that simply reset every counter would
        // fail.
        rows.push_back({key, Json(key, "7"), "7"});
    }

    // One input covers several rules for all four lists. The id B is lowered to b and sorted
    // behind a, its progress of -2 becomes 0, and the claimed mission a is marked completed
    // although the input does not say so.
    for (const char* key :
         {"storyMissionProgress", "dailyMissionProgress", "weeklyMissionProgress", "monthlyMissionProgress"})
        rows.push_back(
            {key, Json(key, R"([{"missionId":"B","progress":-2},{"missionId":"a","claimed":true}])"),
             R"([{"missionId":"a","progress":0,"completed":true,"claimed":true,"periodKey":""},)"
             R"({"missionId":"b","progress":0,"completed":false,"claimed":false,"periodKey":""}])"});
    return rows;
}

class NormalisationTable : public testing::TestWithParam<Row> {};

// A field is judged by what gets written, not by the struct's member, so a mistake in the reader's
// or writer's handling of that field also fails its row.
TEST_P(NormalisationTable, GivesTheNormalisedValue) {
    const Row& row = GetParam();
    Engine::Result<PlayerSaveData> read = ReadSaveJson(row.input);
    ASSERT_TRUE(read.Ok()) << read.Error();
    read->EnsureDefaults();
    // MemberJson gives an optional, and an empty one never equals a string, so a member the writer
    // leaves out fails the row.
    EXPECT_EQ(Testing::MemberJson(WriteSaveJson(*read), row.key), row.expected) << row.input;
}

// ValuesIn copies the rows, so the temporary vector does not have to outlive this statement.
INSTANTIATE_TEST_SUITE_P(EveryField, NormalisationTable, testing::ValuesIn(Rows()),
                         [](const testing::TestParamInfo<Row>& row) {
                             // GoogleTest wants unique names made of letters, digits and
                             // underscores. Keys repeat, as gold does, so the row's index is added
                             // to tell them apart.
                             return row.param.key + "_" + std::to_string(row.index);
                         });

// The new id is 32 lower-case digits without dashes or braces.
TEST(Normalisation, FillsABlankAccountIdWithAGuidOfHexDigits) {
    // Spaces, tabs and line breaks alone count as blank, just like the empty text.
    for (const char* blank : {"", "   ", "\t\n"}) {
        PlayerSaveData save;
        save.accountId = blank;
        save.EnsureDefaults();
        // The length has to be checked too: the search for a wrong character finds nothing in an
        // empty text, so an id left empty would pass the next check.
        ASSERT_EQ(save.accountId.size(), 32u);
        EXPECT_EQ(save.accountId.find_first_not_of("0123456789abcdef"), std::string::npos) << save.accountId;
    }
    PlayerSaveData first;
    PlayerSaveData second;
    first.EnsureDefaults();
    second.EnsureDefaults();
    // Two documents must not end up with the same id, which a fixed fallback text would give them.
    EXPECT_NE(first.accountId, second.accountId);
}

// NaN compares false with everything, so a clamp built from plain comparisons can let it through.
// Here it has to come out as 0.
TEST(Normalisation, NanRemaindersAndVolumesBecomeZero) {
    PlayerSaveData save;
    save.jumpHealthPenaltyRemainder = std::numeric_limits<float>::quiet_NaN();
    // Without a version the volume would be replaced by its default of 0.85, and the NaN would
    // never reach the clamp.
    save.v20SettingsVersion = 1;
    save.v20SfxVolume = std::numeric_limits<float>::quiet_NaN();
    save.EnsureDefaults();
    EXPECT_EQ(save.jumpHealthPenaltyRemainder, 0.0f);
    EXPECT_EQ(save.v20SfxVolume, 0.0f);

    // Infinity does have an order, so unlike NaN it is clamped to the upper end. The document has
    // been normalised once already, and the second call has to catch the new value all the same.
    save.jumpHealthPenaltyRemainder = std::numeric_limits<float>::infinity();
    save.EnsureDefaults();
    EXPECT_EQ(save.jumpHealthPenaltyRemainder, 0.9999f);
}

// Calls the narrower step directly. The fields outside its block are given or left with values
// that EnsureDefaults would change, so any spill into them shows.
TEST(Normalisation, TranscendenceStepAloneTouchesOnlyItsBlock) {
    PlayerSaveData save;
    save.transcendencePoints = 5;
    save.totalTranscendencePointsEarned = 2;
    // Trimmed and lowered, both entries have the id dodge, so they merge into one at level 5.
    save.transcendenceSkills = {{" Dodge", 3}, {"dodge", 5}};
    // The full pass would turn this into 1; it has to come through untouched.
    save.playerLevel = -4;
    save.EnsureTranscendenceDefaults();
    EXPECT_EQ(save.totalTranscendencePointsEarned, 5);
    EXPECT_EQ(save.transcendenceSkills, (std::vector<TranscendenceSkillLevelSave>{{"dodge", 5}}));
    EXPECT_EQ(save.playerLevel, -4);
    // Still 0 and, below, still an empty account id: neither the settings nor the account step has
    // run.
    EXPECT_EQ(save.v20SettingsVersion, 0);
    EXPECT_EQ(save.accountId, "");
}

}  // namespace
}  // namespace Velmo::Save
