// Item stacks and the equipment slots. An equipped copy stays counted in its stack; it only keeps that
// many copies from being removed.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/numbers.h"
#include "engine/core/text.h"
#include "game/player/player_data.h"

namespace Velmo::Player {
namespace {

// Holds item stacks and a separate list that pairs a slot's name with an item id. Equipping leaves
// the stack alone, so the two lists meet only in the checks: TryEquipItem needs a copy not yet
// worn, and RemoveItem refuses to touch worn ones. TryEquipItem and Unequip save after a change,
// while AddItem, RemoveItem and SetEquippedItem leave that to their caller. The load methods
// rebuild each list from saved entries, skipping unusable ones, and the clone methods produce the
// copies to be stored.
std::string_view SlotName(RPG::EquipmentSlot slot) { return Engine::NameOf(slot).value_or(""); }

}  // namespace

// ---- Inventory

Save::InventoryItemSaveData* PlayerData::FindInventoryEntry(std::string_view itemId) {
    const std::string id = NormalizeId(itemId);
    if (id.empty()) return nullptr;
    // Entries hold normalised ids (see AddItem and LoadInventory).
    for (auto& entry : inventory_) {
        // The pointer is valid only until the inventory gains or loses an entry.
        if (Engine::EqualsIgnoreCase(entry.itemId, id)) return &entry;
    }
    return nullptr;
}

const Save::InventoryItemSaveData* PlayerData::FindInventoryEntry(std::string_view itemId) const {
    return const_cast<PlayerData*>(this)->FindInventoryEntry(itemId);
}

std::int32_t PlayerData::GetItemQuantity(std::string_view itemId) const {
    const auto* entry = FindInventoryEntry(itemId);
    // An absent item and a negative stored count both read as 0.
    return entry == nullptr ? 0 : std::max(entry->quantity, 0);
}

void PlayerData::AddItem(std::string_view itemId, std::int32_t amount) {
    const std::string id = NormalizeId(itemId);
    if (id.empty() || amount <= 0) return;
    // Growing the existing stack keeps one entry per id. The lookup returns the first match, so a
    // second entry would go uncounted.
    if (auto* entry = FindInventoryEntry(id)) {
        entry->quantity = Engine::SaturatingAdd(std::max(entry->quantity, 0), amount);
    } else {
        inventory_.emplace_back(id, amount);
    }
}

bool PlayerData::RemoveItem(std::string_view itemId, std::int32_t amount) {
    const std::string id = NormalizeId(itemId);
    if (id.empty() || amount <= 0) return false;
    auto* entry = FindInventoryEntry(id);
    if (entry == nullptr || entry->quantity < amount) return false;
    // Removal is all or nothing and spares worn copies: with 5 held and 2 equipped, removing 3
    // succeeds and removing 4 fails.
    if (entry->quantity - GetEquippedCount(id) < amount) return false;
    entry->quantity -= amount;
    if (entry->quantity <= 0) {
        // The entry is matched by its address, so exactly this one goes. The pointer must not be
        // used afterwards.
        std::erase_if(inventory_, [entry](const Save::InventoryItemSaveData& e) { return &e == entry; });
    }
    return true;
}

void PlayerData::LoadInventory(const std::vector<Save::InventoryItemSaveData>& entries) {
    inventory_.clear();
    for (const auto& entry : entries) {
        const std::string id = NormalizeId(entry.itemId);
        if (id.empty() || entry.quantity <= 0) continue;
        // Stacks that add up beyond the 32-bit maximum stay full rather than wrapping to nothing.
        if (auto* existing = FindInventoryEntry(id)) {
            // Repeated ids in a save merge into one stack: entries of 3 and 4 become 7.
            existing->quantity = Engine::SaturatingAdd(existing->quantity, entry.quantity);
        } else {
            inventory_.emplace_back(id, entry.quantity);
        }
    }
}

std::vector<Save::InventoryItemSaveData> PlayerData::CloneInventory() const {
    std::vector<Save::InventoryItemSaveData> copy;
    for (const auto& entry : inventory_) {
        // Empty stacks and blank ids are left out of the copy.
        if (entry.quantity > 0 && !Engine::IsBlank(entry.itemId))
            copy.emplace_back(NormalizeId(entry.itemId), entry.quantity);
    }
    return copy;
}

// ---- Equipment

std::string PlayerData::GetEquippedItemId(RPG::EquipmentSlot slot) const {
    const std::string_view name = SlotName(slot);
    for (const auto& entry : equippedItems_) {
        if (Engine::EqualsIgnoreCase(entry.slot, name)) return NormalizeId(entry.itemId);
    }
    return {};
}

std::int32_t PlayerData::GetEquippedCount(std::string_view itemId) const {
    const std::string id = NormalizeId(itemId);
    // Counts slots, so an item worn in two slots gives 2.
    return static_cast<std::int32_t>(std::count_if(
        equippedItems_.begin(), equippedItems_.end(),
        [&id](const Save::EquippedItemSaveData& entry) { return NormalizeId(entry.itemId) == id; }));
}

std::vector<std::string> PlayerData::GetEquippedItemIds() const {
    std::vector<std::string> ids;
    for (const auto& entry : equippedItems_) {
        std::string id = NormalizeId(entry.itemId);
        // An item worn in two slots appears twice in the result.
        if (!id.empty()) ids.push_back(std::move(id));
    }
    return ids;
}

bool PlayerData::TryEquipItem(const RPG::ItemData* item, RPG::EquipmentSlot slot) {
    if (item == nullptr || !item->CanEquip() || !item->SupportsSlot(slot)) return false;
    const std::string id = NormalizeId(item->itemId);
    const std::int32_t held = GetItemQuantity(id);
    if (held <= 0) return false;
    // Must precede the count check: with a single copy already in this slot, that check would
    // refuse a request that is in fact satisfied.
    if (GetEquippedItemId(slot) == id) return true;
    // Each occupied slot needs its own copy. One held copy worn elsewhere blocks this slot until
    // it is unequipped there; a second copy would allow both.
    if (GetEquippedCount(id) >= held) return false;
    SetEquippedItem(slot, id);
    SaveCurrentData();
    return true;
}

void PlayerData::SetEquippedItem(RPG::EquipmentSlot slot, std::string_view itemId) {
    const std::string_view name = SlotName(slot);
    // Clearing the slot first keeps one entry per slot and replaces the previous item. An empty
    // item id therefore just empties the slot.
    std::erase_if(equippedItems_, [name](const Save::EquippedItemSaveData& entry) {
        return Engine::EqualsIgnoreCase(entry.slot, name);
    });
    const std::string id = NormalizeId(itemId);
    if (!id.empty() && !name.empty()) equippedItems_.emplace_back(std::string(name), id);
}

bool PlayerData::Unequip(RPG::EquipmentSlot slot) {
    const std::string_view name = SlotName(slot);
    for (auto it = equippedItems_.rbegin(); it != equippedItems_.rend(); ++it) {
        if (!Engine::EqualsIgnoreCase(it->slot, name)) continue;
        // A reverse iterator's base points one element past the one it refers to, so stepping on
        // first gives the forward iterator of the match itself.
        equippedItems_.erase(std::next(it).base());
        SaveCurrentData();
        return true;
    }
    return false;
}

void PlayerData::LoadEquipment(const std::vector<Save::EquippedItemSaveData>& entries) {
    equippedItems_.clear();
    for (const auto& entry : entries) {
        if (Engine::IsBlank(entry.itemId) || Engine::IsBlank(entry.slot)) continue;
        const auto slot = Engine::ValueOfName<RPG::EquipmentSlot>(entry.slot);
        // Unknown slot names and None are skipped, since neither names a place to wear an item.
        if (!slot || *slot == RPG::EquipmentSlot::None) continue;
        // If a save lists a slot twice, the later entry wins. The slot is stored under the enum's
        // own name, whatever the saved spelling was.
        SetEquippedItem(*slot, entry.itemId);
    }
}

std::vector<Save::EquippedItemSaveData> PlayerData::CloneEquipment() const {
    std::vector<Save::EquippedItemSaveData> copy;
    for (const auto& entry : equippedItems_) {
        if (!Engine::IsBlank(entry.slot) && !Engine::IsBlank(entry.itemId))
            copy.emplace_back(entry.slot, NormalizeId(entry.itemId));
    }
    return copy;
}

}  // namespace Velmo::Player
