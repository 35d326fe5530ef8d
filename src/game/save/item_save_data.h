#pragma once

// The save document's item records: a stack in the inventory and an occupied equipment slot. They are kept
// as read; the player state cleans them up when it loads them.

#include <cstdint>
#include <string>

#include "engine/core/record_fields.h"

namespace Velmo::Save {

// One item stack.
struct InventoryItemSaveData {
    std::string itemId;
    std::int32_t quantity = 0;

    InventoryItemSaveData() = default;
    // The quantity is raised to at least 0.
    InventoryItemSaveData(std::string itemId, std::int32_t quantity);

    bool operator==(const InventoryItemSaveData&) const = default;

    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::RecordFields(Field("itemId", &InventoryItemSaveData::itemId),
                                    Field("quantity", &InventoryItemSaveData::quantity));
    }
};

// One occupied equipment slot, the slot stored by its name (such as "Ring1").
struct EquippedItemSaveData {
    std::string slot;
    std::string itemId;

    EquippedItemSaveData() = default;
    EquippedItemSaveData(std::string slot, std::string itemId);

    bool operator==(const EquippedItemSaveData&) const = default;

    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::RecordFields(Field("slot", &EquippedItemSaveData::slot),
                                    Field("itemId", &EquippedItemSaveData::itemId));
    }
};

}  // namespace Velmo::Save
