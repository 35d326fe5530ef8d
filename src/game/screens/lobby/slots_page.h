#pragma once

// The slot machine page ("ECO DOS SLOTS"): the player's gold, tickets, soul essence and pity counter, the
// three-reel machine with its ticket and spin rows, the pool with each prize's chance, and the last
// results. PlayerData decides, grants and saves every spin before anything moves; the page then stages
// the outcome it was handed as a timed sequence owned by the lobby component (reels cycling and stopping
// one after another, a beat before the last, a celebration or win pulse, a summary held for a moment) and
// rebuilds. The sequence waits in real seconds and only touches the stage through weak handles, so a page
// closed, rebuilt or left for a run in the middle of a spin neither stops it with an error nor pays twice.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/scene/routine.h"
#include "engine/ui/element.h"
#include "engine/ui/text_element.h"
#include "game/definitions/slot_spin_result.h"
#include "game/screens/lobby/lobby_page.h"
#include "game/screens/lobby/slot_audio.h"
#include "game/screens/lobby/slot_juice.h"
#include "game/screens/lobby/slot_stage.h"

namespace Velmo::UI {

class SlotsPage {
public:
    explicit SlotsPage(LobbyView& lobby) : lobby_(lobby), juice_(lobby, stage_), audio_(lobby) {}

    void BuildSlotsPageV17();
    void BuySlotTickets(std::int32_t quantity);
    void SpinSlots(std::int32_t count) { SpinSlotsAnimatedV17(count); }
    // Ends a running sequence at once, with no toast, summary or rebuild; the spins were already paid.
    void StopSlotAnimationImmediately();
    // Stops the sequence and forgets every element of the page.
    void ClearV17VisualReferences();

    bool Playing() const { return slotAnimationPlaying_; }
    const SlotStage& Stage() const { return stage_; }
    SlotJuice& Juice() { return juice_; }
    SlotAudio& Audio() { return audio_; }

    // The most tickets one purchase may ask for, and the most spins one request may make.
    std::int32_t TicketMaximum() const;
    std::int32_t SpinMaximum() const;

private:
    Engine::Element& BuildSlotBulkActionsV22(Engine::Element& stage, std::int32_t ticketPrice);
    void BuildPoolAndHistory(Engine::Element& content);
    void SpinSlotsAnimatedV17(std::int32_t count);

    // slots_page_sequence.cpp
    Engine::Routine AnimateSlotResultsV17(std::vector<RPG::SlotSpinResult> results, std::string baseMessage);
    void AnimateSlotReelTickV17(std::int32_t reelIndex, float elapsed, float stopTime);
    void LockSlotReelV17(std::int32_t reelIndex, std::string symbol, bool jackpot, bool pity);
    Engine::Routine PlayJackpotCelebrationV17();
    Engine::Routine PlayNormalWinPulseV17(bool pity);
    void SetResultLine(const std::string& text, Engine::Color color);

    LobbyView& lobby_;
    SlotStage stage_;
    SlotJuice juice_;
    SlotAudio audio_;
    std::vector<Engine::Weak<Engine::Button>> slotBulkButtonsV22_;
    Engine::Weak<Engine::Button> slotSpinOneButton_;
    Engine::Weak<Engine::Button> slotSpinTenButton_;
    Engine::Weak<Engine::Button> slotSkipButton_;
    Engine::RoutineHandle slotAnimationRoutine_;
    bool slotAnimationPlaying_ = false;
    bool slotSkipRequested_ = false;
};

}  // namespace Velmo::UI
