#pragma once

// The slot machine's effects, laid over its stage: the shake and scanline while the reels spin, a punch
// as each reel locks, the pulses before the last one, the snap to rest and the glyph bursts of a win or a
// jackpot. They only look: they run when a machine is set with its effects on, scaled by its intensity,
// and never touch odds, rewards or the sequence's timing beyond the waits they are given.

#include <array>
#include <cstdint>

#include "engine/core/color.h"
#include "engine/core/lifetime.h"
#include "engine/scene/routine.h"
#include "engine/ui/element.h"
#include "game/screens/lobby/lobby_page.h"
#include "game/screens/lobby/slot_stage.h"

namespace Velmo::UI {

// The machine the lobby was given, or one with every default when it has none.
const RPG::SlotMachineDefinition& SlotSettingsOf(const LobbyView& lobby);

class SlotJuice {
public:
    SlotJuice(LobbyView& lobby, SlotStage& stage) : lobby_(lobby), stage_(stage) {}

    // A machine is set and its effects are on.
    bool SlotV19Enabled() const;
    // The machine's intensity (0.25..2), 1 without a machine.
    float SlotV19Intensity() const;

    void BuildSlotJuiceV19();
    void PrepareSlotSpinJuiceV19(std::int32_t spinCount);
    void AnimateSlotSpinJuiceV19(float elapsed, std::array<bool, 3> locked);
    Engine::Routine PlaySlotReelLockPunchV19(std::int32_t reelIndex, bool jackpot, bool pity);
    Engine::Routine PlaySlotAnticipationV19(bool jackpot, bool pity);
    void SnapSlotJuiceToResultV19(bool jackpot, bool pity);
    Engine::Routine PlaySlotJackpotBurstV19();
    Engine::Routine PlaySlotNormalBurstV19(bool pity);
    Engine::Routine PlaySlotBurstParticlesV19(Engine::Color accent, std::int32_t count, float duration,
                                              bool violent);
    void ResetSlotJuiceV19();
    void ClearSlotJuiceReferencesV19();

    Engine::Element* Layer() const { return layer_.Get(); }
    Engine::Element* Flash() const { return flash_.Get(); }
    Engine::Element* Scanline() const { return scanline_.Get(); }
    Engine::Element* BurstLayer() const { return burstLayer_.Get(); }

    static void SlotV19SetAbsoluteFill(Engine::Element& element);

private:
    float SlotV19RandomSigned();
    float RandomUnit();

    LobbyView& lobby_;
    SlotStage& stage_;
    Engine::Weak<Engine::Element> layer_;
    Engine::Weak<Engine::Element> flash_;
    Engine::Weak<Engine::Element> scanline_;
    Engine::Weak<Engine::Element> burstLayer_;
};

}  // namespace Velmo::UI
