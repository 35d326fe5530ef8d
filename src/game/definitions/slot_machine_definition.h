#pragma once

// The slot machine: the gold price of a ticket, the pity length after which soul essence is guaranteed,
// the weighted pool of prizes, and the pacing and effects of the lobby's spin animation (which never touch
// odds or rewards). Every getter holds its value to the range the machine works in.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/record_fields.h"
#include "game/definitions/definition_checks.h"
#include "game/definitions/slot_machine_sounds.h"
#include "game/definitions/slot_reward_entry.h"

namespace Velmo::RPG {

struct SlotMachineDefinition {
    std::string displayName = "SLOT DA FENDA";
    std::int32_t ticketGoldPrice = 1000;
    std::int32_t soulEssencePitySpins = 100;
    float spinDuration = 2.35f;
    float reelStopStagger = 0.28f;
    float reelTickInterval = 0.055f;
    std::int32_t jackpotPulseCount = 5;
    float resultHoldDuration = 1.25f;
    bool allowSkipAnimation = true;
    bool enableJuiceEffects = true;
    float juiceIntensity = 1.15f;
    float reelLockPunchDuration = 0.11f;
    std::int32_t jackpotBurstParticles = 30;
    std::int32_t normalBurstParticles = 10;
    float anticipationStrength = 0.75f;
    bool enableJackpotScreenFlash = true;
    std::vector<SlotRewardEntry> entries;
    SlotMachineSounds sounds;

    static constexpr auto Fields() {
        using S = SlotMachineDefinition;
        return Engine::RecordFields(Engine::Field("displayName", &S::displayName),
                                    Engine::Field("ticketGoldPrice", &S::ticketGoldPrice),
                                    Engine::Field("soulEssencePitySpins", &S::soulEssencePitySpins),
                                    Engine::Field("spinDuration", &S::spinDuration),
                                    Engine::Field("reelStopStagger", &S::reelStopStagger),
                                    Engine::Field("reelTickInterval", &S::reelTickInterval),
                                    Engine::Field("jackpotPulseCount", &S::jackpotPulseCount),
                                    Engine::Field("resultHoldDuration", &S::resultHoldDuration),
                                    Engine::Field("allowSkipAnimation", &S::allowSkipAnimation),
                                    Engine::Field("enableJuiceEffects", &S::enableJuiceEffects),
                                    Engine::Field("juiceIntensity", &S::juiceIntensity),
                                    Engine::Field("reelLockPunchDuration", &S::reelLockPunchDuration),
                                    Engine::Field("jackpotBurstParticles", &S::jackpotBurstParticles),
                                    Engine::Field("normalBurstParticles", &S::normalBurstParticles),
                                    Engine::Field("anticipationStrength", &S::anticipationStrength),
                                    Engine::Field("enableJackpotScreenFlash", &S::enableJackpotScreenFlash),
                                    Engine::Field("entries", &S::entries),
                                    Engine::Field("sounds", &S::sounds));
    }

    // Trimmed; "SLOT DA FENDA" when blank.
    std::string DisplayName() const;
    // Gold per ticket, at least 1.
    std::int32_t TicketGoldPrice() const;
    // Spins without soul essence after which the next is forced to pay it, at least 1.
    std::int32_t SoulEssencePitySpins() const;
    // Seconds, 1..5.
    float SpinDuration() const;
    // Seconds, 0.05..0.75.
    float ReelStopStagger() const;
    // Seconds, 0.025..0.2.
    float ReelTickInterval() const;
    // 1..10.
    std::int32_t JackpotPulseCount() const;
    // Seconds, 0.25..3.
    float ResultHoldDuration() const;
    bool AllowSkipAnimation() const { return allowSkipAnimation; }
    bool EnableJuiceEffects() const { return enableJuiceEffects; }
    // 0.25..2.
    float JuiceIntensity() const;
    // Seconds, 0.04..0.3.
    float ReelLockPunchDuration() const;
    // 4..48.
    std::int32_t JackpotBurstParticles() const;
    // 2..24.
    std::int32_t NormalBurstParticles() const;
    // 0..1.
    float AnticipationStrength() const;
    bool EnableJackpotScreenFlash() const { return enableJackpotScreenFlash; }
    const std::vector<SlotRewardEntry>& Entries() const { return entries; }
    const SlotMachineSounds& Sounds() const { return sounds; }

    bool HasValidEntries() const;
    bool HasSoulEssenceReward() const;
    // Sum of the configured entries' weights, in list order in single precision; 0 without entries.
    float GetTotalWeight() const;
    // The entry's share of the total weight, 0..1; 0 for nullptr or an entry that is not configured.
    float GetProbability01(const SlotRewardEntry* target) const;
    // Draws an entry with the engine's global dice, or, when forced and the pool has soul essence, gives the
    // guaranteed soul-essence entry. nullptr when no entry is configured.
    const SlotRewardEntry* Roll(bool forceSoulEssence) const;
    // The soul-essence entry of the smallest amount (amounts below 1 count as 1), the first of equals.
    const SlotRewardEntry* GetGuaranteedSoulEssenceEntry() const;
};

// The checks a designer's machine must pass: a name, a ticket price and pity length of at least 1, the
// animation's numbers within the ranges the getters hold them to, and a pool of valid prizes with weights
// that are not negative, among them a soul-essence prize, without which every spin is refused.
void CheckSlotMachine(const SlotMachineDefinition& machine, DefinitionIssues& issues);

}  // namespace Velmo::RPG
