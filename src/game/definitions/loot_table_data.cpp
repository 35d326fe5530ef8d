#include "game/definitions/loot_table_data.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/definitions/power_level_window.h"

namespace Velmo::RPG {

namespace {

constexpr float kLeastWeight = 0.01f;
// Weights are relative; beyond a million the least weight no longer shows.
constexpr float kMostWeight = 1000000.0f;

}  // namespace

bool LootEntry::IsEligibleAt(std::int32_t powerLevel) const {
    // An item withdrawn while the game runs reads as none: its entry then takes no part, not even weight.
    return item.Get() != nullptr && WithinPowerLevels(powerLevel, minPowerLevel, maxPowerLevel);
}

float LootEntry::EffectiveWeight() const { return std::max(kLeastWeight, weight); }

bool LootTableData::TryRoll(std::int32_t powerLevel, const ItemData*& item) const {
    item = nullptr;
    if (entries.empty()) return false;
    if (Engine::GlobalRandom().Range(0.0f, 100.0f) > dropChancePercent) return false;

    std::vector<const LootEntry*> eligible;
    float total = 0.0f;
    for (const LootEntry& entry : entries) {
        if (!entry.IsEligibleAt(powerLevel)) continue;
        eligible.push_back(&entry);
        total += entry.EffectiveWeight();
    }
    if (eligible.empty() || !(total > 0.0f)) return false;

    const float x = Engine::GlobalRandom().Range(0.0f, total);
    // Summing again in the same order can leave x a hair above the last sum; the last entry takes it then.
    const LootEntry* drop = eligible.back();
    float sum = 0.0f;
    for (const LootEntry* entry : eligible) {
        sum += entry->EffectiveWeight();
        if (x <= sum) {
            drop = entry;
            break;
        }
    }
    item = drop->item.Get();
    return item != nullptr;
}

void CheckLootTable(const LootTableData& table, DefinitionIssues& issues) {
    const auto root = DefinitionIssues::Root();
    issues.InRange(root.At("dropChancePercent"), table.dropChancePercent, 0.0f, 100.0f);
    if (table.entries.empty())
        issues.Add(root.At("entries"), "a loot table needs entries, or it never drops");
    for (std::size_t i = 0; i < table.entries.size(); ++i) {
        const LootEntry& entry = table.entries[i];
        const auto where = root.At("entries").Index(i);
        if (entry.item.Id().empty()) issues.Add(where.At("item"), "an entry needs an item");
        issues.InRange(where.At("weight"), entry.weight, 0.0f, kMostWeight);
        CheckPowerLevelWindow(entry.minPowerLevel, entry.maxPowerLevel, where, "the entry", issues);
    }
}

}  // namespace Velmo::RPG
