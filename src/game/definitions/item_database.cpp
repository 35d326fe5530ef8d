/*
 * Keeps weak references in two places: items_ gives the listing order, lookup_ finds an item by
 * its normalized id. Registering and unregistering update both together, and every read goes
 * through Get(), which yields null once an item is gone.
 */
#include "game/definitions/item_database.h"

#include <algorithm>

#include "engine/core/text.h"

namespace Velmo::RPG {

ItemDatabase::ItemDatabase(const std::vector<const ItemData*>& items) {
    for (const ItemData* item : items) {
        if (item == nullptr) continue;
        // Listed before the id is looked at, so items with a blank or repeated id still appear in
        // Items(), though GetById cannot reach them.
        items_.push_back(RefTo(item));
        if (const std::string id = NormalizeId(item->itemId); !id.empty())
            lookup_.insert_or_assign(id, RefTo(item));
    }
}

std::vector<const ItemData*> ItemDatabase::Items() const {
    std::vector<const ItemData*> alive;
    for (const Ref& item : items_) {
        if (const ItemData* target = item.Get()) alive.push_back(target);
    }
    return alive;
}

const ItemData* ItemDatabase::GetById(std::string_view id) const {
    if (Engine::IsBlank(id)) return nullptr;
    const auto found = lookup_.find(NormalizeId(id));
    return found == lookup_.end() ? nullptr : found->second.Get();
}

bool ItemDatabase::RegisterLiveItem(const ItemData* item) {
    if (item == nullptr) return false;
    const std::string id = NormalizeId(item->itemId);
    if (id.empty()) return false;
    // An entry whose item is gone holds the id for nobody.
    if (const auto found = lookup_.find(id); found != lookup_.end() && found->second.Get() != nullptr) {
        return found->second.Get() == item;
    }
    // Clears out dead references first, so that publishing and destroying items over and over does
    // not grow the list.
    std::erase_if(items_, [](const Ref& listed) { return listed.Get() == nullptr; });
    items_.push_back(RefTo(item));
    // The id may still be held by a dead entry, which a plain insert would leave in place.
    lookup_.insert_or_assign(id, RefTo(item));
    return true;
}

void ItemDatabase::UnregisterLiveItem(const ItemData* item) {
    if (item == nullptr) return;
    // Searches by the item's present itemId, so unregister an item before giving it another id;
    // otherwise its entry is not found and stays.
    const auto found = lookup_.find(NormalizeId(item->itemId));
    if (found == lookup_.end() || found->second.Get() != item) return;
    lookup_.erase(found);
    std::erase_if(items_,
                  [item](const Ref& listed) { return listed.Get() == item || listed.Get() == nullptr; });
}

}  // namespace Velmo::RPG
