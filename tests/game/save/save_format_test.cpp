/*
 * Pins the JSON form of a save: key order, constructor defaults, exact 64-bit numbers, and what
 * the reader tolerates or refuses. Tests build a PlayerSaveData, write it with WriteSaveJson, then
 * either inspect the text through TopLevelKeys and MemberJson or read it back with ReadSaveJson
 * and compare documents. Writing and reading leave values as they are; normalisation happens only
 * where a test calls EnsureDefaults. Changing a key, its position or a default therefore shows up
 * here as a failed comparison.
 */
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/save/player_save_data.h"
#include "game/save/save_json.h"
#include "json_probe.h"
#include "save_keys.h"
#include "save_printer.h"

namespace Velmo::Save {
namespace {

using Testing::MemberJson;
using Testing::TopLevelKeys;

// Reports the reader's error and hands back a default document, so that the calling test goes on
// to its own comparisons. It uses EXPECT because gtest's ASSERT macros can only be used in
// functions that return void. Value is taken only when the read succeeded.
PlayerSaveData ReadOrFail(const std::string& json) {
    Engine::Result<PlayerSaveData> read = ReadSaveJson(json);
    EXPECT_TRUE(read.Ok()) << read.Error();
    return read.Ok() ? std::move(read).Value() : PlayerSaveData{};
}

TEST(SaveFormat, WritesEveryKeyOnceInTheDeclaredOrder) {
    // Copied into a vector so that it has the same type as the result of TopLevelKeys and a
    // mismatch prints both lists.
    const std::vector<std::string> expected(Testing::kSaveKeys.begin(), Testing::kSaveKeys.end());
    PlayerSaveData normalised;
    normalised.EnsureDefaults();
    // An untouched and a normalised document must give the same keys, so no key may be left out
    // because its value is empty or still the default.
    EXPECT_EQ(TopLevelKeys(WriteSaveJson(PlayerSaveData{})), expected);
    EXPECT_EQ(TopLevelKeys(WriteSaveJson(normalised)), expected);
    // rfind with position 0 can only match at the very start, which makes this a test for a
    // prefix.
    EXPECT_EQ(WriteSaveJson(normalised).rfind(R"({"velmoBuildSchemaVersion":)", 0), 0u);
}

TEST(SaveFormat, NestedRecordsKeepTheirOwnKeyOrder) {
    PlayerSaveData save;
    save.inventory = {InventoryItemSaveData("potion", 3)};
    save.equippedItems = {EquippedItemSaveData("Ring1", "ruby_ring")};
    save.characterSkillUpgrades = {CharacterSkillUpgradeSaveData("mage", 2, 1)};
    save.battlePassSeasons = {{.seasonId = "s2", .totalXp = 40, .basicClaimedLevels = {1, 2}}};
    save.storyMissionProgress = {{.missionId = "m1", .progress = 4, .claimed = true, .periodKey = "d"}};
    save.transcendenceSkills = {{"dodge", 3}};
    // Written without EnsureDefaults, so values appear just as set: "Ring1" keeps its capital, and
    // the claimed mission below still says it is not completed.
    const std::string json = WriteSaveJson(save);

    EXPECT_EQ(MemberJson(json, "inventory"), R"([{"itemId":"potion","quantity":3}])");
    EXPECT_EQ(MemberJson(json, "equippedItems"), R"([{"slot":"Ring1","itemId":"ruby_ring"}])");
    EXPECT_EQ(MemberJson(json, "characterSkillUpgrades"),
              R"([{"characterId":"mage","dodgeBonus":2,"counterAttackBonus":1}])");
    // The season sets three fields, yet all seven are written, the rest as false, empty lists and
    // zeros.
    EXPECT_EQ(MemberJson(json, "battlePassSeasons"),
              R"([{"seasonId":"s2","totalXp":40,"advancedUnlocked":false,"basicClaimedLevels":[1,2],)"
              R"("advancedClaimedLevels":[],"basicRepeatClaims":0,"advancedRepeatClaims":0}])");
    EXPECT_EQ(MemberJson(json, "storyMissionProgress"),
              R"([{"missionId":"m1","progress":4,"completed":false,"claimed":true,"periodKey":"d"}])");
    EXPECT_EQ(MemberJson(json, "transcendenceSkills"), R"([{"id":"dodge","level":3}])");
    // Only the names and order of the run's keys are compared here, so a default run is enough.
    EXPECT_EQ(TopLevelKeys(*MemberJson(json, "lastRiftRun")),
              (std::vector<std::string>{"hasData",
                                        "active",
                                        "completed",
                                        "victory",
                                        "died",
                                        "abandoned",
                                        "powerLevel",
                                        "runLevel",
                                        "runExperience",
                                        "runExperienceEarned",
                                        "playerCurrentHealth",
                                        "playerMaxHealth",
                                        "playerShield",
                                        "enemiesRemaining",
                                        "enemiesTotal",
                                        "goldEarned",
                                        "permanentXpEarned",
                                        "battlePointsEarned",
                                        "battlePassXpEarned",
                                        "enemiesDefeated",
                                        "itemsFound",
                                        "potionsUsed",
                                        "potionsEarned",
                                        "naturalOnes",
                                        "naturalTwenties",
                                        "damageDealt",
                                        "damageTaken",
                                        "dodgeAttempts",
                                        "successfulDodges",
                                        "counterAttackAttempts",
                                        "successfulCounterAttacks",
                                        "bossesDefeated",
                                        "barrierLayersBroken"}));
}

TEST(SaveFormat, ConstructorGivesTheDocumentDefaults) {
    // Taken straight from the constructor. Normalising first would hide these values, since it
    // fills the settings block and moves v20SettingsVersion from 0 to 1.
    const std::string json = WriteSaveJson(PlayerSaveData{});
    for (const char* key :
         {"playerLevel", "riftSpeedMultiplier", "d20Count", "missionLevel", "v26SelectedTorment"})
        EXPECT_EQ(MemberJson(json, key), "1") << key;
    EXPECT_EQ(MemberJson(json, "baseMaxHealth"), "100");
    EXPECT_EQ(MemberJson(json, "dodgeAttribute"), "40");
    EXPECT_EQ(MemberJson(json, "counterAttackAttribute"), "40");
    // The settings block is left for the first normalisation to fill.
    EXPECT_EQ(MemberJson(json, "v20SettingsVersion"), "0");
    EXPECT_EQ(MemberJson(json, "v20AutoStopPowerLevel"), "0");
    EXPECT_EQ(MemberJson(json, "v20AutoContinueFloors"), "false");
    // A floating-point zero keeps its decimal point in the text, while integers are written
    // without one.
    EXPECT_EQ(MemberJson(json, "v20SfxVolume"), "0.0");
    // The constructor leaves the schema version at 0; SaveSystem stamps the current one when it
    // saves.
    EXPECT_EQ(MemberJson(json, "velmoBuildSchemaVersion"), "0");

    // A run starts at level 1 as well, so a reader that falls back to a default run gives 1 here
    // and not 0.
    const RiftRunSummarySaveData run;
    EXPECT_EQ(run.powerLevel, 1);
    EXPECT_EQ(run.runLevel, 1);
    EXPECT_EQ(BattlePassSeasonSaveData{}.seasonId, "season_001");
}

TEST(SaveFormat, SixtyFourBitCountsSurviveARoundTripExactly) {
    // 2^31 is one more than 32 bits can hold. 2^53 + 1 is the first whole number a double cannot
    // represent and would come back one lower. The negative value and the type's maximum cover the
    // sign and the upper end.
    for (const std::int64_t value : {std::int64_t{1} << 31, (std::int64_t{1} << 53) + 1,
                                     std::int64_t{-1} << 40, std::numeric_limits<std::int64_t>::max()}) {
        // The totals are set through a list of pointers, so one round trip per value covers them
        // all. A new 64-bit total has to be added to the list to be covered.
        PlayerSaveData save;
        for (std::int64_t* total :
             {&save.totalDamageDealt, &save.totalDamageTaken, &save.goldEarned, &save.totalRunXpEarned,
              &save.totalPermanentXpEarnedInRifts, &save.totalBattlePointsEarned,
              &save.totalBattlePointsSpent, &save.totalBattlePassXpEarned, &save.goldSpentOnSlotTickets,
              &save.totalMissionExperienceEarned, &save.lastRiftRun.damageDealt,
              &save.lastRiftRun.damageTaken})
            *total = value;
        save.battlePassSeasons = {{.totalXp = value}};

        const std::string json = WriteSaveJson(save);
        // Comparing the digits in the text catches a rounding writer by itself, even if the reader
        // made the same error in reverse.
        EXPECT_EQ(MemberJson(json, "totalDamageDealt"), std::to_string(value));
        // The negative season total also survives, although EnsureDefaults would raise it to 0,
        // which shows that neither direction normalises.
        EXPECT_EQ(ReadOrFail(json), save) << value;
    }
}

TEST(SaveFormat, NormalisingKeepsLargeTotals) {
    PlayerSaveData save;
    save.goldEarned = std::numeric_limits<std::int64_t>::max();
    // Cut to 32 bits, this would turn into a negative number, and the 2^40 below would turn into
    // 0, so a narrowing step in normalisation cannot pass unnoticed.
    save.totalMissionExperienceEarned = (std::int64_t{1} << 31) + 7;
    save.battlePassSeasons = {{.seasonId = "s", .totalXp = std::int64_t{1} << 40}};
    save.EnsureDefaults();
    const PlayerSaveData read = ReadOrFail(WriteSaveJson(save));
    EXPECT_EQ(read.goldEarned, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(read.totalMissionExperienceEarned, (std::int64_t{1} << 31) + 7);
    // at() throws if the season was lost, which gtest reports as a failure, where an index would
    // read out of bounds.
    EXPECT_EQ(read.battlePassSeasons.at(0).totalXp, std::int64_t{1} << 40);
}

TEST(SaveFormat, AbsentNullAndUnknownKeysKeepTheDefaults) {
    EXPECT_EQ(ReadOrFail("{}"), PlayerSaveData{});

    PlayerSaveData expected;
    expected.gold = 5;
    // The unknown key holds an object with a list inside, so the reader has to skip a whole nested
    // value and not just a number.
    EXPECT_EQ(ReadOrFail(R"({"gold":5,"someNewerField":{"x":[1,2]}})"), expected);

    // Null stands for a missing value in documents of older writers: texts, lists and the run read empty.
    const PlayerSaveData read = ReadOrFail(
        R"({"playerName":null,"inventory":null,"lastRiftRun":null,"ownedCharacterIds":["a",null,"b"],)"
        R"("storyMissionProgress":[null,{"missionId":"m"}]})");
    EXPECT_EQ(read.playerName, "");
    EXPECT_TRUE(read.inventory.empty());
    EXPECT_EQ(read.lastRiftRun, RiftRunSummarySaveData{});
    // A null element is left out and not read as a blank entry, so "b" moves up to second place.
    EXPECT_EQ(read.ownedCharacterIds, (std::vector<std::string>{"a", "b"}));
    ASSERT_EQ(read.storyMissionProgress.size(), 1u);
}

TEST(SaveFormat, RefusesValuesBeyondAFieldsWidth) {
    // One more than the largest 32-bit value, 2147483647. The whole read is refused; the number is
    // neither wrapped nor clamped.
    const Engine::Result<PlayerSaveData> tooMuchGold = ReadSaveJson(R"({"gold":2147483648})");
    ASSERT_FALSE(tooMuchGold.Ok());
    // Looks only for the path to the field, so the rest of the message may be reworded.
    EXPECT_NE(tooMuchGold.Error().find("$.gold"), std::string::npos);
    // The same step for a 64-bit field: its largest value is 9223372036854775807, which the round
    // trip above accepts.
    EXPECT_FALSE(ReadSaveJson(R"({"goldEarned":9223372036854775808})").Ok());
    // Well-formed JSON, but a list where the document's object is expected; the next text breaks
    // off before its value.
    EXPECT_FALSE(ReadSaveJson("[1,2]").Ok());
    EXPECT_FALSE(ReadSaveJson(R"({"gold":)").Ok());
}

}  // namespace
}  // namespace Velmo::Save
