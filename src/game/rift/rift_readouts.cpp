// What the screen reads of the run: the hero's attributes and switches, the dice and potions at hand,
// both fighters' health, shield and barrier, and where their damage popups start. Each answers a neutral
// value when the player or the fighter is missing, so the screen can draw before the scene is complete.

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/numbers.h"
#include "engine/scene/transform.h"
#include "game/player/player_data.h"
#include "game/rift/rift_combat_manager.h"
#include "game/rift/rift_omen_combat_modifier.h"

namespace Velmo::Combat {

// Incompatible means at least one imposed omen is unsupported: a rift with two omens and a hero
// who supports one of them still pays the full price. Without a rift, a player or a selected class
// the answer is false, so damage stays unreduced.
bool RiftCombatManager::IsOmenIncompatibleV26() const {
    const Rifts::RiftDefinition* rift = activeRiftV26_.Get();
    const Player::PlayerData* player = playerData_.Get();
    const UI::CharacterClassData* hero = player != nullptr ? player->SelectedClass() : nullptr;
    return rift != nullptr && hero != nullptr &&
           RiftOmenCombatModifier::IsIncompatible(rift->ActiveOmens(), hero->SupportedOmens());
}

std::int32_t RiftCombatManager::DodgeAttribute() const {
    const Player::PlayerData* player = playerData_.Get();
    return player != nullptr ? player->DodgeAttribute() : 40;
}

std::int32_t RiftCombatManager::CounterAttackAttribute() const {
    const Player::PlayerData* player = playerData_.Get();
    return player != nullptr ? player->CounterAttackAttribute() : 40;
}

bool RiftCombatManager::AutoDodgeEnabled() const {
    const Player::PlayerData* player = playerData_.Get();
    return player != nullptr && player->AutoDodgeEnabled();
}

bool RiftCombatManager::AutoBattleEnabled() const {
    const Player::PlayerData* player = playerData_.Get();
    return player != nullptr && player->AutoBattleEnabled();
}

// The fallback is 1 and not 0 because the value is a multiplier, and 1 leaves the speed as it is.
std::int32_t RiftCombatManager::CombatSpeedMultiplier() const {
    const Player::PlayerData* player = playerData_.Get();
    return player != nullptr ? player->RiftSpeedMultiplier() : 1;
}

// Despite the name this is a share from 0 to 1. A base of 0.3 with four potion_heal levels gives
// 0.5, and further levels stop counting at 1.
float RiftCombatManager::PotionHealPercent() const {
    const Player::PlayerData* player = playerData_.Get();
    const float levels =
        player != nullptr ? static_cast<float>(player->GetTranscendenceLevel("potion_heal")) : 0.0f;
    return Engine::Clamp01(potionHealPercent_ + 0.05f * levels);
}

// Clamped on reading, so a configured value outside 0..1 never reaches a caller.
float RiftCombatManager::AutoPotionThreshold() const { return Engine::Clamp01(autoPotionThreshold_); }

// The count is looked up by the potion's item id, so a missing potion definition reads as 0 even
// if the player owns some.
std::int32_t RiftCombatManager::PotionCount() const {
    const Player::PlayerData* player = playerData_.Get();
    const RPG::ItemData* potion = healingPotion_.Get();
    return player != nullptr && potion != nullptr ? player->GetItemQuantity(potion->ItemId()) : 0;
}

// The 0 without a player also makes CanJumpToHard refuse, since it needs a positive value.
std::int32_t RiftCombatManager::GuaranteedDamage() const {
    const Player::PlayerData* player = playerData_.Get();
    return player != nullptr ? player->GuaranteedDamage() : 0;
}

std::int32_t RiftCombatManager::CurrentD4Count() const {
    const Player::PlayerData* player = playerData_.Get();
    return player != nullptr ? player->D4Count() : 0;
}

// Without a player one D20 remains as the base, unlike the D4 count, which falls to 0. The passive
// amount is rounded before it is added, so 2 stored dice and 1.4 extra give 3; a negative bonus
// cannot take the count below 0.
std::int32_t RiftCombatManager::CurrentD20Count() const {
    const Player::PlayerData* player = playerData_.Get();
    const std::int32_t stored = player != nullptr ? player->D20Count() : 1;
    const std::int32_t extra =
        Engine::RoundToInt(GetPassiveEffectAmount(RPG::RPGEffectType::ExtraTemporaryD20));
    return std::max(0, Engine::SaturatingAdd(stored, extra));
}

bool RiftCombatManager::EnemyIsBoss() const {
    const RiftEnemyCombatant* enemy = enemyCombatant_.Get();
    return enemy != nullptr && enemy->IsBoss();
}

std::int32_t RiftCombatManager::EnemyBarrierLayers() const {
    const RiftEnemyCombatant* enemy = enemyCombatant_.Get();
    return enemy != nullptr ? enemy->BarrierLayers() : 0;
}

std::int32_t RiftCombatManager::EnemyMaxBarrierLayers() const {
    const RiftEnemyCombatant* enemy = enemyCombatant_.Get();
    return enemy != nullptr ? enemy->MaxBarrierLayers() : 0;
}

// With no enemy present the manager's own reduction is shown in place of 0. The fraction becomes
// whole points, so 0.25 reads as 25.
std::int32_t RiftCombatManager::EnemyBarrierDamageReductionPercent() const {
    const RiftEnemyCombatant* enemy = enemyCombatant_.Get();
    const float reduction = enemy != nullptr ? enemy->BarrierDamageReduction() : GetBarrierDamageReduction();
    return Engine::RoundToInt(100.0f * reduction);
}

std::int32_t RiftCombatManager::PlayerCurrentHealth() const {
    const RiftPlayerCombatant* fighter = playerCombatant_.Get();
    return fighter != nullptr ? fighter->CurrentHealth() : 0;
}

// The maximum falls back to 1 while the current health falls back to 0, so a health bar that
// divides one by the other comes out empty instead of dividing by zero.
std::int32_t RiftCombatManager::PlayerMaxHealth() const {
    const RiftPlayerCombatant* fighter = playerCombatant_.Get();
    return fighter != nullptr ? fighter->MaxHealth() : 1;
}

std::int32_t RiftCombatManager::PlayerShield() const {
    const RiftPlayerCombatant* fighter = playerCombatant_.Get();
    return fighter != nullptr ? fighter->Shield() : 0;
}

std::int32_t RiftCombatManager::EnemyCurrentHealth() const {
    const RiftEnemyCombatant* enemy = enemyCombatant_.Get();
    return enemy != nullptr ? enemy->CurrentHealth() : 0;
}

// Falls back to 1 for the same reason as the player's maximum.
std::int32_t RiftCombatManager::EnemyMaxHealth() const {
    const RiftEnemyCombatant* enemy = enemyCombatant_.Get();
    return enemy != nullptr ? enemy->MaxHealth() : 1;
}

// The name is returned as a string of its own, so the caller may keep it after the enemy is gone.
std::string RiftCombatManager::EnemyDisplayName() const {
    const RiftEnemyCombatant* enemy = enemyCombatant_.Get();
    return enemy != nullptr ? enemy->DisplayName() : std::string(RiftEnemyCombatant::DefaultDisplayName);
}

namespace {

// Picks a point just above the fighter's picture, or a fixed height above its object when there is
// no picture with a size. A missing fighter gives the zero vector.
Engine::Vector3 PopupOrigin(const Engine::Component* fighter, const Engine::SpriteRenderer* picture) {
    if (fighter == nullptr) return {};
    // The size is optional and has to be tested before it is dereferenced below.
    if (picture != nullptr && picture->size) {
        // Without a placing transform the picture counts as standing at the origin with a scale of
        // 1.
        const Engine::Transform* transform = Engine::PlacingTransform(picture->Object());
        const Engine::Vector3 centre = transform != nullptr ? transform->WorldPosition() : Engine::Vector3{};
        const float scale = transform != nullptr ? transform->WorldScale().y : 1.0f;
        // The absolute value matters for a picture flipped by a negative scale, which would
        // otherwise put the popup below the centre. Height 3 at scale -1 gives 1.5, so a centre at
        // y 2 puts the popup at 3.75.
        const float halfHeight = 0.5f * std::fabs(picture->size->y * scale);
        return {centre.x, centre.y + halfHeight + 0.25f, centre.z};
    }
    // The picture's height is unknown here, so a fixed offset of 1.25 stands in for half the
    // height plus the gap.
    const Engine::Vector3 position = Engine::WorldPositionOf(fighter->Object());
    return {position.x, position.y + 1.25f, position.z};
}

}  // namespace

// The fighter is tested before its renderer is asked for, because the argument is evaluated before
// PopupOrigin can do its own null check.
Engine::Vector3 RiftCombatManager::PlayerDamageWorldPosition() const {
    const RiftPlayerCombatant* fighter = playerCombatant_.Get();
    return PopupOrigin(fighter, fighter != nullptr ? fighter->SpriteRenderer() : nullptr);
}

// Follows the same rule as the player's popup, so both sides' numbers start at matching heights
// above their pictures.
Engine::Vector3 RiftCombatManager::EnemyDamageWorldPosition() const {
    const RiftEnemyCombatant* fighter = enemyCombatant_.Get();
    return PopupOrigin(fighter, fighter != nullptr ? fighter->SpriteRenderer() : nullptr);
}

}  // namespace Velmo::Combat
