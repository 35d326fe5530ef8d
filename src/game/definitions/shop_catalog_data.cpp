/*
 * Works out what a stock entry costs at the moment of asking, and checks a whole catalogue by
 * adding an issue with its path for each broken rule, without stopping at the first.
 */
#include "game/definitions/shop_catalog_data.h"

#include <limits>
#include <set>
#include <string>

namespace Velmo::RPG {

std::int32_t ShopCatalogEntry::GetPrice() const {
    const ItemData* target = item.Get();
    // Tested before the override, so a withdrawn item costs 0 even with an override of 500.
    if (target == nullptr) return 0;
    if (priceOverride >= 0) return priceOverride;
    return target->BuyPrice();
}

void CheckShopCatalog(const ShopCatalogData& shop, DefinitionIssues& issues) {
    std::set<std::string> stocked;
    for (std::size_t i = 0; i < shop.entries.size(); ++i) {
        const ShopCatalogEntry& entry = shop.entries[i];
        const auto where = DefinitionIssues::Root().At("entries").Index(i);
        // Empty ids stay out of the set, so two entries without an item are reported as missing,
        // not as duplicates.
        if (entry.item.Id().empty()) {
            issues.Add(where.At("item"), "an entry needs an item");
        } else if (!stocked.insert(entry.item.Id()).second) {
            issues.Add(where.At("item"), "the item is already in stock");
        }
        issues.InRange(where.At("priceOverride"), entry.priceOverride, -1, kMaxItemPrice);
        issues.InRange(where.At("minPlayerLevel"), entry.minPlayerLevel, 1,
                       std::numeric_limits<std::int32_t>::max());
    }
}

}  // namespace Velmo::RPG
