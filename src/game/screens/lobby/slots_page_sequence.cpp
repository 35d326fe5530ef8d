// The spin sequence of the slot page: the outcome is already granted and saved, so every step only moves
// the stage, and each one looks its elements up again, since a purchase may rebuild the page under it.

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/numbers.h"
#include "engine/scene/component.h"
#include "game/definitions/slot_machine_definition.h"
#include "game/screens/lobby/lobby_kit.h"
#include "game/screens/lobby/slot_results.h"
#include "game/screens/lobby/slots_page.h"

namespace Velmo::UI {

using namespace LobbyKit;
using Engine::Element;

// Does nothing once the label is gone, so the sequence may call it after a wait without asking
// whether the page still stands.
void SlotsPage::SetResultLine(const std::string& text, Color color) {
    if (Engine::Label* line = stage_.resultLabel.Get()) line->Text(text).TextColor(color);
}

// Takes both arguments by value, because the coroutine reads them again after waits that may
// outlive the caller's own copies. A skip request is polled between waits, not acted on at once:
// the wait in progress finishes, the reels still turning lock together, and the win effects,
// summary and hold still follow.
Engine::Routine SlotsPage::AnimateSlotResultsV17(std::vector<RPG::SlotSpinResult> results,
                                                 std::string baseMessage) {
    slotAnimationPlaying_ = true;
    slotSkipRequested_ = false;
    const auto n = static_cast<std::int32_t>(results.size());
    audio_.BeginV20SlotAudio(n);
    juice_.PrepareSlotSpinJuiceV19(n);
    // The buttons are only switched off here; having them back is left to the rebuild that ends
    // the sequence.
    for (const auto& button : slotBulkButtonsV22_) {
        if (Engine::Button* target = button.Get()) target->SetEnabled(false);
    }
    if (Engine::Button* one = slotSpinOneButton_.Get()) one->SetEnabled(false);
    if (Engine::Button* ten = slotSpinTenButton_.Get()) ten->SetEnabled(false);
    const RPG::SlotMachineDefinition& machine = SlotSettingsOf(lobby_);
    if (Engine::Button* skip = slotSkipButton_.Get()) {
        const bool allowed = lobby_.SlotMachine() != nullptr && machine.AllowSkipAnimation();
        skip->Displayed(allowed).SetEnabled(allowed);
    }

    // These defaults stand when no result is featured. Otherwise all three reels land on the
    // featured result's symbol, even in a batch of ten, and the other results appear only in the
    // summary. A featured result without an entry passes null to the symbol lookup and cannot be a
    // jackpot, but its pity flag still counts.
    std::string finalSymbol = "✦";
    bool jackpot = false;
    bool pity = false;
    if (const auto featured = SelectFeaturedSlotResultV17(results)) {
        const RPG::SlotSpinResult& chosen = results[*featured];
        const RPG::SlotRewardEntry* entry = chosen.Entry();
        finalSymbol = std::string(GetSlotSymbolV17(entry != nullptr ? &entry->Reward() : nullptr));
        jackpot = entry != nullptr && entry->Jackpot();
        pity = chosen.GuaranteedByPity();
    }
    SetResultLine(n == 1 ? std::string("OS SELOS ESTÃO GIRANDO...") : "PROCESSANDO " + Num(n) + " GIROS...",
                  CPurpleSoft);

    // A batch runs for 78% of a single spin's time: with 2.0 s set and a stagger of 0.3, one spin
    // stops its reels at 1.7, 2.0 and 2.3, and ten spins at 1.26, 1.56 and 1.86.
    const float duration = machine.SpinDuration() * (n == 1 ? 1.0f : 0.78f);
    const float tick = machine.ReelTickInterval();
    const float stagger = machine.ReelStopStagger();
    // The first reel turns for at least 0.5 s however short the settings are: a duration of 0.6
    // with a stagger of 0.3 gives 0.5, 0.6 and 0.9.
    const std::array<float, 3> stops{std::max(0.5f, duration - stagger), duration, duration + stagger};
    std::array<bool, 3> locked{false, false, false};
    bool anticipationTriggered = false;
    float elapsed = 0.0f;

    // The loop ends as soon as elapsed reaches the third stop, so the third reel is settled by the
    // pass after the loop, with or without a skip.
    while (elapsed < stops[2] && !slotSkipRequested_) {
        juice_.AnimateSlotSpinJuiceV19(elapsed, locked);
        for (std::int32_t reel = 0; reel < 3; ++reel) {
            const auto r = static_cast<std::size_t>(reel);
            if (locked[r]) continue;
            if (elapsed >= stops[r]) {
                LockSlotReelV17(reel, finalSymbol, jackpot, pity);
                audio_.PlayV20SlotReelLockAudio(reel, jackpot, pity);
                locked[r] = true;
                auto punch = juice_.PlaySlotReelLockPunchV19(reel, jackpot, pity);
                co_await punch;
            } else {
                AnimateSlotReelTickV17(reel, elapsed, stops[r]);
            }
        }
        // Runs once, in the gap where two reels stand and the third still turns; the flag keeps
        // later ticks from repeating it.
        if (!anticipationTriggered && locked[0] && locked[1] && !locked[2] && !slotSkipRequested_) {
            anticipationTriggered = true;
            audio_.PlayV20SlotAnticipationAudio(jackpot, pity);
            auto beat = juice_.PlaySlotAnticipationV19(jackpot, pity);
            co_await beat;
        }
        co_await Engine::WaitSeconds(tick);
        // Only ticks are counted. Time spent in the lock punch or the anticipation beat is left
        // out, so it pushes the later stops back instead of eating into their spin. The tick must
        // be above zero, as nothing else moves elapsed forward.
        elapsed += tick;
    }

    for (std::int32_t reel = 0; reel < 3; ++reel) {
        if (locked[static_cast<std::size_t>(reel)]) continue;
        LockSlotReelV17(reel, finalSymbol, jackpot, pity);
        audio_.PlayV20SlotReelLockAudio(reel, jackpot, pity);
    }
    juice_.SnapSlotJuiceToResultV19(jackpot, pity);
    // Nothing reads the skip request from here on, so the button goes before the win effects
    // start.
    if (Engine::Button* skip = slotSkipButton_.Get()) skip->Hide();
    if (jackpot) {
        audio_.PlayV20SlotJackpotAudio();
        auto celebration = PlayJackpotCelebrationV17();
        co_await celebration;
    } else {
        audio_.PlayV20SlotWinAudio(pity);
        auto pulse = PlayNormalWinPulseV17(pity);
        co_await pulse;
    }
    SetResultLine(BuildSlotResultSummaryV17(results, baseMessage), jackpot ? CGoldSoft
                                                                   : pity  ? CPurpleSoft
                                                                           : CIvory);
    co_await Engine::WaitSeconds(machine.ResultHoldDuration());

    // The state is cleared before the refresh and the reopening, so whatever they ask through
    // Playing() already gets the idle answer.
    slotAnimationPlaying_ = false;
    slotAnimationRoutine_ = {};
    slotSkipRequested_ = false;
    juice_.ResetSlotJuiceV19();
    lobby_.ShowFeedback(baseMessage, true);
    lobby_.RefreshEverything();
    // Reopening without this test would pull a player who has moved on to another page back to the
    // slots.
    if (lobby_.CurrentPage() == LobbyPage::Slots && lobby_.Host().ActiveAndEnabled())
        lobby_.OpenPage(LobbyPage::Slots);
}

void SlotsPage::AnimateSlotReelTickV17(std::int32_t reelIndex, float elapsed, float stopTime) {
    if (reelIndex < 0 || reelIndex > 2) return;
    const auto r = static_cast<std::size_t>(reelIndex);
    Engine::Label* label = stage_.reelLabels[r].Get();
    Element* frame = stage_.reelFrames[r].Get();
    if (label == nullptr || frame == nullptr) return;
    // This draw is decoration and has no bearing on the result, which was fixed before the reels
    // moved.
    const auto pick =
        static_cast<std::size_t>(stage_.visualRandom.Next(static_cast<int>(SlotVisualSymbols.size())));
    label->Text(std::string(SlotVisualSymbols[pick]));
    // Falls from 1 at the start to 0 at the stop: with a stop at 2.0 and 0.5 elapsed it is 1.5 /
    // 2.0 = 0.75. The test on stopTime avoids a division by zero.
    const float remaining =
        stopTime > 0.0f ? Engine::Clamp01(std::max(0.0f, stopTime - elapsed) / stopTime) : 0.0f;
    audio_.PlayV20SlotTickAudio(reelIndex, remaining);
    // The absolute sine keeps opacity between 0.5 and 1 and the size between 52 and 60. The
    // flicker's rate drops from 16 to 9 as the reel nears its stop; at 0.75 remaining it is 16 - 7
    // * 0.25 = 14.25.
    label->Opacity(std::abs(std::sin((16.0f - 7.0f * (1.0f - remaining)) * elapsed)) * 0.5f + 0.5f)
        .FontSize(std::abs(std::sin(11.0f * elapsed)) * 8.0f + 52.0f);
    frame->BackgroundColor({std::abs(std::sin(8.0f * elapsed)) * 0.025f + 0.025f, 0.02f,
                            std::abs(std::cos(7.0f * elapsed)) * 0.05f + 0.07f, 0.98f});
}

void SlotsPage::LockSlotReelV17(std::int32_t reelIndex, std::string symbol, bool jackpot, bool pity) {
    if (reelIndex < 0 || reelIndex > 2) return;
    const auto r = static_cast<std::size_t>(reelIndex);
    Engine::Label* label = stage_.reelLabels[r].Get();
    Element* frame = stage_.reelFrames[r].Get();
    if (label == nullptr || frame == nullptr) return;
    // Sets opacity and size outright, because the last tick may have left the label faded or at
    // any size in its range.
    label->Text(std::move(symbol)).Opacity(1.0f).FontSize(jackpot ? 66.0f : 60.0f);
    // Jackpot is tested before pity, so a jackpot that pity guaranteed still shows in gold.
    if (jackpot) {
        label->TextColor(CGoldSoft);
        SetBorder(*frame, CGold, 3.0f);
        frame->BackgroundColor({0.16f, 0.1f, 0.025f, 0.98f});
    } else if (pity) {
        label->TextColor(CPurpleSoft);
        SetBorder(*frame, CPurpleSoft, 2.0f);
        frame->BackgroundColor({0.1f, 0.045f, 0.18f, 0.98f});
    } else {
        label->TextColor(CIvory);
        SetBorder(*frame, CIvory.WithAlpha(0.42f), 2.0f);
        frame->BackgroundColor({0.025f, 0.03f, 0.06f, 0.98f});
    }
}

Engine::Routine SlotsPage::PlayJackpotCelebrationV17() {
    auto burst = juice_.PlaySlotJackpotBurstV19();
    co_await burst;
    // Without a slot machine the count falls back to 5, which gives gold on pulses 0, 2 and 4,
    // purple on 1 and 3, and 5 * 0.13 = 0.65 s after the burst.
    const std::int32_t pulses =
        lobby_.SlotMachine() != nullptr ? lobby_.SlotMachine()->JackpotPulseCount() : 5;
    SetResultLine("★  JACKPOT  ★", CGoldSoft);
    for (std::int32_t p = 0; p < pulses; ++p) {
        const bool even = p % 2 == 0;
        for (std::size_t r = 0; r < 3; ++r) {
            // Looked up afresh on each pulse, since the page may be rebuilt or closed during the
            // wait; a missing reel is passed over and the timing stays the same.
            Element* frame = stage_.reelFrames[r].Get();
            Engine::Label* label = stage_.reelLabels[r].Get();
            if (frame == nullptr || label == nullptr) continue;
            SetBorder(*frame, even ? CGold : CPurpleSoft, even ? 4.0f : 2.0f);
            label->Opacity(even ? 1.0f : 0.72f).FontSize(even ? 70.0f : 62.0f);
        }
        if (Element* stage = stage_.stage.Get()) {
            stage->BackgroundColor(even ? Color{0.16f, 0.085f, 0.025f, 0.99f}
                                        : Color{0.075f, 0.025f, 0.12f, 0.99f});
        }
        co_await Engine::WaitSeconds(0.13);
    }
    // An even count ends on a dimmed pulse, so the labels are brought back to full opacity and to
    // the 66 that a jackpot lock uses. Borders and the stage colour keep the last pulse's look.
    for (const auto& reel : stage_.reelLabels) {
        if (Engine::Label* label = reel.Get()) label->Opacity(1.0f).FontSize(66.0f);
    }
}

Engine::Routine SlotsPage::PlayNormalWinPulseV17(bool pity) {
    auto burst = juice_.PlaySlotNormalBurstV19(pity);
    co_await burst;
    const Color accent = pity ? CPurpleSoft : CGreen;
    // Three pulses go bright, dim, bright, so the frames end on the strong border and need no
    // restoring step.
    for (int p = 0; p < 3; ++p) {
        const bool even = p % 2 == 0;
        for (const auto& reel : stage_.reelFrames) {
            if (Element* frame = reel.Get())
                SetBorder(*frame, accent.WithAlpha(even ? 0.92f : 0.42f), even ? 3.0f : 2.0f);
        }
        co_await Engine::WaitSeconds(0.1);
    }
}

}  // namespace Velmo::UI
