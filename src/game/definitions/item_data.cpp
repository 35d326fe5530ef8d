/*
 * Turns item fields into values the game can use, on three paths. The price and stack accessors
 * floor what is stored, ConfigureLive clamps incoming catalogue values before storing them, and
 * CheckItem reports bad values without changing them. SupportsSlot derives the fitting slots from
 * the kind alone.
 */
#include "game/definitions/item_data.h"

#include <algorithm>

#include "engine/core/numbers.h"

namespace Velmo::RPG {

std::int32_t ItemData::MaxStack() const { return std::max(1, maxStack); }
std::int32_t ItemData::BuyPrice() const { return std::max(0, buyPrice); }
std::int32_t ItemData::SellPrice() const { return std::max(0, sellPrice); }

bool ItemData::SupportsSlot(EquipmentSlot slot) const {
    switch (itemType) {
        case RPG::ItemType::Armor:
            return slot == EquipmentSlot::Armor;
        case RPG::ItemType::Ring:
            return slot == EquipmentSlot::Ring1 || slot == EquipmentSlot::Ring2;
        case RPG::ItemType::Amulet:
            return slot == EquipmentSlot::Amulet;
        case RPG::ItemType::Stone:
            return slot == EquipmentSlot::Stone1 || slot == EquipmentSlot::Stone2;
        case RPG::ItemType::Relic:
            return slot == EquipmentSlot::Relic;
        case RPG::ItemType::Consumable:
            return false;
    }
    // Reached when itemType holds a number outside the enumerators; such an item fits no slot.
    return false;
}

void ItemData::ConfigureLive(std::string_view id, std::string_view title, std::string_view lore,
                             std::int32_t type, std::int32_t tier, std::int32_t stack, std::int32_t buy,
                             std::int32_t sell, const Engine::AssetPath& sprite,
                             const std::vector<RPGEffect>& liveEffects) {
    itemId = NormalizeId(id);
    displayName = std::string(title);
    description = std::string(lore);
    // Clamped before the cast so that the enum holds a declared value: 9 becomes 5, Consumable,
    // and -1 becomes 0, Armor.
    itemType = static_cast<RPG::ItemType>(Engine::Clamp(type, 0, 5));
    rarity = static_cast<ItemRarity>(Engine::Clamp(tier, 0, 5));
    maxStack = Engine::Clamp(stack, 1, kMaxItemStack);
    buyPrice = Engine::Clamp(buy, 0, kMaxItemPrice);
    // Must follow the buyPrice line, whose clamped result is the upper bound here. With buy 100
    // and sell 150 the item sells for 100.
    sellPrice = Engine::Clamp(sell, 0, buyPrice);
    if (!sprite.Empty()) icon = sprite;
    // Collected aside and moved in at the end, so liveEffects may even be this item's own effects
    // list.
    std::vector<RPGEffect> kept;
    for (RPGEffect effect : liveEffects) {
        // Counts the effects kept, not those read, so skipped kinds use up no room.
        if (kept.size() >= kMaxItemEffects) break;
        if (!IsDefinedEffectType(effect.effectType)) continue;
        effect.threshold = Engine::Clamp(effect.threshold, 0, kMaxEffectThreshold);
        effect.amount = Engine::Clamp(effect.amount, -kMaxEffectAmount, kMaxEffectAmount);
        effect.chancePercent = Engine::Clamp(effect.chancePercent, 0.0f, 100.0f);
        kept.push_back(effect);
    }
    effects = std::move(kept);
}

void CheckItem(const ItemData& item, DefinitionIssues& issues) {
    const auto root = DefinitionIssues::Root();
    issues.NotBlank(root.At("itemId"), item.itemId);
    issues.NotBlank(root.At("displayName"), item.displayName);
    issues.InRange(root.At("maxStack"), item.maxStack, 1, kMaxItemStack);
    // The result is kept so that the two prices are compared only when both are in range. The sell
    // price is tested first in the condition below, so its own range issue is recorded even when
    // the buy price is bad.
    const bool buyInRange = issues.InRange(root.At("buyPrice"), item.buyPrice, 0, kMaxItemPrice);
    if (issues.InRange(root.At("sellPrice"), item.sellPrice, 0, kMaxItemPrice) && buyInRange &&
        item.sellPrice > item.buyPrice) {
        issues.Add(root.At("sellPrice"), "higher than the buy price");
    }
    if (item.effects.size() > kMaxItemEffects) {
        issues.Add(root.At("effects"), "more than " + std::to_string(kMaxItemEffects) + " effects");
    }
    for (std::size_t i = 0; i < item.effects.size(); ++i) {
        CheckEffect(item.effects[i], issues, root.At("effects").Index(i));
    }
}

}  // namespace Velmo::RPG
