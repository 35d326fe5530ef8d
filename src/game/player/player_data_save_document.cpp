// The account's save document: loading one into the live state (with the migrations old documents need),
// keeping the live state within its bounds, building a complete new document from it, and forgetting the
// account at sign-out.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/guid.h"
#include "engine/core/numbers.h"
#include "engine/core/text.h"
#include "game/player/player_data.h"
#include "game/player/player_data_counters.h"
#include "game/player/player_data_play_time.h"
#include "game/save/save_system.h"

namespace Velmo::Player {
namespace {

// The maximum health a level grants at least, held at the 32-bit maximum.
std::int32_t HealthForLevel(std::int32_t level) {
    // The sum is taken in 64 bits because a large level times HealthPerLevelUp can pass the 32-bit
    // range before it is narrowed. Level 1 gives 100, and a level of 0 or less gives 100 as well.
    const std::int64_t health =
        100 + std::int64_t{PlayerData::HealthPerLevelUp} * std::max<std::int64_t>(0, std::int64_t{level} - 1);
    return Engine::SaturatingNarrow<std::int32_t>(health);
}

std::string NewAccountId() {
    std::string id = Engine::NewGuid();
    std::erase(id, '-');
    return id;
}

}  // namespace

using PlayTime::ReadSeconds;
using PlayTime::StoredSeconds;

// ---- Loading

void PlayerData::LoadFromSave(std::optional<Save::PlayerSaveData> document) {
    // An empty optional leaves the whole live state as it was, accountLoaded_ included.
    if (!document) return;
    Save::PlayerSaveData& save = *document;
    // Has to run before the first field is read, since the copies below take many fields as they
    // stand.
    save.EnsureDefaults();

    // An id made here stays in accountId_, from which SaveCurrentData writes it, so the account
    // keeps the same one.
    accountId_ = Engine::IsBlank(save.accountId) ? NewAccountId() : save.accountId;
    playerName_ = save.playerName;

    playerLevel_ = AtLeast(save.playerLevel, 1);
    playerExperience_ = AtLeast(save.playerExperience, 0);
    gold_ = AtLeast(save.gold, 0);
    battlePoints_ = AtLeast(save.battlePoints, 0);
    slotTickets_ = AtLeast(save.slotTickets, 0);
    soulEssence_ = AtLeast(save.soulEssence, 0);
    skillFragments_ = AtLeast(save.skillFragments, 0);
    slotSpinsSinceSoulEssence_ = AtLeast(save.slotSpinsSinceSoulEssence, 0);

    slotHistory_ = save.slotHistory;
    // Emptied first, so loading a second document replaces the seasons instead of adding to them.
    battlePassSeasons_.clear();
    for (auto& season : save.battlePassSeasons) battlePassSeasons_.push_back(season.Clone());
    pendingBattlePassExperience_ = 0;
    characterSkillUpgrades_.clear();
    for (const auto& upgrade : save.characterSkillUpgrades) {
        // Upgrades without a character id are dropped here, and SaveCurrentData applies the same
        // filter.
        if (!Engine::IsBlank(upgrade.characterId)) characterSkillUpgrades_.push_back(upgrade.Clone());
    }

    // Needs playerLevel_ from above. A saved maximum higher than the level grants is kept; a lower
    // one is raised to it.
    baseMaxHealth_ = std::max(save.baseMaxHealth, HealthForLevel(playerLevel_));

    totalPlayTimeSeconds_ = ReadSeconds(save.totalPlayTimeSeconds);
    // Takes the greater of the running clock and the stored one, so a load never turns the
    // device's play time back.
    globalTotalPlayTimeSeconds_ =
        std::max(globalTotalPlayTimeSeconds_, ReadSeconds(Save::SaveSystem::GetGlobalTotalPlayTimeSeconds()));

    ownedCharacterIds_ = save.ownedCharacterIds;

    // A document without an active character falls back to its class id.
    activeCharacterId_ =
        NormalizeId(Engine::IsBlank(save.activeCharacterId) ? save.classId : save.activeCharacterId);
    // Only the id and the name come from the document; the class itself is left empty here.
    selectedClass_ = {};
    selectedClassId_ = !activeCharacterId_.empty() ? activeCharacterId_ : NormalizeId(save.classId);
    selectedClassName_ = save.className;
    selectedOriginBuilding_ = save.originBuilding;

    dodgeAttribute_ = save.dodgeAttribute;
    counterAttackAttribute_ = save.counterAttackAttribute;
    autoDodgeEnabled_ = save.autoDodgeEnabled;
    autoBattleEnabled_ = save.autoBattleEnabled;
    riftSpeedMultiplier_ = NormalizeRiftSpeed(save.riftSpeedMultiplier);

    d4Count_ = AtLeast(save.d4Count, 0);
    // A stored count of 0 is ambiguous, so the other fields decide. With no guaranteed damage and
    // no transcendence points the player gets one D20; with guaranteed damage of 5, say, the D20s
    // were given up and the count stays 0. The test reads the document because the live fields are
    // not loaded yet.
    if (save.d20Count > 0) {
        d20Count_ = save.d20Count;
    } else {
        d20Count_ = save.guaranteedDamage <= 0 && save.totalTranscendencePointsEarned <= 0 ? 1 : 0;
    }

    metaProgressionV16Migrated_ = save.metaProgressionV16Migrated;
    guaranteedDamage_ = AtLeast(save.guaranteedDamage, 0);
    purchasedD4Count_ = AtLeast(save.purchasedD4Count, 0);

    // Purchased D4s used to cost player levels; give them back once.
    if (!metaProgressionV16Migrated_) {
        // Needs purchasedD4Count_ and the flag loaded above. The product is taken in 64 bits and
        // the sum then clamped, so a huge count ends at the 32-bit maximum instead of wrapping.
        const std::int64_t level =
            std::int64_t{playerLevel_} + std::int64_t{D4LevelCost} * std::int64_t{purchasedD4Count_};
        playerLevel_ = static_cast<std::int32_t>(std::clamp<std::int64_t>(level, 1, kMaxInt32));
        // SaveCurrentData writes this flag back; without it the next load would add the same
        // levels again.
        metaProgressionV16Migrated_ = true;
        // The health taken further up came from the level before the refund, so it is raised again
        // for the new one.
        baseMaxHealth_ = std::max(baseMaxHealth_, HealthForLevel(playerLevel_));
    }

    d20SacrificeUnlocked_ = save.d20SacrificeUnlocked;
    LoadTranscendenceFromSave(save);
    LoadInventory(save.inventory);
    LoadEquipment(save.equippedItems);
    LoadStatisticsFromSave(save);
    lastRiftRun_ = save.lastRiftRun;
    LoadV20FromSave(save);
    LoadV26FromSave(save);

    autoSaveTimer_ = 0.0;
    // This flag decides whether SaveCurrentData builds a full document or stores play time only. A
    // document with a blank player name does not count as a loaded account.
    accountLoaded_ = save.accountCreated && !Engine::IsBlank(playerName_);
    LoadMissionData(save);
    // Comes last because it repairs fields that were copied raw above, such as the dodge and
    // counter-attack attributes, and checks the active character against the owned list.
    NormalizeRuntimeData();
}

void PlayerData::NormalizeRuntimeData() {
    playerLevel_ = AtLeast(playerLevel_, 1);
    playerExperience_ = AtLeast(playerExperience_, 0);
    gold_ = AtLeast(gold_, 0);

    if (settings_.d4BattlePointCost <= 0) settings_.d4BattlePointCost = DefaultD4BattlePointCost;
    if (settings_.skillAttributeCap <= 0) settings_.skillAttributeCap = DefaultSkillAttributeCap;
    // A cap of 250 becomes 100, the same ceiling the two attributes are clamped to below.
    settings_.skillAttributeCap = std::min(settings_.skillAttributeCap, 100);

    // The list holds pointers, so the loop corrects the members themselves. A new counter that
    // must not be negative belongs here too.
    for (std::int32_t* count :
         {&battlePoints_, &slotTickets_, &soulEssence_, &skillFragments_, &slotSpinsSinceSoulEssence_,
          &d4Count_, &d20Count_, &guaranteedDamage_, &purchasedD4Count_, &statistics_.bossesDefeated,
          &statistics_.barrierLayersBroken})
        *count = AtLeast(*count, 0);

    baseMaxHealth_ = AtLeast(baseMaxHealth_, 1);
    dodgeAttribute_ = std::clamp(dodgeAttribute_, 1, 100);
    counterAttackAttribute_ = std::clamp(counterAttackAttribute_, 1, 100);
    riftSpeedMultiplier_ = NormalizeRiftSpeed(riftSpeedMultiplier_);

    // A player holds one D20 until D20s have been given up for guaranteed damage or transcendence.
    if (d20Count_ <= 0 && guaranteedDamage_ <= 0 && transcendence_.totalTranscendencePointsEarned <= 0)
        d20Count_ = 1;

    // Results are inserted at the front, so cutting the tail drops the oldest. The length matches
    // kHistoryLength in the slot code.
    if (slotHistory_.size() > 12) slotHistory_.resize(12);
    for (auto& season : battlePassSeasons_) season.EnsureDefaults();

    activeCharacterId_ = NormalizeId(activeCharacterId_);
    selectedClassId_ = NormalizeId(selectedClassId_);
    // The ids are normalised first so that the fallback and the ownership test compare them in one
    // form. An active character missing from the owned list is added to it, not deselected.
    if (activeCharacterId_.empty()) activeCharacterId_ = selectedClassId_;
    if (!activeCharacterId_.empty() && !OwnsCharacter(activeCharacterId_))
        ownedCharacterIds_.push_back(activeCharacterId_);

    NormalizeMissionRuntimeData();
}

// ---- Saving

bool PlayerData::SaveCurrentData() {
    // Without this test the cleared state that UnloadAccount leaves behind would be written as a
    // full document.
    if (!accountLoaded_ || Engine::IsBlank(playerName_)) return StorePlayTimeOnly();

    if (Engine::IsBlank(accountId_)) accountId_ = NewAccountId();

    // The document starts from defaults and not from the one last loaded, so a field that neither
    // this method nor a Write helper sets is lost on the next save. A new saved field needs both
    // its load and its write.
    Save::PlayerSaveData save;
    save.accountId = accountId_;
    save.velmoBuildSchemaVersion = Save::kSaveSchemaVersion;
    save.accountCreated = true;
    save.playerName = playerName_;
    save.metaProgressionV16Migrated = metaProgressionV16Migrated_;
    // The bounds are applied again because this method does not call NormalizeRuntimeData, and the
    // live values may have changed since the load.
    save.battlePoints = AtLeast(battlePoints_, 0);
    save.slotTickets = AtLeast(slotTickets_, 0);
    save.soulEssence = AtLeast(soulEssence_, 0);
    save.skillFragments = AtLeast(skillFragments_, 0);
    save.slotSpinsSinceSoulEssence = AtLeast(slotSpinsSinceSoulEssence_, 0);
    save.playerLevel = AtLeast(playerLevel_, 1);
    save.playerExperience = AtLeast(playerExperience_, 0);
    save.gold = AtLeast(gold_, 0);
    save.baseMaxHealth = AtLeast(baseMaxHealth_, 1);
    save.totalPlayTimeSeconds = StoredSeconds(totalPlayTimeSeconds_);

    save.characterCreated = HasCharacter();
    save.classId = !Engine::IsBlank(activeCharacterId_) ? activeCharacterId_ : selectedClassId_;
    save.className = selectedClassName_;
    save.originBuilding.clear();

    save.dodgeAttribute = std::clamp(dodgeAttribute_, 1, 100);
    save.counterAttackAttribute = std::clamp(counterAttackAttribute_, 1, 100);
    save.autoDodgeEnabled = autoDodgeEnabled_;
    save.autoBattleEnabled = autoBattleEnabled_;
    // The server's ceiling limits only the saved speed; the live multiplier keeps its value.
    save.riftSpeedMultiplier = std::min(NormalizeRiftSpeed(riftSpeedMultiplier_), serverSpeedCeiling_);

    save.d4Count = AtLeast(d4Count_, 0);
    save.d20Count = AtLeast(d20Count_, 0);
    save.guaranteedDamage = AtLeast(guaranteedDamage_, 0);
    save.purchasedD4Count = AtLeast(purchasedD4Count_, 0);
    save.d20SacrificeUnlocked = d20SacrificeUnlocked_;

    WriteStatisticsToSave(save);
    save.lastRiftRun = lastRiftRun_;

    WriteTranscendenceToSave(save);
    WriteV20ToSave(save);
    WriteMissionSaveData(save);

    save.inventory = CloneInventory();
    save.equippedItems = CloneEquipment();
    save.slotHistory = slotHistory_;
    save.battlePassSeasons = CloneBattlePassSeasons();
    for (const auto& upgrade : characterSkillUpgrades_) {
        if (!Engine::IsBlank(upgrade.characterId)) save.characterSkillUpgrades.push_back(upgrade.Clone());
    }

    for (const std::string& owned : ownedCharacterIds_) {
        // Ids are compared after normalising, so two spellings of one character are saved once, at
        // the place of the first.
        std::string id = NormalizeId(owned);
        if (id.empty() || std::find(save.ownedCharacterIds.begin(), save.ownedCharacterIds.end(), id) !=
                              save.ownedCharacterIds.end())
            continue;
        save.ownedCharacterIds.push_back(std::move(id));
    }
    // The selected character is added if missing, so a document never names a selection that its
    // owned list lacks.
    const std::string selected = NormalizeId(selectedClassId_);
    if (!selected.empty() && std::find(save.ownedCharacterIds.begin(), save.ownedCharacterIds.end(),
                                       selected) == save.ownedCharacterIds.end())
        save.ownedCharacterIds.push_back(selected);
    save.activeCharacterId =
        !Engine::IsBlank(activeCharacterId_) ? NormalizeId(activeCharacterId_) : selected;

    WriteV26ToSave(save);
    // The document is moved away here, so every write into it has to come before this line.
    return Save::SaveSystem::Save(std::move(save));
}

// ---- Unloading

void PlayerData::UnloadAccount(bool saveBeforeUnload) {
    // Saving comes before the clearing below, which wipes what it would write. Without a full save
    // the play time is still stored.
    if (saveBeforeUnload && accountLoaded_) {
        SaveCurrentData();
    } else {
        StorePlayTimeOnly();
    }

    accountId_.clear();
    playerName_.clear();
    gold_ = 0;
    // True because an empty state has no old D4 purchases to refund; a load replaces it with the
    // document's own flag.
    metaProgressionV16Migrated_ = true;
    battlePoints_ = 0;
    slotTickets_ = 0;
    soulEssence_ = 0;
    skillFragments_ = 0;
    slotSpinsSinceSoulEssence_ = 0;
    playerLevel_ = 1;
    playerExperience_ = 0;
    slotHistory_.clear();
    battlePassSeasons_.clear();
    pendingBattlePassExperience_ = 0;
    characterSkillUpgrades_.clear();
    totalPlayTimeSeconds_ = 0.0;
    // The device clock is not the next account's: left running, a save without an account would raise the
    // next player's play time to the time this one played.
    globalTotalPlayTimeSeconds_ = 0.0;
    accountLoaded_ = false;
    autoSaveTimer_ = 0.0;
    autoDodgeEnabled_ = false;
    autoBattleEnabled_ = false;
    dodgeAttribute_ = 40;
    counterAttackAttribute_ = 40;
    riftSpeedMultiplier_ = 1;
    // Matches what HealthForLevel gives for level 1.
    baseMaxHealth_ = 100;
    d4Count_ = 0;
    // One D20 is the starting count, in line with the rule in NormalizeRuntimeData.
    d20Count_ = 1;
    guaranteedDamage_ = 0;
    purchasedD4Count_ = 0;
    d20SacrificeUnlocked_ = false;
    ResetTranscendence();
    inventory_.clear();
    equippedItems_.clear();
    ownedCharacterIds_.clear();
    activeCharacterId_.clear();
    // Also clears the two combat records and the last rift run, which is why they are not listed
    // here.
    ResetStatistics();
    ClearSelectedClass();
}

void PlayerData::ClearSelectedClass() {
    selectedClass_ = {};
    selectedClassId_.clear();
    selectedClassName_.clear();
    selectedOriginBuilding_.clear();
    // Has to go with the selected id: SaveCurrentData prefers the active id when it writes the
    // class, so one left here would bring the old class back.
    activeCharacterId_.clear();
    autoDodgeEnabled_ = false;
    dodgeAttribute_ = 40;
    counterAttackAttribute_ = 40;
}

}  // namespace Velmo::Player
