/*
 * Builds the item records: a count of -3 is stored as 0, while ids and slot names are kept as
 * given.
 */
#include "game/save/item_save_data.h"

#include <algorithm>
#include <utility>

namespace Velmo::Save {

InventoryItemSaveData::InventoryItemSaveData(std::string id, std::int32_t count)
    : itemId(std::move(id)), quantity(std::max(count, 0)) {}

EquippedItemSaveData::EquippedItemSaveData(std::string slotName, std::string id)
    : slot(std::move(slotName)), itemId(std::move(id)) {}

}  // namespace Velmo::Save
