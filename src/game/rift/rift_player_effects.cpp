/*
 * Answers combat questions from a cached list of the equipped items. Every item question goes
 * through EnumerateAllEffects, which calls Resolve first, so the list is checked against the
 * current equipment before any effect is read. Callers only see totals or a yes or no; applying
 * them to a fighter is left to the caller.
 */
#include "game/rift/rift_player_effects.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "engine/scene/weak_handle.h"
#include "game/player/player_data.h"
#include "game/rift/rift_enemy_combatant.h"

namespace Velmo::Combat {

using RPG::RPGEffect;
using RPG::RPGEffectType;

RiftPlayerEffects::RiftPlayerEffects(const Player::PlayerData* player, const RPG::ItemDatabase* items)
    : items_(items) {
    player_ = Engine::MakeWeak(player);
}

const Player::PlayerData* RiftPlayerEffects::PlayerState() const { return player_.Get(); }

// Ids are compared slot by slot, so the same items in another order also count as a change. An id
// the catalogue did not know is not looked up again here; that takes Refresh.
bool RiftPlayerEffects::EquipmentMatches(const Player::PlayerData& player) const {
    const auto entries = player.EquippedItems();
    if (entries.size() != equipped_.size()) return false;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].itemId != equipped_[i].itemId) return false;
        // A known item that has been destroyed may have a successor under its id.
        const Equipped& kept = equipped_[i];
        if (kept.known && kept.item.Get() == nullptr) return false;
    }
    return true;
}

bool RiftPlayerEffects::Resolve() const {
    const Player::PlayerData* player = PlayerState();
    if (player == nullptr || items_ == nullptr) return false;
    if (resolved_ && EquipmentMatches(*player)) return true;

    // The player state keeps equipped ids normalised and never blank.
    const auto entries = player->EquippedItems();
    // Entries that stay are reused, so each field has to be overwritten below or an old item would
    // linger under a new id.
    equipped_.resize(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Equipped& entry = equipped_[i];
        entry.itemId = entries[i].itemId;
        const RPG::ItemData* item = items_->GetById(entry.itemId);
        entry.item = Engine::MakeWeak(item);
        // Kept apart from the weak handle, which is empty both for an unknown id and for a
        // destroyed item; only the second should force a new lookup.
        entry.known = item != nullptr;
    }
    resolved_ = true;
    return true;
}

float RiftPlayerEffects::GetPassiveEffectAmount(RPGEffectType type) const {
    const Player::PlayerData* player = PlayerState();
    if (player == nullptr) return 0.0f;
    // The transcendence bonus counts even without a catalogue, because only the item part depends
    // on Resolve.
    float total = player->GetTranscendencePassiveBonus(type);
    EnumerateAllEffects([&](const RPGEffect& effect) {
        // Effects with a lower chance are left out rather than rolled, so asking twice gives the
        // same answer and draws no dice.
        if (effect.effectType == type && effect.chancePercent >= 100.0f) total += effect.amount;
    });
    return total;
}

std::int32_t RiftPlayerEffects::GetConditionalBonusDamage(std::int32_t d20Roll) const {
    std::int32_t total = 0;
    EnumerateAllEffects([&](const RPGEffect& effect) {
        bool applies = false;
        if (effect.effectType == RPGEffectType::BonusDamageOnRollAtLeast) {
            // RollChance stays last in the condition, so a face below the threshold draws nothing
            // and later rolls keep their sequence.
            const std::int32_t threshold = effect.threshold > 0 ? effect.threshold : 15;
            applies = d20Roll >= threshold && effect.RollChance();
        } else if (effect.effectType == RPGEffectType::BonusDamageOnEvenRoll) {
            // The upper bound shuts out the 20, although it is even.
            applies = d20Roll % 2 == 0 && d20Roll >= 2 && d20Roll <= 18 && effect.RollChance();
        }
        // Each amount is rounded on its own: two effects of 0.4 add 0, not 1.
        if (applies) total = Engine::SaturatingAdd(total, Engine::RoundToInt(effect.amount));
    });
    return std::max(0, total);
}

bool RiftPlayerEffects::CanExecuteWithNineteen(const RiftEnemyCombatant* enemy) const {
    if (enemy == nullptr || enemy->MaxHealth() <= 0) return false;
    // In single precision and in this order, so 30 of 100 comes out a hair above 30.
    const float healthPercent =
        static_cast<float>(enemy->CurrentHealth()) / static_cast<float>(enemy->MaxHealth()) * 100.0f;
    bool executes = false;
    EnumerateAllEffects([&](const RPGEffect& effect) {
        // Once one effect has fired, the rest are passed over without a draw. The return leaves
        // only this visit; the enumeration itself runs on.
        if (executes || effect.effectType != RPGEffectType::ExecuteOnNineteenBelowPercent) return;
        // With no threshold, an amount of 25 gives a limit of 25; a threshold of 250 is held to
        // 100, and an amount of 0 still gives 1.
        const std::int32_t limit =
            std::clamp(effect.threshold > 0 ? effect.threshold : Engine::RoundToInt(effect.amount), 1, 100);
        executes = healthPercent <= static_cast<float>(limit) && effect.RollChance();
    });
    return executes;
}

std::int32_t RiftPlayerEffects::TriggerHealEffects(RPGEffectType type, std::int32_t triggerCount) const {
    if (triggerCount <= 0) return 0;
    std::int32_t total = 0;
    EnumerateAllEffects([&](const RPGEffect& effect) {
        if (effect.effectType != type) return;
        const std::int32_t amount = Engine::RoundToInt(effect.amount);
        // An effect that always fires (or never does) draws nothing, so its triggers need no loop.
        if (effect.chancePercent >= 100.0f) {
            if (amount >= 0)
                total = Engine::SaturatingAdd(total, Engine::SaturatingMultiply(amount, triggerCount));
            return;
        }
        // The negated comparison lets a chance that is no number into the loop, where RollChance
        // decides. The draw comes before the sign test, so a negative amount uses up as many dice
        // as a positive one.
        for (std::int32_t i = 0; i < triggerCount && !(effect.chancePercent <= 0.0f); ++i) {
            if (effect.RollChance() && amount >= 0) total = Engine::SaturatingAdd(total, amount);
        }
    });
    return total;
}

}  // namespace Velmo::Combat
