// Owned heroes, the active one and its two combat attributes, the attribute points bought with skill
// fragments, the automatic switches and the combat speed with the server's ceiling.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/numbers.h"
#include "engine/core/text.h"
#include "game/player/player_data.h"

namespace Velmo::Player {
namespace {

// Manages which heroes are owned, which one is active, and the values that follow from that
// choice. Changing the active hero goes through ApplyActiveHero, which stores its ids and then
// recomputes dodge and counter-attack from the hero's base values plus purchased points.
// Transcendence levels are left out of those stored values and added when the attributes are read.
// Rift speeds are limited to this table of powers of two and to a ceiling set by the server. Ids
// are normalised and compared without regard to case.
constexpr std::array<std::int32_t, 11> kRiftSpeeds = {1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024};

// Combat attributes stay within 1 to 100, so a base of 0 with no bonus still gives 1.
std::int32_t Attribute(std::int32_t value) { return std::max(std::min(value, 100), 1); }

}  // namespace

std::int32_t PlayerData::DodgeAttribute() const {
    // The stored value is already clamped, so the sum is clamped again: 95 with a transcendence
    // level of 10 reads as 100. The saturating add keeps a huge level from wrapping negative and
    // ending up as 1.
    return Attribute(Engine::SaturatingAdd(dodgeAttribute_, GetTranscendenceLevel("dodge")));
}

std::int32_t PlayerData::CounterAttackAttribute() const {
    return Attribute(Engine::SaturatingAdd(counterAttackAttribute_, GetTranscendenceLevel("counter")));
}

std::int32_t PlayerData::RiftSpeedMultiplier() const {
    return std::min(NormalizeRiftSpeed(riftSpeedMultiplier_), serverSpeedCeiling_);
}

// A setting outside 1 to 100 is pulled into that range, which keeps the purchase limit within what
// Attribute can produce.
std::int32_t PlayerData::SkillAttributeCap() const { return std::clamp(settings_.skillAttributeCap, 1, 100); }

// ---- Heroes

bool PlayerData::OwnsCharacter(std::string_view characterId) const {
    const std::string id = NormalizeId(characterId);
    if (id.empty()) return false;
    return std::any_of(ownedCharacterIds_.begin(), ownedCharacterIds_.end(), [&id](const std::string& owned) {
        return Engine::EqualsIgnoreCase(NormalizeId(owned), id);
    });
}

bool PlayerData::UnlockCharacter(const UI::CharacterClassData* classData, bool makeActive,
                                 bool saveImmediately) {
    if (classData == nullptr) return false;
    const std::string id = NormalizeId(classData->ClassId());
    if (id.empty()) return false;
    // Ownership is checked before the push so that a hero is listed once. For a hero already owned
    // the result is false, yet makeActive and saveImmediately still take effect.
    const bool added = !OwnsCharacter(id);
    if (added) ownedCharacterIds_.push_back(id);
    if (makeActive) ApplyActiveHero(*classData);
    if (saveImmediately && accountLoaded_) SaveCurrentData();
    return added;
}

bool PlayerData::TrySetActiveCharacter(const UI::CharacterClassData* classData, bool saveImmediately) {
    // Unlike UnlockCharacter, this never grants a hero: a missing definition or an unowned one
    // leaves the state untouched.
    if (classData == nullptr || !OwnsCharacter(classData->ClassId())) return false;
    ApplyActiveHero(*classData);
    if (saveImmediately && accountLoaded_) SaveCurrentData();
    return true;
}

bool PlayerData::BindCharacterDefinition(const UI::CharacterClassData* classData) {
    if (classData == nullptr) return false;
    // The definition must match the hero already chosen, so binding fills in its name and
    // attributes without switching to another hero. Nothing is saved here.
    const std::string reference =
        NormalizeId(activeCharacterId_.empty() ? selectedClassId_ : activeCharacterId_);
    if (!Engine::EqualsIgnoreCase(NormalizeId(classData->ClassId()), reference)) return false;
    ApplyActiveHero(*classData);
    return true;
}

// An explicit id wins, then the active hero, then the selected class. The result is empty when
// none of them is set, which callers such as TryUpgradeAttribute check for.
std::string PlayerData::ResolveCharacterId(std::string_view explicitId) const {
    if (!Engine::IsBlank(explicitId)) return NormalizeId(explicitId);
    if (!Engine::IsBlank(activeCharacterId_)) return NormalizeId(activeCharacterId_);
    return NormalizeId(selectedClassId_);
}

void PlayerData::ApplyActiveHero(const UI::CharacterClassData& classData) {
    selectedClass_.Bind(&classData);
    selectedClassId_ = NormalizeId(classData.ClassId());
    selectedClassName_ = classData.ClassName();
    selectedOriginBuilding_.clear();
    activeCharacterId_ = selectedClassId_;
    // Must come last, because the recalculation reads the bound definition and the ids assigned
    // above.
    RecalculateCombatAttributes();
}

void PlayerData::RecalculateCombatAttributes() {
    const std::string id = ResolveCharacterId({});
    std::int32_t baseDodge = 0;
    std::int32_t baseCounter = 0;
    // A hero withdrawn by the server reads as none here, and its attributes fall back to the defaults.
    if (const UI::CharacterClassData* bound = selectedClass_.Get()) {
        baseDodge = bound->Dodge();
        baseCounter = bound->CounterAttack();
    } else {
        baseDodge = UI::CharacterClassData::GetDefaultDodge(id, selectedClassName_, selectedOriginBuilding_);
        baseCounter =
            UI::CharacterClassData::GetDefaultCounterAttack(id, selectedClassName_, selectedOriginBuilding_);
    }
    // Base plus purchased points: a base dodge of 12 with a bonus of 5 stores 17. Adding the
    // transcendence level here as well would count it twice, since DodgeAttribute adds it on each
    // read.
    dodgeAttribute_ = Attribute(Engine::SaturatingAdd(baseDodge, GetDodgeUpgradeBonus(id)));
    counterAttackAttribute_ = Attribute(Engine::SaturatingAdd(baseCounter, GetCounterAttackUpgradeBonus(id)));
}

// ---- Attribute points

Save::CharacterSkillUpgradeSaveData* PlayerData::FindSkillUpgrade(std::string_view characterId) {
    const std::string id = NormalizeId(characterId);
    if (id.empty()) return nullptr;
    for (auto& upgrade : characterSkillUpgrades_) {
        // The pointer refers into the vector, so it must not be kept across anything that adds or
        // removes records.
        if (Engine::EqualsIgnoreCase(NormalizeId(upgrade.characterId), id)) return &upgrade;
    }
    return nullptr;
}

const Save::CharacterSkillUpgradeSaveData* PlayerData::FindSkillUpgrade(std::string_view characterId) const {
    // Casting const away is sound here because the other overload only searches, and the result
    // becomes const again on return.
    return const_cast<PlayerData*>(this)->FindSkillUpgrade(characterId);
}

std::int32_t PlayerData::GetDodgeUpgradeBonus(std::string_view characterId) const {
    const auto* upgrade = FindSkillUpgrade(ResolveCharacterId(characterId));
    // A hero with no record has bought nothing, and a negative stored bonus counts as 0 instead of
    // lowering the attribute.
    return upgrade == nullptr ? 0 : std::max(upgrade->dodgeBonus, 0);
}

std::int32_t PlayerData::GetCounterAttackUpgradeBonus(std::string_view characterId) const {
    const auto* upgrade = FindSkillUpgrade(ResolveCharacterId(characterId));
    return upgrade == nullptr ? 0 : std::max(upgrade->counterAttackBonus, 0);
}

bool PlayerData::TryUpgradeDodge(std::string& message) { return TryUpgradeAttribute(true, message); }

bool PlayerData::TryUpgradeCounterAttack(std::string& message) { return TryUpgradeAttribute(false, message); }

bool PlayerData::TryUpgradeAttribute(bool dodge, std::string& message) {
    // The checks run before anything is spent, so a refusal changes only the message. Their order
    // decides which reason the player sees first.
    if (skillFragments_ <= 0) {
        message = "Você precisa de 1 Fragmento de Habilidade.";
        return false;
    }
    const std::string id = ResolveCharacterId({});
    if (id.empty()) {
        message = "Nenhum personagem ativo.";
        return false;
    }
    const std::int32_t cap = SkillAttributeCap();
    // The limit is compared with the effective value, transcendence included: a stored 90 with a
    // transcendence level of 10 is refused at a cap of 100.
    if ((dodge ? DodgeAttribute() : CounterAttackAttribute()) >= cap) {
        message = (dodge ? "Esquiva já atingiu o limite de " : "Contra-ataque já atingiu o limite de ") +
                  std::to_string(cap) + ".";
        return false;
    }

    Save::CharacterSkillUpgradeSaveData* upgrade = FindSkillUpgrade(id);
    // The first purchase for a hero creates its record with both bonuses at 0; the branch below
    // then raises one of them.
    if (upgrade == nullptr) upgrade = &characterSkillUpgrades_.emplace_back(id, 0, 0);
    --skillFragments_;
    statistics_.skillFragmentsSpent = Engine::SaturatingAdd(statistics_.skillFragmentsSpent, 1);
    if (dodge) {
        statistics_.dodgeUpgradesPurchased = Engine::SaturatingAdd(statistics_.dodgeUpgradesPurchased, 1);
        upgrade->dodgeBonus = Engine::SaturatingAdd(std::max(upgrade->dodgeBonus, 0), 1);
    } else {
        statistics_.counterAttackUpgradesPurchased =
            Engine::SaturatingAdd(statistics_.counterAttackUpgradesPurchased, 1);
        upgrade->counterAttackBonus = Engine::SaturatingAdd(std::max(upgrade->counterAttackBonus, 0), 1);
    }
    // The new bonus reaches the attributes only through this call, which must precede the message
    // so that the number shown is the raised one.
    RecalculateCombatAttributes();
    ReportHeroMissionProgress(
        dodge ? RPG::MissionObjectiveType::UpgradeDodge : RPG::MissionObjectiveType::UpgradeCounterAttack, 1);
    SaveCurrentData();

    message = dodge ? "Esquiva aumentou para " + std::to_string(DodgeAttribute()) + "."
                    : "Contra-ataque aumentou para " + std::to_string(CounterAttackAttribute()) + ".";
    return true;
}

// ---- Switches and speed

void PlayerData::ToggleAutoDodge() {
    autoDodgeEnabled_ = !autoDodgeEnabled_;
    if (accountLoaded_) SaveCurrentData();
}

void PlayerData::ToggleAutoBattle() {
    autoBattleEnabled_ = !autoBattleEnabled_;
    if (accountLoaded_) SaveCurrentData();
}

void PlayerData::SetAutoBattleEnabled(bool enabled, bool saveImmediately) {
    autoBattleEnabled_ = enabled;
    if (saveImmediately && accountLoaded_) SaveCurrentData();
}

std::int32_t PlayerData::NormalizeRiftSpeed(std::int32_t value) {
    // A value missing from the table, such as 3 or 0, falls back to 1.
    return std::find(kRiftSpeeds.begin(), kRiftSpeeds.end(), value) != kRiftSpeeds.end() ? value : 1;
}

void PlayerData::SetRiftSpeedMultiplier(std::int32_t multiplier, bool saveImmediately) {
    // Asking for 64 under a ceiling of 16 stores 16, so the original wish is not kept for a later,
    // higher ceiling.
    riftSpeedMultiplier_ = std::min(NormalizeRiftSpeed(multiplier), serverSpeedCeiling_);
    if (saveImmediately && accountLoaded_) SaveCurrentData();
}

std::int32_t PlayerData::CycleRiftSpeedMultiplier() {
    const std::int32_t current = NormalizeRiftSpeed(riftSpeedMultiplier_);
    // Doubling moves to the next table entry and cannot pass the ceiling, itself a power of two.
    // With a ceiling of 8 the cycle runs 1, 2, 4, 8 and back to 1.
    const std::int32_t next = current < serverSpeedCeiling_ ? current * 2 : 1;
    SetRiftSpeedMultiplier(next, true);
    return RiftSpeedMultiplier();
}

void PlayerData::SetServerSpeedCeiling(std::int32_t value) {
    // Only table values from 16 upwards are accepted; anything else means 8. So 32 stays 32, while
    // 20 and 4 both give 8.
    serverSpeedCeiling_ = value >= 16 && NormalizeRiftSpeed(value) == value ? value : 8;
    // A chosen speed above the new ceiling is lowered in the live state, and raising the ceiling
    // later does not bring it back.
    if (serverSpeedCeiling_ < NormalizeRiftSpeed(riftSpeedMultiplier_))
        riftSpeedMultiplier_ = serverSpeedCeiling_;
}

}  // namespace Velmo::Player
