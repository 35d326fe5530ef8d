#pragma once

// The part of an item's row that the inventory and the market share: the name, the rarity and kind line
// in the rarity's colour, and the description. An id the item catalogue does not know shows as itself.

#include <string>
#include <string_view>

#include "engine/core/lifetime.h"
#include "engine/scene/weak_handle.h"
#include "engine/ui/element.h"
#include "game/definitions/item_data.h"

namespace Velmo::UI {

struct ItemInfoLook {
    int nameSize = 15;
    float marginLeft = 12.0f;
    float descriptionMarginTop = 4.0f;
    // Added to the rarity and kind of a known item.
    std::string metaSuffix;
};

// "Rare  •  Ring": the names the rarity and the kind are declared with.
std::string ItemMetaText(const RPG::ItemData& item);

// The growing column beside the icon.
Engine::Element& AddItemInfo(Engine::Element& row, const RPG::ItemData* item, std::string_view savedId,
                             const ItemInfoLook& look);

// Items the server publishes can be withdrawn while their row is on screen: a tap holds them weakly.
inline Engine::Weak<const RPG::ItemData> WeakItem(const RPG::ItemData* item) {
    return Engine::MakeWeak(item);
}

}  // namespace Velmo::UI
