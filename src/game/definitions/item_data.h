#pragma once

// One item: id, names, icon, kind, rarity, stack limit, prices and effects. Designers write items as
// content files; the live catalogue builds more at run time (ConfigureLive) and destroys them again when
// the server withdraws them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/record_fields.h"
#include "game/definitions/definition_checks.h"
#include "game/definitions/definition_ref.h"
#include "game/definitions/item_kinds.h"
#include "game/definitions/rpg_effect.h"

namespace Velmo::RPG {

class ItemData : public Referable {
public:
    std::string itemId = "item";
    std::string displayName = "Item";
    std::string description;
    Engine::AssetPath icon;
    RPG::ItemType itemType = RPG::ItemType::Armor;
    ItemRarity rarity = ItemRarity::Common;
    std::int32_t maxStack = 1;
    std::int32_t buyPrice = 50;
    std::int32_t sellPrice = 20;
    std::vector<RPGEffect> effects;

    const std::string& ItemId() const { return itemId; }
    const std::string& DisplayName() const { return displayName; }
    const std::string& Description() const { return description; }
    const Engine::AssetPath& Icon() const { return icon; }
    RPG::ItemType ItemType() const { return itemType; }
    ItemRarity Rarity() const { return rarity; }
    const std::vector<RPGEffect>& Effects() const { return effects; }

    // At least 1.
    std::int32_t MaxStack() const;
    // At least 0.
    std::int32_t BuyPrice() const;
    std::int32_t SellPrice() const;

    bool IsConsumable() const { return itemType == RPG::ItemType::Consumable; }
    bool CanEquip() const { return !IsConsumable(); }
    // Rings fit either ring slot and stones either stone slot; the other kinds fit their one slot, and
    // consumables none.
    bool SupportsSlot(EquipmentSlot slot) const;

    // Fills an item from the live catalogue, holding every number to its range (sell price to at most the
    // buy price). An empty sprite leaves the icon as it was. Effects of unknown kinds are skipped, and at
    // most twelve are kept.
    void ConfigureLive(std::string_view id, std::string_view title, std::string_view lore, std::int32_t type,
                       std::int32_t tier, std::int32_t stack, std::int32_t buy, std::int32_t sell,
                       const Engine::AssetPath& sprite, const std::vector<RPGEffect>& liveEffects);

    static constexpr auto Fields() {
        using I = ItemData;
        return Engine::RecordFields(
            Engine::Field("itemId", &I::itemId), Engine::Field("displayName", &I::displayName),
            Engine::Field("description", &I::description), Engine::Field("icon", &I::icon),
            Engine::Field("itemType", &I::itemType), Engine::Field("rarity", &I::rarity),
            Engine::Field("maxStack", &I::maxStack), Engine::Field("buyPrice", &I::buyPrice),
            Engine::Field("sellPrice", &I::sellPrice), Engine::Field("effects", &I::effects));
    }
};

inline const std::string& DefinitionIdOf(const ItemData& item) { return item.itemId; }

// Ranges of the live catalogue, which the content checks apply to designers' items as well.
inline constexpr std::int32_t kMaxItemStack = 99999;
inline constexpr std::int32_t kMaxItemPrice = 100000000;

// The checks a designer's item must pass: an id and a name, the stack limit and prices within range, a
// sell price no higher than the buy price, and at most twelve valid effects.
void CheckItem(const ItemData& item, DefinitionIssues& issues);

}  // namespace Velmo::RPG
