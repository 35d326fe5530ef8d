// The manager's settings and its scene references: each setter holds its target weakly, and whatever the
// scene left unset is looked up by its interface when the manager wakes, is enabled or enters the rift.
// The player's effects are rebuilt whenever the player or the catalogue behind them changes.

#include <memory>
#include <type_traits>

#include "engine/core/numbers.h"
#include "engine/scene/scene.h"
#include "engine/scene/weak_handle.h"
#include "game/player/player_data.h"
#include "game/rift/rift_combat_manager.h"
#include "game/rift/rift_combat_screen.h"
#include "game/rift/rift_lobby.h"
#include "game/rift/rift_screen_flow.h"

namespace Velmo::Combat {
namespace {

// A weak handle to an interface implemented by a component, which gives it its lifetime.
template <typename T>
Engine::Weak<T> WeakHandle(T* target) {
    // A null target gives an empty handle, so passing nullptr to a setter clears the reference,
    // and a later ResolveReferences may fill it again.
    if (target == nullptr) return {};
    // Components and game objects go to MakeWeak directly. The other types are plain interfaces
    // with no lifetime token of their own, so the object behind them has to supply one.
    if constexpr (std::is_base_of_v<Engine::Component, T> || std::is_same_v<T, Engine::GameObject>) {
        return Engine::MakeWeak(target);
    } else {
        // Casts sideways from the interface to the component that implements it; T has to be
        // polymorphic for this. A target that is no component yields an empty handle, as if
        // nothing had been set.
        auto* component = dynamic_cast<Engine::Component*>(target);
        return component != nullptr ? Engine::Weak<T>(target, component->Token()) : Engine::Weak<T>();
    }
}

// NaN fails the comparison and comes back as low, which std::max(value, low) would let through. A
// delay of 0 with a low of 0.05 becomes 0.05.
float AtLeast(float value, float low) { return value >= low ? value : low; }

}  // namespace

// Delegates so that the default settings pass through the same limits as supplied ones.
RiftCombatManager::RiftCombatManager() : RiftCombatManager(Settings{}) {}

// Out-of-range settings are pulled to the nearest limit rather than rejected: a
// dodgeDamageThreshold of 1.5 becomes 1.0 and a negative actionDelay becomes 0.05, so the waits
// built on these delays stay above zero.
RiftCombatManager::RiftCombatManager(Settings settings)
    : autoStartWhenEnabled_(settings.autoStartWhenEnabled),
      actionDelay_(AtLeast(settings.actionDelay, 0.05f)),
      diceRollDuration_(AtLeast(settings.diceRollDuration, 0.1f)),
      afterPlayerHitDelay_(AtLeast(settings.afterPlayerHitDelay, 0.05f)),
      enemyWindupDelay_(AtLeast(settings.enemyWindupDelay, 0.05f)),
      afterEnemyHitDelay_(AtLeast(settings.afterEnemyHitDelay, 0.05f)),
      dodgeDamageThreshold_(Engine::Clamp(settings.dodgeDamageThreshold, 0.01f, 1.0f)),
      attributeRollDuration_(AtLeast(settings.attributeRollDuration, 0.05f)),
      counterAttackDelay_(AtLeast(settings.counterAttackDelay, 0.05f)),
      autoPotionThreshold_(Engine::Clamp(settings.autoPotionThreshold, 0.05f, 0.95f)),
      potionHealPercent_(Engine::Clamp(settings.potionHealPercent, 0.05f, 1.0f)),
      autoBattleDecisionDelay_(AtLeast(settings.autoBattleDecisionDelay, 0.05f)),
      v22ExtraTormentDamage_(Engine::Clamp(settings.v22ExtraTormentDamage, 1.0f, 2.0f)) {}

RiftCombatManager::~RiftCombatManager() = default;

// ---- References

void RiftCombatManager::SetPlayerCombatant(RiftPlayerCombatant* combatant) {
    playerCombatant_ = WeakHandle(combatant);
}
void RiftCombatManager::SetEnemyCombatant(RiftEnemyCombatant* combatant) {
    enemyCombatant_ = WeakHandle(combatant);
}
void RiftCombatManager::SetCombatScreen(RiftCombatScreen* screen) { combatUI_ = WeakHandle(screen); }
void RiftCombatManager::SetScreenFlow(RiftScreenFlow* flow) { gameFlow_ = WeakHandle(flow); }
void RiftCombatManager::SetCityObject(Engine::GameObject* object) { cityObject_ = WeakHandle(object); }
// ResolveReferences has no fallback for the arena. If it stays unset and there is no screen flow,
// ReturnToCity deactivates the manager's own object instead.
void RiftCombatManager::SetArenaObject(Engine::GameObject* object) { arenaObject_ = WeakHandle(object); }
void RiftCombatManager::SetPlayerData(Player::PlayerData* player) { playerData_ = WeakHandle(player); }
void RiftCombatManager::SetArenaBackground(Engine::SpriteRenderer* renderer) {
    v26ArenaBackground_ = WeakHandle(renderer);
}
void RiftCombatManager::SetMusicSource(Engine::AudioSource* source) { v26MusicSource_ = WeakHandle(source); }
// Stored as given, without WeakHandle. Effects() notices the change on its next call, by comparing
// against effectsItems_.
void RiftCombatManager::SetItemDatabase(const RPG::ItemDatabase* items) { itemDatabase_ = items; }

void RiftCombatManager::SetEnemyDefinitions(const std::vector<const RPG::EnemyData*>& enemies) {
    // The new list replaces the old one. Null entries are not filtered out here.
    enemyDefinitions_.clear();
    for (const RPG::EnemyData* enemy : enemies) enemyDefinitions_.emplace_back(enemy);
}

// Fills empty handles only, so a reference given through a setter wins and repeated calls are
// harmless.
void RiftCombatManager::ResolveReferences() {
    const Engine::Scene& scene = GetScene();
    if (!gameFlow_) gameFlow_ = WeakHandle(RiftScreenFlow::Instance());
    if (!gameFlow_) gameFlow_ = WeakHandle(scene.FindComponent<RiftScreenFlow>(true));
    if (!playerData_) playerData_ = WeakHandle(Player::PlayerData::Instance());
    if (!playerData_) playerData_ = WeakHandle(scene.FindComponent<Player::PlayerData>(true));
    if (!playerCombatant_) playerCombatant_ = WeakHandle(scene.FindComponent<RiftPlayerCombatant>(true));
    if (!enemyCombatant_) enemyCombatant_ = WeakHandle(scene.FindComponent<RiftEnemyCombatant>(true));
    if (!combatUI_) combatUI_ = WeakHandle(scene.FindComponent<RiftCombatScreen>(true));
    // Needs the flow lookups above to have run: the city object matters only without a screen
    // flow, when EnterRift and ReturnToCity switch the objects themselves.
    if (!cityObject_ && !gameFlow_) {
        if (auto* lobby = dynamic_cast<Engine::Component*>(scene.FindComponent<RiftLobby>(true))) {
            cityObject_ = WeakHandle(&lobby->Object());
        }
    }
}

// Builds on demand, so a setter costs nothing until the next call. A rebuild destroys the previous
// object, so callers should not keep the returned reference across calls.
RiftPlayerEffects& RiftCombatManager::Effects() const {
    const Player::PlayerData* player = playerData_.Get();
    if (!effects_ || effectsPlayer_.Get() != player || effectsItems_ != itemDatabase_) {
        effects_ = std::make_unique<RiftPlayerEffects>(player, itemDatabase_);
        effectsPlayer_ = Engine::MakeWeak(player);
        effectsItems_ = itemDatabase_;
    }
    return *effects_;
}

}  // namespace Velmo::Combat
