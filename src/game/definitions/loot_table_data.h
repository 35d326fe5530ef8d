#pragma once

// A weighted drop table: the chance that a kill drops anything, and the items it may drop with their
// weights and the power levels at which each can fall. Enemies name their own table; a rift may replace
// every enemy's table with one of its own.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/record_fields.h"
#include "game/definitions/definition_checks.h"
#include "game/definitions/definition_ref.h"
#include "game/definitions/item_data.h"

namespace Velmo::RPG {

struct LootEntry {
    DefinitionRef<ItemData> item;
    // Counted as at least 0.01, so an entry of weight 0 is rare but not impossible.
    float weight = 1.0f;
    std::int32_t minPowerLevel = 1;
    // 0 means no upper limit.
    std::int32_t maxPowerLevel = 0;

    // Names an item and admits the power level.
    bool IsEligibleAt(std::int32_t powerLevel) const;
    float EffectiveWeight() const;

    static constexpr auto Fields() {
        return Engine::RecordFields(Engine::Field("item", &LootEntry::item),
                                    Engine::Field("weight", &LootEntry::weight),
                                    Engine::Field("minPowerLevel", &LootEntry::minPowerLevel),
                                    Engine::Field("maxPowerLevel", &LootEntry::maxPowerLevel));
    }
};

class LootTableData : public Referable {
public:
    float dropChancePercent = 25.0f;
    std::vector<LootEntry> entries;

    const std::vector<LootEntry>& Entries() const { return entries; }

    // Rolls the table for a kill at a power level with the engine's global dice: first whether anything
    // drops (a draw in 0..100 at most the drop chance), then one of the eligible entries by weight. True
    // with the item set when an item dropped; false with nullptr otherwise.
    bool TryRoll(std::int32_t powerLevel, const ItemData*& item) const;

    // A table has no id of its own: content names it by its file, which the loader tells it.
    const std::string& AssetName() const { return assetName_; }
    void SetAssetName(const std::string& name) { assetName_ = NormalizeId(name); }

    static constexpr auto Fields() {
        return Engine::RecordFields(Engine::Field("dropChancePercent", &LootTableData::dropChancePercent),
                                    Engine::Field("entries", &LootTableData::entries));
    }

private:
    std::string assetName_;
};

inline const std::string& DefinitionIdOf(const LootTableData& table) { return table.AssetName(); }

// A drop chance within 0..100, at least one entry, and entries that each name an item, weigh 0 or more and
// hold a power-level window that some level fits.
void CheckLootTable(const LootTableData& table, DefinitionIssues& issues);

}  // namespace Velmo::RPG
