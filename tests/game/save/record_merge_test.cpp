/*
 * Checks how a save's lists are normalised: entries whose ids match after trimming and ignoring
 * case collapse into one, negative numbers are raised to 0, and lists come out sorted or in
 * first-seen order depending on their kind. Most tests fill a PlayerSaveData with raw entries,
 * call EnsureDefaults, which rewrites the document in place, and compare the lists afterwards. The
 * others call the static list helpers or a record's constructor or Clone directly, so that a rule
 * can be checked without a whole document. Each test builds its own data, so they can run in any
 * order.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/save/player_save_data.h"

namespace Velmo::Save {
namespace {

using Levels = std::vector<std::int32_t>;

TEST(SeasonMerge, SeasonsEqualIgnoringCaseAndBlanksBecomeOneWithEverythingClaimed) {
    PlayerSaveData save;
    // The first and third ids are equal once trimmed and lowercased, with another season between
    // them, so the merge has to find duplicates that are not neighbours.
    save.battlePassSeasons = {
        {.seasonId = "Season_001",
         .totalXp = 10,
         .basicClaimedLevels = {3, 1},
         .advancedClaimedLevels = {2},
         .basicRepeatClaims = 1,
         .advancedRepeatClaims = 4},
        {.seasonId = "spring", .totalXp = 1},
        {.seasonId = " season_001",
         .totalXp = 25,
         .advancedUnlocked = true,
         .basicClaimedLevels = {2, 3, -1},
         .advancedClaimedLevels = {5},
         .basicRepeatClaims = 3,
         .advancedRepeatClaims = -2},
    };
    save.EnsureDefaults();

    ASSERT_EQ(save.battlePassSeasons.size(), 2u);
    const BattlePassSeasonSaveData& merged = save.battlePassSeasons[0];
    EXPECT_EQ(merged.seasonId, "season_001");
    // Totals take the larger value, 25 out of 10 and 25; adding them would give 35.
    EXPECT_EQ(merged.totalXp, 25);
    EXPECT_TRUE(merged.advancedUnlocked);
    // The union of {3, 1} and {2, 3, -1}: -1 is dropped, 3 is kept once and the rest is sorted.
    EXPECT_EQ(merged.basicClaimedLevels, (Levels{1, 2, 3}));
    EXPECT_EQ(merged.advancedClaimedLevels, (Levels{2, 5}));
    EXPECT_EQ(merged.basicRepeatClaims, 3);
    // Each counter takes its own maximum, so this 4 comes from the first entry while the 3 above
    // comes from the last.
    EXPECT_EQ(merged.advancedRepeatClaims, 4);
    EXPECT_EQ(save.battlePassSeasons[1].seasonId, "spring");
}

TEST(SeasonMerge, ABlankSeasonIsTheFirstSeason) {
    PlayerSaveData save;
    // A blank season id falls back to season_001 and so collides with the second entry, whose
    // smaller total loses. Blank mission and hero ids instead drop their entry.
    save.battlePassSeasons = {{.seasonId = "  ", .totalXp = 5}, {.seasonId = "SEASON_001", .totalXp = 2}};
    save.EnsureDefaults();
    ASSERT_EQ(save.battlePassSeasons.size(), 1u);
    EXPECT_EQ(save.battlePassSeasons[0].seasonId, "season_001");
    EXPECT_EQ(save.battlePassSeasons[0].totalXp, 5);
}

TEST(SeasonLevels, NormalisedListsHoldEachPositiveLevelOnceAscending) {
    EXPECT_EQ(BattlePassSeasonSaveData::NormalizeLevelList({3, 0, -2, 3, 1}), (Levels{1, 3}));
    EXPECT_EQ(BattlePassSeasonSaveData::NormalizeLevelList({}), Levels{});

    Levels target = {5, 2};
    // Works on the target in place: 2 is already there, -1 and 0 are refused, 7 goes in once, and
    // the whole list is then sorted.
    PlayerSaveData::MergeLevels(target, {2, -1, 0, 7, 7});
    EXPECT_EQ(target, (Levels{2, 5, 7}));
    // Only what is added is checked; the target's own entries stay.
    Levels unclean = {4, 0};
    // Adding 1 also sorts the old entries, which is why the 0 moves to the front. A list that may
    // hold such values needs NormalizeLevelList to lose them.
    PlayerSaveData::MergeLevels(unclean, {1});
    EXPECT_EQ(unclean, (Levels{0, 1, 4}));
}

TEST(SeasonClone, NormalisesTheSourceFirst) {
    BattlePassSeasonSaveData source{.seasonId = " Winter ", .totalXp = -4, .basicClaimedLevels = {2, 2, 0}};
    // Clone writes to the object it is called on before copying it, so the source cannot be const
    // and its old values are gone afterwards.
    const BattlePassSeasonSaveData clone = source.Clone();
    EXPECT_EQ(source.seasonId, "winter");
    EXPECT_EQ(source.totalXp, 0);
    EXPECT_EQ(clone, source);
    EXPECT_EQ(clone.basicClaimedLevels, Levels{2});
}

TEST(MissionMerge, DuplicatesKeepTheMostProgressAndAnyClaim) {
    std::vector<MissionProgressSaveData> entries = {
        {.missionId = "m1", .progress = 4, .claimed = true},
        {.missionId = " ", .progress = 9},
        {.missionId = "M1", .progress = 7, .periodKey = "2026-12-29"},
        {.missionId = "m1", .progress = 1, .periodKey = "2026-12-28"},
    };
    const std::vector<MissionProgressSaveData> merged = PlayerSaveData::NormalizeMissionProgress(entries);
    ASSERT_EQ(merged.size(), 1u);
    // Progress is the largest of 4, 7 and 1, and the claim comes from the first entry. No entry
    // sets completed: it follows from claimed. The period key is the one on the entry with
    // progress 7, and the blank id has vanished.
    EXPECT_EQ(merged[0], (MissionProgressSaveData{.missionId = "m1",
                                                  .progress = 7,
                                                  .completed = true,
                                                  .claimed = true,
                                                  .periodKey = "2026-12-29"}));
}

TEST(MissionMerge, SortsByUtf16CodeUnits) {
    // UTF-8 byte order would put U+FFFD before the supplementary letter; UTF-16 puts its surrogates first.
    const std::vector<MissionProgressSaveData> merged =
        PlayerSaveData::NormalizeMissionProgress({{.missionId = "\xEF\xBF\xBD"},
                                                  {.missionId = "\xF0\x9D\x92\x9C"},
                                                  {.missionId = "Z"},
                                                  {.missionId = "a"}});
    ASSERT_EQ(merged.size(), 4u);
    EXPECT_EQ(merged[0].missionId, "a");
    // Ids are lowercased before they are sorted. By its raw code the capital Z would come ahead of
    // a.
    EXPECT_EQ(merged[1].missionId, "z");
    // High surrogates lie in D800 to DBFF, below FFFD, so the supplementary letter comes first; by
    // UTF-8 lead bytes, F0 would follow EF.
    EXPECT_EQ(merged[2].missionId, "\xF0\x9D\x92\x9C");
    EXPECT_EQ(merged[3].missionId, "\xEF\xBF\xBD");
}

TEST(MissionMerge, ADocumentsListsComeOutAsTheMergeMakesThem) {
    // Lists already merged are left as they are; these only look so, and must still be merged.
    using Entries = std::vector<MissionProgressSaveData>;
    // Among the traps are a negative progress, a claim without completion, ids equal only after
    // lowercasing or trimming, exact duplicates, reversed order and a blank id that sorts first
    // but must go. The empty list has to stay empty.
    const Entries cases[] = {
        {{.missionId = "a", .progress = -3, .claimed = true}, {.missionId = "b", .progress = 2}},
        {{.missionId = "a", .progress = 1}, {.missionId = "b"}, {.missionId = "B", .progress = 5}},
        {{.missionId = "a", .progress = 4}, {.missionId = "a", .progress = 2, .claimed = true}},
        {{.missionId = "b"}, {.missionId = "a"}},
        {{.missionId = "a"}, {.missionId = "b "}, {.missionId = " b", .progress = 3}},
        {{.missionId = "s", .progress = 1}, {.missionId = "Å¿", .progress = 8}},  // U+017F: S ignoring case
        {{.missionId = ""}, {.missionId = "a"}},
        {},
    };
    for (const Entries& entries : cases) {
        PlayerSaveData save;
        save.weeklyMissionProgress = entries;
        save.EnsureDefaults();
        // The expected list comes from the helper itself, so this proves only that EnsureDefaults
        // agrees with it; the rules are pinned by the tests above. The empty() check in the
        // message keeps front() from being called on the empty case.
        EXPECT_EQ(save.weeklyMissionProgress, PlayerSaveData::NormalizeMissionProgress(entries))
            << entries.size() << " entries, first " << (entries.empty() ? "" : entries.front().missionId);
    }
}

TEST(SeasonMerge, SeasonsThatOnlyLookMergedAreMergedAndSorted) {
    PlayerSaveData save;
    save.battlePassSeasons = {{.seasonId = "season_002", .basicClaimedLevels = {3, 1}},
                              {.seasonId = "season_001", .totalXp = -5},
                              {.seasonId = "season_002", .totalXp = 7}};
    save.characterSkillUpgrades = {CharacterSkillUpgradeSaveData("archer", -2, 1)};
    // Set after construction because the constructor already raises a negative bonus to 0, which
    // would leave EnsureDefaults nothing to do.
    save.characterSkillUpgrades[0].dodgeBonus = -2;
    save.EnsureDefaults();
    ASSERT_EQ(save.battlePassSeasons.size(), 2u);
    EXPECT_EQ(save.battlePassSeasons[0].seasonId, "season_001");
    EXPECT_EQ(save.battlePassSeasons[0].totalXp, 0);
    // The two season_002 entries were first and last; merged, they sort behind season_001 and
    // combine the levels of one with the total of the other.
    EXPECT_EQ(save.battlePassSeasons[1].totalXp, 7);
    EXPECT_EQ(save.battlePassSeasons[1].basicClaimedLevels, (Levels{1, 3}));
    // A single, sorted hero still has its bonuses raised to 0.
    EXPECT_EQ(save.characterSkillUpgrades[0].dodgeBonus, 0);
}

TEST(MissionClone, NormalisesTheSourceFirst) {
    MissionProgressSaveData source{.missionId = " Kill_10 ", .progress = -1, .claimed = true};
    const MissionProgressSaveData clone = source.Clone();
    EXPECT_EQ(source, (MissionProgressSaveData{
                          .missionId = "kill_10", .progress = 0, .completed = true, .claimed = true}));
    EXPECT_EQ(clone, source);
}

TEST(HeroUpgradeMerge, EachBonusTakesTheLargestAndHeroesSort) {
    PlayerSaveData save;
    // Bonuses are compared one by one, so rogue ends with 3 and 6, a pair neither entry had. The
    // blank hero is dropped, and its 9s reach nobody.
    save.characterSkillUpgrades = {
        CharacterSkillUpgradeSaveData("Rogue", 1, 6), CharacterSkillUpgradeSaveData(" rogue ", 3, 2),
        CharacterSkillUpgradeSaveData(" ", 9, 9), CharacterSkillUpgradeSaveData("archer", 0, 1)};
    save.EnsureDefaults();
    EXPECT_EQ(save.characterSkillUpgrades,
              (std::vector<CharacterSkillUpgradeSaveData>{CharacterSkillUpgradeSaveData("archer", 0, 1),
                                                          CharacterSkillUpgradeSaveData("rogue", 3, 6)}));
}

TEST(TranscendenceMerge, KeepsTheHighestLevelInFirstSeenOrder) {
    PlayerSaveData save;
    save.transcendenceSkills = {{"Dodge", 3}, {"dodge", 5}, {"x", -4}, {" ", 9}, {"DODGE ", 4}};
    save.EnsureDefaults();
    // Three spellings of dodge give the largest of 3, 5 and 4, and the negative level of x is
    // raised to 0 rather than removed.
    EXPECT_EQ(save.transcendenceSkills, (std::vector<TranscendenceSkillLevelSave>{{"dodge", 5}, {"x", 0}}));
}

TEST(HeroList, OwnedHeroesAreDistinctAndIncludeTheSelectedOnes) {
    PlayerSaveData save;
    save.ownedCharacterIds = {" Mage", "mage", ""};
    save.classId = "Knight";
    save.activeCharacterId = " ";
    save.EnsureDefaults();
    // The blank active hero takes the class id, and since knight was not owned it is appended.
    // This list is not sorted: mage stays ahead of knight.
    EXPECT_EQ(save.ownedCharacterIds, (std::vector<std::string>{"mage", "knight"}));
    EXPECT_EQ(save.activeCharacterId, "knight");
    EXPECT_EQ(save.classId, "knight");
    EXPECT_TRUE(save.characterCreated);
}

TEST(SlotHistoryTrim, KeepsTheFirstTwelveNonBlankLinesTrimmed) {
    PlayerSaveData save;
    // Of the 20 lines, 7 are blank and 13 are not, so only "Linha 19" falls past the limit. If
    // blanks counted towards the twelve, the list would end at "Linha 11".
    for (int i = 0; i < 20; ++i)
        save.slotHistory.push_back(i % 3 == 0 ? "  " : " Linha " + std::to_string(i) + " ");
    save.EnsureDefaults();
    std::vector<std::string> expected;
    for (int i = 0; i < 20 && expected.size() < 12; ++i) {
        if (i % 3 != 0) expected.push_back("Linha " + std::to_string(i));
    }
    EXPECT_EQ(save.slotHistory, expected);
}

TEST(RecordConstructors, RaiseCountsToZero) {
    EXPECT_EQ(InventoryItemSaveData("potion", -3).quantity, 0);
    EXPECT_EQ(InventoryItemSaveData("potion", 4).quantity, 4);
    EXPECT_EQ(CharacterSkillUpgradeSaveData("mage", -1, 4), CharacterSkillUpgradeSaveData("mage", 0, 4));

    CharacterSkillUpgradeSaveData edited("mage", 2, 2);
    // Only the constructor guards its arguments. A field assigned later keeps its negative value
    // until the record is normalised, here by Clone.
    edited.counterAttackBonus = -5;
    EXPECT_EQ(edited.Clone(), CharacterSkillUpgradeSaveData("mage", 2, 0));
}

}  // namespace
}  // namespace Velmo::Save
