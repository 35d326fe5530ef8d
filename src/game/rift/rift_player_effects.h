#pragma once

// What the player's build does in combat: the effects of every equipped item (an item worn in two slots
// counts twice) and the bought transcendence levels. The run asks it for passive amounts (health, defence,
// shields, rerolls, reward bonuses, the minimum roll), for the bonus a D20 face earns, whether a 19
// executes, and how much the heal effects of a trigger restore.
//
// These questions come many times for every kill of a fast-forward, so the items are looked up once and
// kept: the lookup is done again when the equipment changes or an item is destroyed, or when Refresh is
// called (after the catalogue took in new items). A question allocates nothing.
//
// Effects with a chance below 100 draw from the global dice exactly when their condition holds, in the
// order the items and their effects are listed.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "game/definitions/item_data.h"
#include "game/definitions/item_database.h"
#include "game/definitions/rpg_effect.h"

namespace Velmo::Player {
class PlayerData;
}

namespace Velmo::Combat {

class RiftEnemyCombatant;

class RiftPlayerEffects {
public:
    // Either may be null: no player state means no effects at all, no catalogue means no item effects.
    // The player state is held weakly; the catalogue must outlive this.
    RiftPlayerEffects(const Player::PlayerData* player, const RPG::ItemDatabase* items);

    // Looks every equipped item up again at the next question.
    void Refresh() { resolved_ = false; }

    // Calls visit(const RPGEffect&) for every effect of every equipped item the catalogue knows, in
    // equipment order and then list order.
    template <typename Visit>
    void EnumerateAllEffects(Visit&& visit) const {
        if (!Resolve()) return;
        for (const Equipped& entry : equipped_) {
            const RPG::ItemData* item = entry.item.Get();
            if (item == nullptr) continue;
            for (const RPG::RPGEffect& effect : item->Effects()) visit(effect);
        }
    }

    // The transcendence bonus of the kind plus the amounts of the item effects of that kind that always
    // fire (chance 100 or more). Callers round it as their rule says.
    float GetPassiveEffectAmount(RPG::RPGEffectType type) const;
    // The rounded amounts of the bonus-damage effects a D20 face earns, never below 0 in total: at least
    // the threshold (15 when none is set), or an even face of 2..18, each when its chance fires.
    std::int32_t GetConditionalBonusDamage(std::int32_t d20Roll) const;
    // Whether a 19 executes the enemy: the first execution effect whose limit (its threshold, else its
    // rounded amount, within 1..100) the enemy's health percent does not pass and whose chance fires.
    bool CanExecuteWithNineteen(const RiftEnemyCombatant* enemy) const;
    // What the heal effects of the kind restore for that many triggers: each effect tries once per
    // trigger, and a firing adds its rounded amount when that is not negative. The caller heals the
    // player's fighter with it, and asks only when there is one.
    std::int32_t TriggerHealEffects(RPG::RPGEffectType type, std::int32_t triggerCount) const;

private:
    struct Equipped {
        std::string itemId;
        Engine::Weak<const RPG::ItemData> item;  // none for an id the catalogue does not know
        bool known = false;                      // the catalogue knew the id at the lookup
    };

    // The player state, or nullptr when there is none or it has ended.
    const Player::PlayerData* PlayerState() const;
    // Brings the equipped items up to date; false when there are no item effects to read.
    bool Resolve() const;
    bool EquipmentMatches(const Player::PlayerData& player) const;

    Engine::Weak<const Player::PlayerData> player_;
    const RPG::ItemDatabase* items_;
    mutable std::vector<Equipped> equipped_;
    mutable bool resolved_ = false;
};

}  // namespace Velmo::Combat
