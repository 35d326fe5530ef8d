/*
 * Turns a designer's machine into usable numbers and draws prizes from its pool. The numeric
 * getters clamp on each read and leave the stored fields as they are, while CheckSlotMachine reads
 * the raw fields, so a value the getters would quietly correct is still reported. Roll takes
 * either the guaranteed soul-essence entry or walks the weights that GetTotalWeight summed. Total,
 * odds and walk skip unconfigured entries and use the same floored Weight(), so they must change
 * together. The entry pointers handed out point into the vector and hold only until it is changed.
 */
#include "game/definitions/slot_machine_definition.h"

#include <algorithm>
#include <limits>

#include "engine/core/random.h"
#include "game/definitions/definition_text.h"

namespace Velmo::RPG {

namespace {

// Clamps, with NaN at the low end.
float Within(float value, float low, float high) {
    // Comparisons with NaN are false, so the negated test sends NaN to low; writing value < low
    // instead would let it through both tests.
    if (!(value >= low)) return low;
    return value > high ? high : value;
}

std::int32_t Within(std::int32_t value, std::int32_t low, std::int32_t high) {
    return std::clamp(value, low, high);
}

std::int32_t AmountOf(const SlotRewardEntry& entry) {
    return std::max<std::int32_t>(1, entry.Reward().Amount());
}

}  // namespace

std::string SlotMachineDefinition::DisplayName() const { return TrimmedOr(displayName, "SLOT DA FENDA"); }
std::int32_t SlotMachineDefinition::TicketGoldPrice() const {
    return std::max<std::int32_t>(1, ticketGoldPrice);
}
std::int32_t SlotMachineDefinition::SoulEssencePitySpins() const {
    return std::max<std::int32_t>(1, soulEssencePitySpins);
}
// A stored 0 plays for 1 second, 9 for 5 seconds, and NaN for 1 second.
float SlotMachineDefinition::SpinDuration() const { return Within(spinDuration, 1.0f, 5.0f); }
float SlotMachineDefinition::ReelStopStagger() const { return Within(reelStopStagger, 0.05f, 0.75f); }
float SlotMachineDefinition::ReelTickInterval() const { return Within(reelTickInterval, 0.025f, 0.2f); }
std::int32_t SlotMachineDefinition::JackpotPulseCount() const { return Within(jackpotPulseCount, 1, 10); }
float SlotMachineDefinition::ResultHoldDuration() const { return Within(resultHoldDuration, 0.25f, 3.0f); }
float SlotMachineDefinition::JuiceIntensity() const { return Within(juiceIntensity, 0.25f, 2.0f); }
float SlotMachineDefinition::ReelLockPunchDuration() const {
    return Within(reelLockPunchDuration, 0.04f, 0.3f);
}
std::int32_t SlotMachineDefinition::JackpotBurstParticles() const {
    return Within(jackpotBurstParticles, 4, 48);
}
std::int32_t SlotMachineDefinition::NormalBurstParticles() const {
    return Within(normalBurstParticles, 2, 24);
}
float SlotMachineDefinition::AnticipationStrength() const { return Within(anticipationStrength, 0.0f, 1.0f); }

// False for an empty list; a single configured entry is enough for Roll to go on.
bool SlotMachineDefinition::HasValidEntries() const {
    return std::any_of(entries.begin(), entries.end(),
                       [](const SlotRewardEntry& entry) { return entry.IsConfigured(); });
}

bool SlotMachineDefinition::HasSoulEssenceReward() const {
    return std::any_of(entries.begin(), entries.end(),
                       [](const SlotRewardEntry& entry) { return entry.IsSoulEssence(); });
}

float SlotMachineDefinition::GetTotalWeight() const {
    float total = 0.0f;
    for (const SlotRewardEntry& entry : entries) {
        // Roll repeats these additions in the same order and type so that its running sum follows
        // this one; another order could round differently and move the borders between entries.
        if (entry.IsConfigured()) total += entry.Weight();
    }
    return total;
}

float SlotMachineDefinition::GetProbability01(const SlotRewardEntry* target) const {
    if (target == nullptr || !target->IsConfigured()) return 0.0f;
    const float total = GetTotalWeight();
    // A configured target need not belong to this pool, so the total can be 0 even here, and the
    // division must not be reached.
    if (!(total > 0.0f)) return 0.0f;
    // With weights 1, 1 and 2 the last entry gets 2 / 4 = 0.5. A target from outside the pool may
    // outweigh it, say 3 against 2, and is held to 1.
    return Within(target->Weight() / total, 0.0f, 1.0f);
}

const SlotRewardEntry* SlotMachineDefinition::GetGuaranteedSoulEssenceEntry() const {
    const SlotRewardEntry* best = nullptr;
    for (const SlotRewardEntry& entry : entries) {
        if (!entry.IsSoulEssence()) continue;
        // The strict comparison keeps the earlier of equals: amounts 50, 20, 20 give the second
        // entry. Amounts 0 and 1 tie, because both count as 1.
        if (best == nullptr || AmountOf(entry) < AmountOf(*best)) best = &entry;
    }
    return best;
}

const SlotRewardEntry* SlotMachineDefinition::Roll(bool forceSoulEssence) const {
    if (!HasValidEntries()) return nullptr;
    if (forceSoulEssence) {
        // A forced roll returns before the global dice are used, so it takes no number from their
        // sequence. Without a soul-essence entry it goes on to the normal draw.
        if (const SlotRewardEntry* guaranteed = GetGuaranteedSoulEssenceEntry()) return guaranteed;
    }
    const float total = GetTotalWeight();
    if (!(total > 0.0f)) return nullptr;
    const float draw = Engine::GlobalRandom().Range(0.0f, total);
    float running = 0.0f;
    const SlotRewardEntry* last = nullptr;
    for (const SlotRewardEntry& entry : entries) {
        if (!entry.IsConfigured()) continue;
        // Each entry owns the stretch of the total that its weight adds. With weights 1, 2 and 1,
        // a draw of 2.5 passes the first border at 1 and stops at the second, at 3, so the second
        // entry wins.
        running += entry.Weight();
        // Remembers the last configured entry; the last one in the list may be unconfigured and
        // must not be won.
        last = &entry;
        if (draw <= running) return &entry;
    }
    // Rounding can leave the draw above the final sum.
    return last;
}

void CheckSlotMachine(const SlotMachineDefinition& machine, DefinitionIssues& issues) {
    constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
    const auto root = DefinitionIssues::Root();
    issues.NotBlank(root.At("displayName"), machine.displayName);
    issues.InRange(root.At("ticketGoldPrice"), machine.ticketGoldPrice, 1, kInt32Max);
    issues.InRange(root.At("soulEssencePitySpins"), machine.soulEssencePitySpins, 1, kInt32Max);
    // These bounds repeat the ones in the getters above; change both together, or a value that
    // passes here would still be altered when read.
    issues.InRanges(root, {
                              {"spinDuration", machine.spinDuration, 1.0f, 5.0f},
                              {"reelStopStagger", machine.reelStopStagger, 0.05f, 0.75f},
                              {"reelTickInterval", machine.reelTickInterval, 0.025f, 0.2f},
                              {"resultHoldDuration", machine.resultHoldDuration, 0.25f, 3.0f},
                              {"juiceIntensity", machine.juiceIntensity, 0.25f, 2.0f},
                              {"reelLockPunchDuration", machine.reelLockPunchDuration, 0.04f, 0.3f},
                              {"anticipationStrength", machine.anticipationStrength, 0.0f, 1.0f},
                          });
    issues.InRange(root.At("jackpotPulseCount"), machine.jackpotPulseCount, 1, 10);
    issues.InRange(root.At("jackpotBurstParticles"), machine.jackpotBurstParticles, 4, 48);
    issues.InRange(root.At("normalBurstParticles"), machine.normalBurstParticles, 2, 24);

    bool soulEssence = false;
    for (std::size_t i = 0; i < machine.entries.size(); ++i) {
        const SlotRewardEntry& entry = machine.entries[i];
        const auto where = root.At("entries").Index(i);
        CheckMetaReward(entry.reward, issues, where.At("reward"));
        // The negated test reports NaN as well. A weight of 0 passes, and Weight() reads it as
        // 0.0001, so such a prize can still be drawn.
        if (!(entry.weight >= 0.0f)) issues.Add(where.At("weight"), "a weight cannot be negative");
        soulEssence = soulEssence || entry.reward.rewardType == MetaRewardType::SoulEssence;
    }
    // An empty pool gets only this message, since it would fail the soul-essence test as well.
    if (machine.entries.empty()) {
        issues.Add(root.At("entries"), "the pool has no prize");
    } else if (!soulEssence) {
        issues.Add(root.At("entries"), "the pool needs a soul-essence prize for the pity rule to pay");
    }
}

}  // namespace Velmo::RPG
