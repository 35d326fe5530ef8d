// Transcendence: the account's permanent power. Points from sacrificed D20s buy levels of the built-in
// skills; the getters turn the levels into what combat and the economy add, and rift jumps book the
// permanent health they skip here.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "engine/core/text.h"
#include "game/definitions/transcendence_skill_catalog.h"
#include "game/player/player_data.h"
#include "game/player/player_data_counters.h"

namespace Velmo::Player {
namespace {

namespace Ids = RPG::TranscendenceSkillIds;

// Each skipped player level would have given this much permanent maximum health.
constexpr double kHealthPerJumpedLevel = 10.0;

std::int32_t SafeMultiply(std::int32_t x, std::int32_t y) {
    return static_cast<std::int32_t>(std::min<std::int64_t>(kMaxInt32, std::int64_t{x} * std::int64_t{y}));
}

}  // namespace

// ---- Levels and purchase

std::int32_t PlayerData::GetTranscendenceLevel(std::string_view skillId) const {
    if (skillId.empty()) return 0;
    for (const Save::TranscendenceSkillLevelSave& entry : transcendence_.transcendenceSkills) {
        if (!Engine::EqualsIgnoreCase(entry.id, skillId)) continue;
        const RPG::TranscendenceSkill* skill = RPG::TranscendenceSkillCatalog::Get(skillId);
        return std::clamp(entry.level, 0, skill != nullptr ? skill->MaxLevel() : 0);
    }
    return 0;
}

std::int32_t PlayerData::GetTranscendenceNextCost(std::string_view skillId) const {
    const RPG::TranscendenceSkill* skill = RPG::TranscendenceSkillCatalog::Get(skillId);
    return skill != nullptr ? skill->GetNextCost(GetTranscendenceLevel(skillId)) : 0;
}

bool PlayerData::TryPurchaseTranscendenceSkill(std::string_view skillId) {
    const RPG::TranscendenceSkill* skill = RPG::TranscendenceSkillCatalog::Get(skillId);
    if (skill == nullptr || !accountLoaded_) return false;

    const std::int32_t currentLevel = GetTranscendenceLevel(skillId);
    const std::int32_t cost = skill->GetNextCost(currentLevel);
    if (cost <= 0) return false;  // at the maximum
    if (transcendence_.transcendencePoints < cost) return false;

    // Spending leaves the lifetime earnings alone.
    transcendence_.transcendencePoints -= cost;

    // Loading lower-cases every stored id, so the catalogue's own id finds the entry.
    auto& skills = transcendence_.transcendenceSkills;
    auto entry = std::find_if(skills.begin(), skills.end(), [&](const Save::TranscendenceSkillLevelSave& e) {
        return e.id == skill->Id();
    });
    if (entry == skills.end()) entry = skills.insert(skills.end(), {skill->Id(), 0});
    entry->level = currentLevel + 1;

    SaveCurrentData();
    return true;
}

// ---- Effects

std::int32_t PlayerData::TranscendenceGuaranteedDamage() const {
    return SafeMultiply(GetTranscendenceLevel(Ids::kFixedDamage), 100);
}

std::int32_t PlayerData::TranscendenceFlatDefense() const {
    return SafeMultiply(GetTranscendenceLevel(Ids::kDefense), 5);
}

std::int32_t PlayerData::TranscendenceBonusHealth() const {
    return SafeMultiply(GetTranscendenceLevel(Ids::kHealth), 100);
}

bool PlayerData::TranscendencePotionsAreFree() const { return GetTranscendenceLevel(Ids::kPotionFree) > 0; }

float PlayerData::JumpAttributeRetention() const {
    // Single precision on purpose: the health a jump takes is computed from exactly this float.
    const float level = static_cast<float>(GetTranscendenceLevel(Ids::kJumpRetention));
    return std::min(0.9f, 0.5f + 0.05f * level);
}

float PlayerData::GetTranscendencePassiveBonus(RPG::RPGEffectType type) const {
    using RPG::RPGEffectType;
    switch (type) {
        case RPGEffectType::MaxHealthFlat:
            return static_cast<float>(TranscendenceBonusHealth());
        case RPGEffectType::DamageReductionFlat:
            return static_cast<float>(TranscendenceFlatDefense());
        case RPGEffectType::StartBattleShield:
            return static_cast<float>(SafeMultiply(GetTranscendenceLevel(Ids::kStartShield), 10));
        case RPGEffectType::BonusGoldPercent:
            return static_cast<float>(SafeMultiply(GetTranscendenceLevel(Ids::kGold), 5));
        case RPGEffectType::BonusPermanentXpPercent:
            return static_cast<float>(SafeMultiply(GetTranscendenceLevel(Ids::kPermanentXp), 5));
        case RPGEffectType::BonusRunXpPercent:
            return static_cast<float>(SafeMultiply(GetTranscendenceLevel(Ids::kRunXp), 5));
        case RPGEffectType::MinimumD20Roll: {
            // Level 1 lifts the lowest roll to 2; the lowest roll never passes 19.
            const std::int32_t level = GetTranscendenceLevel(Ids::kMinimumRoll);
            return level <= 0 ? 0.0f : static_cast<float>(std::min(19, level + 1));
        }
        default:
            return 0.0f;
    }
}

// ---- Health lost to rift jumps

void PlayerData::RegisterJumpPermanentLevels(std::int32_t levelCount) {
    if (levelCount <= 0) return;
    // Double precision over the float retention, so a sequence of jumps loses the same whole points on
    // every machine; the small nudge lets a remainder of 0.9999999 count as the point it stands for.
    const double retention = JumpAttributeRetention();
    const double raw = (1.0 - retention) * (static_cast<double>(levelCount) * kHealthPerJumpedLevel) +
                       static_cast<double>(transcendence_.jumpHealthPenaltyRemainder);
    const double whole = std::min(std::floor(raw + 1e-7), static_cast<double>(kMaxInt32));
    const auto loss = static_cast<std::int32_t>(whole);
    transcendence_.jumpHealthPenaltyRemainder = static_cast<float>(raw - whole);
    transcendence_.jumpLostPermanentHealth = static_cast<std::int32_t>(std::min<std::int64_t>(
        kMaxInt32, std::int64_t{transcendence_.jumpLostPermanentHealth} + std::max(0, loss)));
}

// ---- Save document

void PlayerData::LoadTranscendenceFromSave(Save::PlayerSaveData& save) {
    save.EnsureTranscendenceDefaults();
    transcendence_.transcendencePoints = save.transcendencePoints;
    transcendence_.totalTranscendencePointsEarned = save.totalTranscendencePointsEarned;
    transcendence_.jumpLostPermanentHealth = save.jumpLostPermanentHealth;
    transcendence_.jumpHealthPenaltyRemainder = save.jumpHealthPenaltyRemainder;
    transcendence_.transcendenceSkills = save.transcendenceSkills;
}

void PlayerData::WriteTranscendenceToSave(Save::PlayerSaveData& save) const {
    save.transcendencePoints = transcendence_.transcendencePoints;
    save.totalTranscendencePointsEarned = transcendence_.totalTranscendencePointsEarned;
    save.jumpLostPermanentHealth = transcendence_.jumpLostPermanentHealth;
    save.jumpHealthPenaltyRemainder = transcendence_.jumpHealthPenaltyRemainder;
    save.transcendenceSkills = transcendence_.transcendenceSkills;
}

void PlayerData::ResetTranscendence() { transcendence_ = {}; }

}  // namespace Velmo::Player
