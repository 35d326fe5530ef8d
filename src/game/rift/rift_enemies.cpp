// What a floor holds and how each enemy is made: boss floors, the floor's size, the template and picture,
// health, damage and rewards grown with the power level, the boss multipliers, the torment tier's scaling
// and the barrier, and the spawn that hands the player the turn.
//
// Without a balance record the record's own defaults apply, so the formulas are the same either way.

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/number_format.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "game/definitions/rift_torment_config.h"
#include "game/rift/rift_asset_pick.h"
#include "game/rift/rift_combat_manager.h"
#include "game/rift/rift_combat_screen.h"

namespace Velmo::Combat {
namespace {

using Rifts::RiftTormentConfig;

const RPG::RiftBalanceConfig kBuiltInBalance{};

}  // namespace

// The fallback is a constant that lives as long as the program, so callers get a usable reference
// whether or not a record is assigned.
const RPG::RiftBalanceConfig& RiftCombatManager::Balance() const {
    return balanceConfig_ != nullptr ? *balanceConfig_ : kBuiltInBalance;
}

// Needs both an active rift and a tier above 1. At tier 1 the scaling methods below hand their
// input back unchanged, and the barrier comes from the balance record.
bool RiftCombatManager::TormentActive() const {
    return activeRiftV26_.Get() != nullptr && activeTormentV26_ > 1;
}

bool RiftCombatManager::IsBossFloor(std::int32_t powerLevel) const {
    return Balance().IsBossPowerLevel(powerLevel);
}

std::int32_t RiftCombatManager::GetEnemiesPerFloor(std::int32_t powerLevel) const {
    return Balance().GetEnemiesPerFloor(powerLevel);
}

std::int32_t RiftCombatManager::GetBossEnemiesPerFloor() const { return Balance().GetBossEnemiesPerFloor(); }

std::int32_t RiftCombatManager::GetBarrierLayersForPowerLevel(std::int32_t powerLevel, bool boss) const {
    // Torment replaces the balance record's layers altogether, so neither the power level nor the
    // boss flag matters here: a clamped tier of 2 gives 10 layers, and 3 gives 20.
    if (TormentActive()) return 10 * RiftTormentConfig::ClampTier(activeTormentV26_) - 10;
    return Balance().GetBarrierLayers(powerLevel, boss);
}

float RiftCombatManager::GetBossDamageMultiplier() const { return Balance().GetBossDamageMultiplier(); }
float RiftCombatManager::GetBossXpMultiplier() const { return Balance().GetBossXpMultiplier(); }
float RiftCombatManager::GetBossGoldMultiplier() const { return Balance().GetBossGoldMultiplier(); }

std::int32_t RiftCombatManager::GetEnemyHealth(std::int32_t powerLevel, float multiplier) const {
    return Balance().GetEnemyHealth(powerLevel, multiplier);
}

RPG::EnemyDamageRange RiftCombatManager::GetEnemyDamageRange(std::int32_t powerLevel,
                                                             float multiplier) const {
    return Balance().GetEnemyDamageRange(powerLevel, multiplier);
}

std::int32_t RiftCombatManager::GetEnemyXp(std::int32_t powerLevel, float multiplier) const {
    return Balance().GetEnemyXp(powerLevel, multiplier);
}

std::int32_t RiftCombatManager::GetEnemyGold(std::int32_t powerLevel, float multiplier) const {
    return Balance().GetEnemyGold(powerLevel, multiplier);
}

std::int32_t RiftCombatManager::ScaleEnemyHealthV21(std::int32_t health) const {
    if (!TormentActive()) return health;
    // Health grows tenfold per tier, far faster than damage and rewards.
    const double multiplier = std::pow(10.0, RiftTormentConfig::ClampTier(activeTormentV26_) - 1);
    return RiftTormentConfig::ScaleToSafeInt(health, multiplier, 2147483647);
}

// Scales a combat stat by the tier's difficulty and by an extra factor held to 1..2, so that
// factor can raise the stat but never lower it.
std::int32_t RiftCombatManager::ScaleEnemyStatV26(std::int32_t value, bool allowZero) const {
    if (!TormentActive()) return value;
    const double multiplier = RiftTormentConfig::DifficultyMultiplier(activeTormentV26_) *
                              static_cast<double>(Engine::Clamp(v22ExtraTormentDamage_, 1.0f, 2.0f));
    const std::int32_t scaled =
        RiftTormentConfig::ScaleToSafeInt(value, multiplier, RiftTormentConfig::MaxEnemyStat);
    // Lifts a result below 1 to 1 unless zero is allowed. This applies only under torment, since
    // the early return above hands back even a 0 untouched. SpawnNextEnemy allows zero for both
    // ends of the damage range.
    return !allowZero && scaled < 1 ? 1 : scaled;
}

std::int32_t RiftCombatManager::ScaleEnemyRewardV26(std::int32_t reward) const {
    if (!TormentActive()) return reward;
    return RiftTormentConfig::ScaleToSafeInt(reward, RiftTormentConfig::RewardMultiplier(activeTormentV26_),
                                             RiftTormentConfig::MaxBaseReward);
}

// The rift's list wins as soon as one entry resolves, and it comes back whole, null entries
// included, so callers must test each one. The choice ignores power level and boss flag: if the
// rift's enemies resolve but none suits the floor, the manager's own list is not tried.
const std::vector<RPG::DefinitionRef<RPG::EnemyData>>& RiftCombatManager::GetEnemyPoolV26() const {
    if (const Rifts::RiftDefinition* rift = activeRiftV26_.Get()) {
        const auto& enemies = rift->Enemies();
        if (std::any_of(enemies.begin(), enemies.end(),
                        [](const auto& entry) { return entry.Get() != nullptr; }))
            return enemies;
    }
    return enemyDefinitions_;
}

// Same rule as the enemy pool: one usable path selects the rift's whole list, empty paths
// included, which PickEnemySprite then filters out.
const std::vector<Engine::AssetPath>& RiftCombatManager::GetEnemySpritesV26() const {
    if (const Rifts::RiftDefinition* rift = activeRiftV26_.Get()) {
        const auto& sprites = rift->FallbackEnemySprites();
        if (std::any_of(sprites.begin(), sprites.end(),
                        [](const Engine::AssetPath& path) { return !path.Empty(); }))
            return sprites;
    }
    return enemySprites_;
}

// Draws evenly among the entries that fit, so a template listed twice is twice as likely. The boss
// flag must match exactly: a boss floor never takes an ordinary template, nor an ordinary floor a
// boss.
const RPG::EnemyData* RiftCombatManager::PickEnemyDefinition(bool bossRequired) const {
    std::vector<const RPG::EnemyData*> candidates;
    for (const auto& entry : GetEnemyPoolV26()) {
        const RPG::EnemyData* enemy = entry.Get();
        if (enemy != nullptr && enemy->IsAvailableAt(powerLevel_) && enemy->IsBoss() == bossRequired) {
            candidates.push_back(enemy);
        }
    }
    // Must come before the draw, since an empty list has no valid index. Null sends SpawnNextEnemy
    // to its fallback enemy.
    if (candidates.empty()) return nullptr;
    // The upper end is exclusive, so three candidates give an index from 0 to 2.
    return candidates[static_cast<std::size_t>(
        Engine::GlobalRandom().Range(0, static_cast<int>(candidates.size())))];
}

Engine::AssetPath RiftCombatManager::PickEnemySprite() const {
    const Engine::AssetPath* picked = PickOne(NonEmptyPaths(GetEnemySpritesV26()));
    // An empty path is a valid answer: Configure then switches the renderer off.
    return picked != nullptr ? *picked : Engine::AssetPath{};
}

// Fills the one enemy combatant afresh, stores its rewards, renews the per-battle passives and
// opens the player's turn. It does nothing without an active run, an enemy left on the floor or a
// combatant to fill, and it does not lower the floor's enemy count itself.
void RiftCombatManager::SpawnNextEnemy() {
    if (!runActive_ || enemiesRemainingInFloor_ < 1) return;
    RiftEnemyCombatant* enemy = enemyCombatant_.Get();
    if (enemy == nullptr) return;
    const std::int32_t p = powerLevel_;
    const bool boss = IsBossFloor(p);
    const RPG::EnemyData* data = PickEnemyDefinition(boss);

    std::string name;
    Engine::AssetPath picture;
    float health = 1.0f, damage = 1.0f, xp = 1.0f, gold = 1.0f;
    if (data != nullptr) {
        name = data->DisplayName();
        picture = data->Sprite();
        health = data->HealthMultiplier();
        damage = data->DamageMultiplier();
        xp = data->XpMultiplier();
        gold = data->GoldMultiplier();
        // The boss factors multiply the template's own, so a damage factor of 1.5 under a boss
        // factor of 2 gives 3. Health gets no boss factor here; it rests on the template's
        // multiplier, or on 1 for the fallback enemy.
        if (boss) {
            damage *= GetBossDamageMultiplier();
            xp *= GetBossXpMultiplier();
            gold *= GetBossGoldMultiplier();
        }
    } else {
        picture = PickEnemySprite();
        if (boss) {
            // The warning is skipped while jumpActive_ is set; the fallback boss itself is built
            // the same way.
            if (!jumpActive_) {
                Engine::Log::Warning(
                    "[RiftCombatManager] Power de Boss sem EnemyData marcado como Boss disponível. Usando "
                    "fallback visual com regras de Boss.");
            }
            name = "Guardião da Fenda";
            damage = GetBossDamageMultiplier();
            xp = GetBossXpMultiplier();
            gold = GetBossGoldMultiplier();
        } else {
            name = std::string(RiftEnemyCombatant::DefaultDisplayName);
        }
    }

    // The power level's formula comes first and torment scales its rounded result. Damage and
    // rewards below follow the same order.
    const std::int32_t maxHealth = ScaleEnemyHealthV21(GetEnemyHealth(p, health));
    const RPG::EnemyDamageRange range = GetEnemyDamageRange(p, damage);
    const std::int32_t damageMin = ScaleEnemyStatV26(range.min, true);
    const std::int32_t damageMax = ScaleEnemyStatV26(range.max, true);
    // The rewards are kept on the manager, not on the combatant, so they hold for the current
    // enemy only and the next spawn overwrites them.
    currentEnemyXpReward_ = ScaleEnemyRewardV26(GetEnemyXp(p, xp));
    currentEnemyGoldReward_ = ScaleEnemyRewardV26(GetEnemyGold(p, gold));
    const std::int32_t layers = GetBarrierLayersForPowerLevel(p, boss);
    enemy->Configure(picture, name, maxHealth, damageMin, damageMax, data, boss, layers,
                     GetBarrierDamageReduction());

    // Set anew for the battle rather than added to, so unused rerolls do not carry over to the
    // next enemy. A negative passive total counts as none.
    rerollsRemainingThisBattle_ = std::max(
        0, Engine::RoundToInt(GetPassiveEffectAmount(RPG::RPGEffectType::RerollNaturalOnePerBattle)));
    const std::int32_t shield =
        Engine::RoundToInt(GetPassiveEffectAmount(RPG::RPGEffectType::StartBattleShield));
    if (shield > 0) {
        if (RiftPlayerCombatant* fighter = playerCombatant_.Get()) fighter->AddShield(shield);
    }
    phase_ = RiftCombatPhase::PlayerTurn;

    // An ordinary enemy without layers matches neither branch, so the log keeps its previous text.
    if (boss) {
        combatLog_ = "BOSS — " + name + ". Dano x" +
                     Engine::FormatNumber(static_cast<double>(GetBossDamageMultiplier()), "0.#",
                                          Engine::NumberCulture::Device()) +
                     " • Barreira x" + std::to_string(layers) + ".";
    } else if (layers > 0) {
        combatLog_ = name + " surgiu protegido por " + std::to_string(layers) +
                     (layers == 1 ? " camada de Barreira da Fenda." : " camadas de Barreira da Fenda.");
    }
    // Everything above still takes effect during a jump: the enemy, the rewards, the shield and
    // the phase. Only the screen, the checkpoint and the automatic battle are left out.
    if (jumpActive_) return;

    RefreshUI();
    if (RiftCombatScreen* screen = combatUI_.Get()) {
        if (boss) screen->ShowBossEntrance(name, layers);
        screen->ShowTurnBanner("SEU TURNO", true);
    }
    SaveRiftCheckpoint(false, false, false, false);
    // Scheduled last, once the enemy is configured and the phase is already the player's turn.
    ScheduleAutoBattleFlow();
}

}  // namespace Velmo::Combat
