#pragma once

// The market's stock: which items it sells, at which price and from which player level.

#include <cstdint>
#include <vector>

#include "engine/core/record_fields.h"
#include "game/definitions/definition_checks.h"
#include "game/definitions/definition_ref.h"
#include "game/definitions/item_data.h"

namespace Velmo::RPG {

struct ShopCatalogEntry {
    DefinitionRef<ItemData> item;
    // A negative value sells at the item's own buy price.
    std::int32_t priceOverride = -1;
    // The market refuses the item to players below this level.
    std::int32_t minPlayerLevel = 1;

    // 0 without an item (or once it is withdrawn), the override when it is 0 or more, else the item's buy
    // price.
    std::int32_t GetPrice() const;

    static constexpr auto Fields() {
        return Engine::RecordFields(Engine::Field("item", &ShopCatalogEntry::item),
                                    Engine::Field("priceOverride", &ShopCatalogEntry::priceOverride),
                                    Engine::Field("minPlayerLevel", &ShopCatalogEntry::minPlayerLevel));
    }
};

struct ShopCatalogData {
    std::vector<ShopCatalogEntry> entries;

    const std::vector<ShopCatalogEntry>& Entries() const { return entries; }

    static constexpr auto Fields() {
        return Engine::RecordFields(Engine::Field("entries", &ShopCatalogData::entries));
    }
};

// Every entry names an item, once; prices from -1 (the item's own) up, levels from 1.
void CheckShopCatalog(const ShopCatalogData& shop, DefinitionIssues& issues);

}  // namespace Velmo::RPG
