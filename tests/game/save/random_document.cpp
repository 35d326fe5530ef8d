/*
 * Generates save documents full of awkward values and judges whether a document is normalised. The
 * generator walks each record's field list and picks a value by the field's type, so it needs no
 * list of its own. NormalisationProblems states the expected rules independently of the code that
 * applies them and returns the broken ones as text. Most rules read the struct; the lifetime
 * counters are read from the written JSON.
 */
#include "random_document.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <set>
#include <string_view>
#include <type_traits>

#include "engine/core/text.h"
#include "game/save/save_json.h"
#include "json_probe.h"
#include "save_keys.h"

namespace Velmo::Save::Testing {
namespace {

template <typename T>
struct IsVector : std::false_type {};
// Lets Fill tell lists from the other field types at compile time.
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};

// Ids that collide ignoring case or blanks, texts that only look blank, and text that is not UTF-8.
constexpr std::array<std::string_view, 22> kTexts = {"",
                                                     " ",
                                                     "\t\n",
                                                     "\xC2\xA0",
                                                     "Mage",
                                                     " mage ",
                                                     "MAGE",
                                                     "knight",
                                                     "season_001",
                                                     "Season_001 ",
                                                     "x",
                                                     "\xC5\xBF",
                                                     "S",
                                                     "\xC3\x9F",
                                                     "\xC4\xB0",
                                                     "\xF0\x9D\x92\x9C",
                                                     "\xEF\xBF\xBD",
                                                     "\xFF\xFE",
                                                     "\xC3",
                                                     std::string_view("a\0b", 3),
                                                     "Linha do ca\xC3\xA7"
                                                     "a-n\xC3\xADqueis",
                                                     "\xE2\x80\x83trim\xE2\x80\x83"};

// Extreme mode draws only the four values at the ends of the type. Otherwise a quarter of the
// draws are such ends, a quarter come from the full range, and half are plain values.
template <typename Int>
Int RandomInt(std::mt19937_64& random, bool extreme) {
    using Limits = std::numeric_limits<Int>;
    constexpr std::array<Int, 4> limits = {Limits::min(), Limits::max(), Int(Limits::min() + 1),
                                           Int(Limits::max() - 1)};
    // Many sit on or beside a bound the checks use: 0 and 1, 99 to 101, and 1024 with 2048, which
    // is a power of two but too large for a rift speed.
    constexpr std::array<Int, 16> plain = {0, -1, 1, 2, 3, 5, 12, 15, 16, 25, 99, 100, 101, 1024, 2048, -100};
    if (extreme) return limits[random() % limits.size()];
    switch (random() % 4) {
        case 0:
            return limits[random() % limits.size()];
        case 1:
            return std::uniform_int_distribution<Int>(Limits::min(), Limits::max())(random);
        default:
            return plain[random() % plain.size()];
    }
}

// Outside extreme mode a third of the values are special ones such as NaN and the infinities, a
// third are plain, and a third lie within a million of zero.
float RandomFloat(std::mt19937_64& random, bool extreme) {
    using Limits = std::numeric_limits<float>;
    constexpr std::array<float, 7> limits = {Limits::quiet_NaN(),
                                             Limits::infinity(),
                                             -Limits::infinity(),
                                             Limits::max(),
                                             Limits::lowest(),
                                             Limits::denorm_min(),
                                             -0.0f};
    constexpr std::array<float, 7> plain = {0.0f, 0.25f, 0.85f, 0.9999f, 1.0f, 1.5f, -2.0f};
    if (extreme || random() % 3 == 0) return limits[random() % limits.size()];
    if (random() % 2 == 0) return plain[random() % plain.size()];
    return std::uniform_real_distribution<float>(-1e6f, 1e6f)(random);
}

// Extreme mode uses only the first four texts, so the order at the head of kTexts matters.
std::string RandomText(std::mt19937_64& random, bool extreme) {
    const std::string_view text = extreme ? kTexts[random() % 4] : kTexts[random() % kTexts.size()];
    // Passes the size along because one text contains a zero byte; built from the pointer alone,
    // it would end there.
    return std::string(text.data(), text.size());
}

// Declared ahead because FillRecord and Fill call each other: a record can hold lists of further
// records.
template <typename T>
void Fill(T& value, std::mt19937_64& random, bool extreme);

// Reaches only the members named in Fields(); one missing there keeps its initial value.
template <Engine::Record T>
void FillRecord(T& record, std::mt19937_64& random, bool extreme) {
    T::Fields().ForEach([&](const auto& field) {
        Fill(record.*field.member, random, extreme);
        return true;
    });
}

template <typename T>
void Fill(T& value, std::mt19937_64& random, bool extreme) {
    if constexpr (Engine::Record<T>) {
        FillRecord(value, random, extreme);
    } else if constexpr (IsVector<T>::value) {
        // Mostly short lists, so that duplicates among few candidate ids are common; now and then a long one.
        const std::size_t length = random() % 10 == 0 ? random() % 40 : random() % 6;
        // One list in ten has 0 to 39 elements, the rest 0 to 5.
        value.resize(length);
        for (auto& element : value) Fill(element, random, extreme);
    } else if constexpr (std::is_same_v<T, bool>) {
        // Has to be tested before the integral branch, since bool also counts as an integral type.
        value = random() % 2 == 0;
    } else if constexpr (std::is_integral_v<T>) {
        value = RandomInt<T>(random, extreme);
    } else if constexpr (std::is_same_v<T, float>) {
        value = RandomFloat(random, extreme);
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = RandomText(random, extreme);
    } else {
        // Depends on T, so it fires only when Fill is used with an unhandled type. A save field of
        // a new type stops the build here until it gets a branch.
        static_assert(std::is_void_v<T>, "a field type the generator does not know");
    }
}

// The empty text passes, so callers that need an id test for that themselves.
bool IsNormalId(const std::string& id) { return Engine::ToLowerInvariant(Engine::Trim(id)) == id; }

// Non-blank, normalised and in strictly ascending code-unit order, so also distinct.
template <typename List, typename Member>
bool SortedDistinctIds(const List& list, Member member) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string& id = list[i].*member;
        if (id.empty() || !IsNormalId(id)) return false;
        // Equal neighbours are refused along with reversed ones, which is what makes the ids
        // distinct.
        if (i > 0 && Engine::CompareOrdinal(list[i - 1].*member, id) >= 0) return false;
    }
    return true;
}

// An empty list passes; {1, 3, 3} fails for the repeat and {0, 1} for the zero.
bool PositiveAscending(const std::vector<std::int32_t>& levels) {
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (levels[i] <= 0 || (i > 0 && levels[i - 1] >= levels[i])) return false;
    }
    return true;
}

// Both ends are included. NaN fails, because its comparisons are false.
template <typename T>
bool Within(T value, T low, T high) {
    return low <= value && value <= high;
}

}  // namespace

// The result is deliberately left raw, and each call moves the generator on, so repeated calls
// give different documents.
PlayerSaveData RandomDocument(std::mt19937_64& random, bool extreme) {
    PlayerSaveData save;
    FillRecord(save, random, extreme);
    return save;
}

// Goes through all the rules instead of stopping at the first broken one, so an empty result means
// that every rule held. A rule checked in a loop can be listed several times.
std::vector<std::string> NormalisationProblems(const PlayerSaveData& s) {
    std::vector<std::string> problems;
    const auto check = [&problems](bool holds, const char* rule) {
        if (!holds) problems.emplace_back(rule);
    };

    check(!Engine::IsBlank(s.accountId), "accountId is blank");
    check(s.playerLevel >= 1 && s.playerExperience >= 0 && s.gold >= 0, "level, experience or gold");
    check(s.baseMaxHealth >= 100, "baseMaxHealth below 100");
    check(Within(s.dodgeAttribute, 1, 100) && Within(s.counterAttackAttribute, 1, 100),
          "attributes outside 1..100");
    check(
        std::set<std::int32_t>{1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024}.count(s.riftSpeedMultiplier) == 1,
        "riftSpeedMultiplier not a power of two up to 1024");
    for (const std::int32_t count :
         {s.battlePoints, s.slotTickets, s.soulEssence, s.skillFragments, s.slotSpinsSinceSoulEssence,
          s.d4Count, s.d20Count, s.guaranteedDamage, s.purchasedD4Count})
        check(count >= 0, "a currency or dice count below 0");

    check(s.slotHistory.size() <= 12, "slot history longer than 12");
    for (const std::string& line : s.slotHistory)
        check(!line.empty() && Engine::Trim(line) == line, "slot history line blank or untrimmed");

    check(SortedDistinctIds(s.battlePassSeasons, &BattlePassSeasonSaveData::seasonId),
          "seasons not sorted by id");
    for (const BattlePassSeasonSaveData& season : s.battlePassSeasons) {
        check(PositiveAscending(season.basicClaimedLevels) && PositiveAscending(season.advancedClaimedLevels),
              "claimed levels not positive and ascending");
        check(season.totalXp >= 0 && season.basicRepeatClaims >= 0 && season.advancedRepeatClaims >= 0,
              "season count below 0");
    }
    check(SortedDistinctIds(s.characterSkillUpgrades, &CharacterSkillUpgradeSaveData::characterId),
          "hero upgrades not sorted by id");
    for (const CharacterSkillUpgradeSaveData& upgrade : s.characterSkillUpgrades)
        check(upgrade.dodgeBonus >= 0 && upgrade.counterAttackBonus >= 0, "hero upgrade below 0");

    // Keyed by the upper-case form, so two ids that share it count as one hero even when their
    // lower-case texts differ.
    std::set<std::string> ownedKeys;
    for (const std::string& id : s.ownedCharacterIds) {
        check(!id.empty() && IsNormalId(id), "owned hero id blank or not normalised");
        check(ownedKeys.insert(Engine::ToUpperInvariant(id)).second, "owned hero listed twice");
    }
    check(IsNormalId(s.classId) && IsNormalId(s.activeCharacterId), "hero ids not normalised");
    // Without an active hero there is nothing to match; otherwise the class, the created flag and
    // the owned list must all agree with it.
    if (!s.activeCharacterId.empty()) {
        check(s.classId == s.activeCharacterId && s.characterCreated,
              "active hero is not the selected class");
        check(ownedKeys.count(Engine::ToUpperInvariant(s.activeCharacterId)) == 1, "active hero not owned");
    }

    // The lifetime counters, 32- and 64-bit alike, as a reader of the JSON sees them.
    const ParsedObject json(WriteSaveJson(s));
    for (std::size_t i = 0; i < kCounterKeyCount; ++i) {
        const std::optional<std::string> value = json.Member(kSaveKeys[kFirstCounterKey + i]);
        // Looks at the sign in the text, so the number's width does not matter. A missing counter
        // is reported as well.
        check(value && !value->empty() && value->front() != '-', "a lifetime counter below 0");
    }

    check(s.missionLevel >= 1 && s.missionLevelExperience >= 0 && s.totalMissionExperienceEarned >= 0,
          "mission level or experience");
    // Pointers let the four lists share one loop without being copied.
    for (const auto* list : {&s.storyMissionProgress, &s.dailyMissionProgress, &s.weeklyMissionProgress,
                             &s.monthlyMissionProgress}) {
        check(SortedDistinctIds(*list, &MissionProgressSaveData::missionId), "missions not sorted by id");
        for (const MissionProgressSaveData& mission : *list)
            check(mission.progress >= 0 && (!mission.claimed || mission.completed),
                  "mission progress or claim");
    }
    for (const std::int32_t count : {s.missionsClaimed, s.storyMissionsClaimed, s.dailyMissionsClaimed,
                                     s.weeklyMissionsClaimed, s.monthlyMissionsClaimed})
        check(count >= 0, "a mission claim count below 0");

    // With points at 0 or more, this also keeps the total from being negative.
    check(s.transcendencePoints >= 0 && s.totalTranscendencePointsEarned >= s.transcendencePoints,
          "transcendence points");
    check(s.jumpLostPermanentHealth >= 0, "jump health loss below 0");
    check(Within(s.jumpHealthPenaltyRemainder, 0.0f, 0.9999f), "jump remainder outside 0..0.9999");
    // These skills keep their order when normalised, so only distinct ids can be asked for, not
    // sorted ones.
    std::set<std::string> skills;
    for (const TranscendenceSkillLevelSave& skill : s.transcendenceSkills) {
        check(!skill.id.empty() && IsNormalId(skill.id) && skill.level >= 0, "transcendence skill");
        check(skills.insert(skill.id).second, "transcendence skill listed twice");
    }

    check(s.v20SettingsVersion >= 1, "settings version below 1");
    check(s.v20AutoStopPowerLevel >= 1 && s.v20AutoPotionReserve >= 0, "stop power level or potion reserve");
    check(Within(s.v20AutoPotionThresholdPercent, 1, 99) && Within(s.v20AutoStopLowHealthPercent, 1, 99),
          "health percentages outside 1..99");
    check(Within(s.v20VfxPreset, 0, 3) && Within(s.v20SfxVolume, 0.0f, 1.0f), "effect preset or volume");
    check(s.v20BestDamagePerTurn >= 0 && s.v20BestVisualCombo >= 0, "best records below 0");
    // An empty rift id is accepted and means no more than that none is stored.
    check(IsNormalId(s.v26SelectedRiftId) && Within(s.v26SelectedTorment, 1, 100), "rift choice");
    return problems;
}

// Counts NaN as equal to NaN in the play time, the one float that normalising leaves as it is. NaN
// on one side only is still a difference.
bool SameDocument(const PlayerSaveData& a, const PlayerSaveData& b) {
    if (std::isnan(a.totalPlayTimeSeconds) || std::isnan(b.totalPlayTimeSeconds)) {
        if (std::isnan(a.totalPlayTimeSeconds) != std::isnan(b.totalPlayTimeSeconds)) return false;
        PlayerSaveData left = a;
        PlayerSaveData right = b;
        // Blanks the field in both copies so that the ordinary comparison decides on everything
        // else.
        left.totalPlayTimeSeconds = right.totalPlayTimeSeconds = 0.0f;
        return left == right;
    }
    return a == b;
}

}  // namespace Velmo::Save::Testing
