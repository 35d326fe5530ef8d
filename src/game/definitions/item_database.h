#pragma once

// The item catalogue: every item by id, compared ignoring case. It holds the designers' items and takes in
// the items the server publishes while they last. The catalogue owns none of them: it refers to each
// weakly, so an item destroyed while listed simply drops out of it.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/lifetime.h"
#include "game/definitions/item_data.h"

namespace Velmo::RPG {

class ItemDatabase {
public:
    ItemDatabase() = default;
    // A later item with the same id takes the place of an earlier one in the lookup.
    explicit ItemDatabase(const std::vector<const ItemData*>& items);

    // The listed items still in existence, in order.
    std::vector<const ItemData*> Items() const;
    // The item under the id (trimmed, any letter case), or nullptr for a blank or unknown id.
    const ItemData* GetById(std::string_view id) const;

    // Takes in an item built at run time. False for nullptr, a blank id, or an id another item holds;
    // true when it is listed now, including when it already was.
    bool RegisterLiveItem(const ItemData* item);
    // Drops the item when it is the one listed under its id; any other item keeps its place.
    void UnregisterLiveItem(const ItemData* item);

    static std::string NormalizeId(std::string_view id) { return RPG::NormalizeId(id); }

private:
    using Ref = Engine::Weak<const ItemData>;
    static Ref RefTo(const ItemData* item) { return Ref(item, item->Token()); }

    std::vector<Ref> items_;
    std::unordered_map<std::string, Ref> lookup_;
};

}  // namespace Velmo::RPG
