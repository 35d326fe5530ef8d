/*
 * Animates the slot machine around a spin: shaking stage and reels, a colour flash, a moving
 * scanline and bursts of glyphs. PrepareSlotSpinJuiceV19 builds the overlay when needed,
 * AnimateSlotSpinJuiceV19 poses everything from the elapsed time, and the routines play the timed
 * effects for reel locks, anticipation and wins. They all write to the same stage, frames and
 * flash, so the last writer wins, and the snap and reset methods bring these back to rest.
 * Elements are held by weak handles and looked up again after each wait, because the page can go
 * away while a routine sleeps.
 */
#include "game/screens/lobby/slot_juice.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/numbers.h"
#include "engine/scene/component.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/weak_handle.h"
#include "engine/ui/text_element.h"
#include "game/definitions/slot_machine_definition.h"
#include "game/screens/lobby/lobby_kit.h"

namespace Velmo::UI {

using namespace LobbyKit;
using Engine::Element;

namespace {

constexpr std::array<const char*, 5> kParticleGlyphs{"✦", "◆", "◇", "✧", "★"};

// One glyph of a burst, where it started and how fast it flies (pixels and pixels a second).
struct SlotV19Particle {
    // Weak, because ResetSlotJuiceV19 can clear the burst layer while the routine that made the
    // glyph is still waiting.
    Engine::Weak<Engine::Label> element;
    float startX = 0.0f;
    float startY = 0.0f;
    float velocityX = 0.0f;
    float velocityY = 0.0f;
    // Phase of the size pulse, so the glyphs of one burst do not swell together.
    float seed = 0.0f;
};

// Jackpot takes precedence over pity.
Color Accent(bool jackpot, bool pity) { return jackpot ? CGoldSoft : pity ? CPurpleSoft : CIvory; }

const RPG::SlotMachineDefinition kDefaults;

}  // namespace

// The fallback has static storage, so the returned reference is valid whether or not a machine is
// set.
const RPG::SlotMachineDefinition& SlotSettingsOf(const LobbyView& lobby) {
    const RPG::SlotMachineDefinition* machine = lobby.SlotMachine();
    return machine != nullptr ? *machine : kDefaults;
}

// Without a machine the effects are off, even though SlotSettingsOf would still supply default
// settings.
bool SlotJuice::SlotV19Enabled() const {
    const RPG::SlotMachineDefinition* machine = lobby_.SlotMachine();
    return machine != nullptr && machine->EnableJuiceEffects();
}

float SlotJuice::SlotV19Intensity() const {
    const RPG::SlotMachineDefinition* machine = lobby_.SlotMachine();
    return machine != nullptr ? machine->JuiceIntensity() : 1.0f;
}

float SlotJuice::RandomUnit() { return static_cast<float>(stage_.visualRandom.NextDouble()); }

// Stretches the unit draw to both sides of zero: 0.25 becomes -0.5 and 0.75 becomes 0.5.
float SlotJuice::SlotV19RandomSigned() { return 2.0f * RandomUnit() - 1.0f; }

void SlotJuice::SlotV19SetAbsoluteFill(Element& element) {
    element.Absolute().Left(0.0f).Right(0.0f).Top(0.0f).Bottom(0.0f);
}

// Builds the overlay as flash, bursts, scanline, in that order, so later ones draw over earlier
// ones. Every part ignores picking, which lets clicks reach the machine underneath.
void SlotJuice::BuildSlotJuiceV19() {
    Element* stage = stage_.stage.Get();
    if (stage == nullptr) return;
    // The layer and its particles never draw outside the machine.
    stage->Relative().OverflowHidden();
    auto layer = std::make_unique<Element>();
    layer->Name("slot-v19-juice-layer").Picking(Engine::PickingMode::Ignore);
    SlotV19SetAbsoluteFill(*layer);
    Element& flash = layer->Add(std::make_unique<Element>())
                         .Name("slot-v19-flash")
                         .Picking(Engine::PickingMode::Ignore)
                         .BackgroundColor({0.7f, 0.35f, 1.0f, 1.0f})
                         .Opacity(0.0f);
    SlotV19SetAbsoluteFill(flash);
    Element& bursts = layer->Add(std::make_unique<Element>())
                          .Name("slot-v19-burst-layer")
                          .Picking(Engine::PickingMode::Ignore);
    SlotV19SetAbsoluteFill(bursts);
    Element& scanline = layer->Add(std::make_unique<Element>())
                            .Name("slot-v19-scanline")
                            .Picking(Engine::PickingMode::Ignore)
                            .Absolute()
                            .Left(0.0f)
                            .Right(0.0f)
                            .Top(0.0f)
                            .Height(3.0f)
                            .BackgroundColor(CGoldSoft.WithAlpha(0.56f))
                            .Opacity(0.0f);
    // Moving the unique_ptr hands over ownership without moving the element itself, so the
    // references to flash, bursts and scanline taken above are still good for the weak handles.
    Element& added = stage->Add(std::move(layer));
    layer_ = Engine::MakeWeak(added);
    flash_ = Engine::MakeWeak(flash);
    burstLayer_ = Engine::MakeWeak(bursts);
    scanline_ = Engine::MakeWeak(scanline);
}

void SlotJuice::PrepareSlotSpinJuiceV19(std::int32_t spinCount) {
    if (!SlotV19Enabled() || !stage_.stage) return;
    // The overlay is kept from spin to spin and built only when its handle is empty, as on the
    // first spin or after ClearSlotJuiceReferencesV19.
    if (!layer_) BuildSlotJuiceV19();
    stage_.stage->Left(0.0f).Top(0.0f).Scale(1.012f);
    if (Element* scanline = scanline_.Get()) scanline->Opacity(0.55f);
    if (Element* flash = flash_.Get()) {
        const bool big = spinCount >= 10;
        flash->BackgroundColor(big ? Color{0.63f, 0.28f, 1.0f, 1.0f} : Color{0.4f, 0.2f, 0.82f, 1.0f})
            .Opacity(big ? 0.08f : 0.045f);
    }
}

// Each pose is computed from elapsed alone and not added to the previous one, so the shake cannot
// drift and does not depend on the frame rate.
void SlotJuice::AnimateSlotSpinJuiceV19(float elapsed, std::array<bool, 3> locked) {
    Element* stage = stage_.stage.Get();
    if (!SlotV19Enabled() || stage == nullptr) return;
    const float e = elapsed;
    const float intensity = SlotV19Intensity();
    stage->Left(std::sin(37.0f * e) * 1.8f * intensity)
        .Top(std::cos(29.0f * e) * 0.75f * intensity)
        .Scale(1.0f + std::abs(std::sin(7.5f * e)) * 0.006f * intensity);
    if (Element* scanline = scanline_.Get()) {
        // The floor of 320 gives the scanline a usable travel while the stage has no layout height
        // yet.
        const float h = std::max(320.0f, stage->LayoutBox().height);
        // The scanline wraps at the bottom: at intensity 1 it moves 340 pixels a second, so after
        // 2 s on a height of 500 it stands at 680 - 500 = 180. fmod keeps the sign of its input,
        // hence the correction for a negative elapsed time.
        float top = std::fmod((260.0f + 80.0f * intensity) * e, h);
        if (top < 0.0f) top += h;
        scanline->Top(top).Opacity(std::abs(std::sin(9.0f * e)) * 0.38f + 0.28f);
    }
    if (Element* flash = flash_.Get()) {
        float glow = std::abs(std::sin(13.0f * e)) * 0.045f + 0.018f;
        // Once the first two reels stand, only the last is open, and the glow rises by the
        // machine's anticipation strength.
        if (locked[0] && locked[1]) glow += SlotSettingsOf(lobby_).AnticipationStrength() * 0.05f;
        flash->Opacity(Engine::Clamp01(intensity * glow));
    }
    for (std::size_t i = 0; i < stage_.reelFrames.size(); ++i) {
        Element* frame = stage_.reelFrames[i].Get();
        if (frame == nullptr) continue;
        if (locked[i]) {
            // A locked reel only has its offset cleared. Its scale is left alone, so the lock
            // punch can squash and stretch it without being overwritten here.
            frame->Top(0.0f);
            continue;
        }
        const float fi = static_cast<float>(i);
        // Each reel has its own phase and speed (31, 28.5 and 26 radians a second), which keeps
        // the frames from bobbing in step.
        frame->Top(intensity * std::sin(0.9f * fi + (31.0f - 2.5f * fi) * e) * 3.5f)
            .Scale(1.0f + std::abs(std::sin(14.0f * e + fi)) * 0.018f);
    }
}

// Squashes the frame wide, overshoots it tall, then settles it. Indexes outside 0 to 2 end the
// routine before they can reach the reelFrames array.
Engine::Routine SlotJuice::PlaySlotReelLockPunchV19(std::int32_t reelIndex, bool jackpot, bool pity) {
    if (!SlotV19Enabled() || reelIndex < 0 || reelIndex > 2) co_return;
    const auto reel = static_cast<std::size_t>(reelIndex);
    if (!stage_.reelFrames[reel]) co_return;
    const float d = SlotSettingsOf(lobby_).ReelLockPunchDuration();
    const float intensity = SlotV19Intensity();
    // Direction of the stage's first jolt: left for reels 0 and 2, right for reel 1. The second
    // step swings back half as far.
    const float side = reelIndex % 2 == 1 ? 1.0f : -1.0f;

    if (Element* flash = flash_.Get())
        flash->BackgroundColor(Accent(jackpot, pity)).Opacity(intensity * 0.18f);
    if (Element* frame = stage_.reelFrames[reel].Get()) frame->ScaleX(1.13f).ScaleY(0.93f).Top(4.0f);
    if (Element* stage = stage_.stage.Get()) stage->Left(intensity * 4.0f * side);
    // The two waits split the punch duration 46 to 54: 0.2 s becomes 0.092 s and 0.108 s. Each has
    // a floor of 0.02 s, so a zero duration still shows both poses.
    co_await Engine::WaitSeconds(std::max(0.02f, 0.46f * d));

    if (Element* frame = stage_.reelFrames[reel].Get()) frame->ScaleX(0.97f).ScaleY(1.06f).Top(-2.0f);
    if (Element* stage = stage_.stage.Get()) stage->Left(intensity * -2.0f * side);
    co_await Engine::WaitSeconds(std::max(0.02f, 0.54f * d));

    if (Element* frame = stage_.reelFrames[reel].Get()) frame->Scale(1.0f).Top(0.0f);
    if (Element* stage = stage_.stage.Get()) stage->Left(0.0f);
    if (Element* flash = flash_.Get()) flash->Opacity(0.03f);
}

// Pulses strong, weak, strong while the last reel is open. With strength 1 each pulse lasts 0.1 s,
// 0.3 s in all. It ends on a strong pulse without restoring the stage scale;
// SnapSlotJuiceToResultV19 does that.
Engine::Routine SlotJuice::PlaySlotAnticipationV19(bool jackpot, bool pity) {
    if (!SlotV19Enabled()) co_return;
    const float s = SlotSettingsOf(lobby_).AnticipationStrength();
    if (Engine::Label* line = stage_.resultLabel.Get())
        line->Text("ÚLTIMO SELO...").TextColor(Accent(jackpot, pity));
    // Differs from Accent only for a jackpot, where the flash and border take CGold and the text
    // CGoldSoft.
    const Color accent = jackpot ? CGold : pity ? CPurpleSoft : CIvory;
    for (int p = 0; p < 3; ++p) {
        const bool even = p % 2 == 0;
        if (Element* stage = stage_.stage.Get()) stage->Scale(even ? 1.0f + 0.022f * s : 0.995f);
        if (Element* flash = flash_.Get()) flash->BackgroundColor(accent).Opacity(even ? 0.16f * s : 0.035f);
        if (Element* third = stage_.reelFrames[2].Get()) {
            SetBorder(*third, accent.WithAlpha(even ? 0.95f : 0.4f), even ? 4.0f : 2.0f);
        }
        co_await Engine::WaitSeconds(0.07f + 0.03f * s);
    }
}

// Ends the motion at once and leaves a faint tint for the result, strongest for a jackpot. Unlike
// the full reset, it keeps the flash visible and does not touch glyphs in flight.
void SlotJuice::SnapSlotJuiceToResultV19(bool jackpot, bool pity) {
    if (!SlotV19Enabled()) return;
    if (Element* stage = stage_.stage.Get()) stage->Left(0.0f).Top(0.0f).Scale(1.0f);
    for (const auto& reel : stage_.reelFrames) {
        if (Element* frame = reel.Get()) frame->Top(0.0f).Scale(1.0f);
    }
    if (Element* scanline = scanline_.Get()) scanline->Opacity(0.0f);
    if (Element* flash = flash_.Get()) {
        flash->BackgroundColor(Accent(jackpot, pity)).Opacity(jackpot ? 0.12f : pity ? 0.08f : 0.035f);
    }
}

Engine::Routine SlotJuice::PlaySlotJackpotBurstV19() {
    if (!SlotV19Enabled()) co_return;
    const RPG::SlotMachineDefinition& machine = SlotSettingsOf(lobby_);
    // Read before the first wait, so the machine's settings are not needed once the routine
    // resumes.
    const std::int32_t count = machine.JackpotBurstParticles();
    if (Engine::Label* line = stage_.resultLabel.Get()) line->Text("★  JACKPOT  ★");
    if (machine.EnableJackpotScreenFlash()) {
        if (Element* flash = flash_.Get())
            flash->BackgroundColor({1.0f, 0.82f, 0.28f, 1.0f}).Opacity(SlotV19Intensity() * 0.42f);
        // A short peak before the glyphs start; with the screen flash turned off, both the peak
        // and this pause are skipped.
        co_await Engine::WaitSeconds(0.055);
        if (Element* flash = flash_.Get()) flash->Opacity(0.08f);
    }
    auto burst = PlaySlotBurstParticlesV19(CGoldSoft, count, 0.68f, true);
    // Awaiting the burst makes this routine finish only after the glyphs are gone, so a caller
    // waiting on it waits for the whole effect.
    co_await burst;
}

Engine::Routine SlotJuice::PlaySlotNormalBurstV19(bool pity) {
    if (!SlotV19Enabled()) co_return;
    const Color accent = pity ? CPurpleSoft : CGreen;
    const std::int32_t count = SlotSettingsOf(lobby_).NormalBurstParticles();
    if (Element* flash = flash_.Get()) flash->BackgroundColor(accent).Opacity(SlotV19Intensity() * 0.12f);
    auto burst = PlaySlotBurstParticlesV19(accent, count, 0.38f, false);
    co_await burst;
    // Lowered only after the burst has ended, so the tint lasts as long as the glyphs.
    if (Element* flash = flash_.Get()) flash->Opacity(0.03f);
}

// Throws glyphs out from near the middle of the stage, moves them once a frame until the duration
// is over, then removes them. The violent form has larger, faster glyphs and shakes the stage as
// well.
Engine::Routine SlotJuice::PlaySlotBurstParticlesV19(Color accent, std::int32_t count, float duration,
                                                     bool violent) {
    Element* layer = burstLayer_.Get();
    Element* stage = stage_.stage.Get();
    if (layer == nullptr || stage == nullptr) co_return;
    // Minimum sizes stand in for a stage that has not been laid out, where the box could be zero
    // and the burst would start in the corner.
    const float width = std::max(540.0f, stage->LayoutBox().width);
    const float height = std::max(300.0f, stage->LayoutBox().height);
    // Bounds the number of elements created: a setting of 0 still gives 2 glyphs, and 100 gives
    // 48.
    const int n = std::clamp(count, 2, 48);
    std::vector<SlotV19Particle> particles;
    particles.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        // The bound must match the size of kParticleGlyphs; a larger one could index past its end.
        const char* glyph = kParticleGlyphs[static_cast<std::size_t>(stage_.visualRandom.Next(5))];
        const float size = violent ? 11.0f + 17.0f * RandomUnit() : 9.0f + 10.0f * RandomUnit();
        const float red = Engine::Clamp01(accent.r + 0.1f * SlotV19RandomSigned());
        const float green = Engine::Clamp01(accent.g + 0.1f * SlotV19RandomSigned());
        const float blue = Engine::Clamp01(accent.b + 0.1f * SlotV19RandomSigned());
        const Color color{red, green, blue, 1.0f};
        const float angle = 2.0f * std::numbers::pi_v<float> * RandomUnit();
        const float speed = violent ? 130.0f + 290.0f * RandomUnit() : 80.0f + 150.0f * RandomUnit();
        SlotV19Particle particle;
        // Half the glyph size is taken off so that it is centred on its start: width 600 and size
        // 20 give 290, then up to 24 pixels either way.
        particle.startX = width * 0.5f - size / 2.0f + 24.0f * SlotV19RandomSigned();
        particle.startY = height * 0.46f - size / 2.0f + 18.0f * SlotV19RandomSigned();
        particle.velocityX = std::cos(angle) * speed;
        // Top grows downward, so subtracting here gives every glyph an upward kick on top of its
        // random direction.
        particle.velocityY = std::sin(angle) * speed - (violent ? 85.0f : 45.0f);
        particle.seed = 10.0f * RandomUnit();
        auto& label = layer->Add(std::make_unique<Engine::Label>(glyph))
                          .Class("slot-v19-particle")
                          .Picking(Engine::PickingMode::Ignore)
                          .Absolute()
                          .AlignText(Engine::TextAlign::Center)
                          .Bold()
                          .FontSize(size)
                          .TextColor(color)
                          .Left(particle.startX)
                          .Top(particle.startY)
                          .Opacity(1.0f);
        particle.element = Engine::MakeWeak(label);
        particles.push_back(particle);
    }

    // The floor also keeps the division by total below from meeting zero.
    const float total = std::max(0.16f, duration);
    const float intensity = SlotV19Intensity();
    float elapsed = 0.0f;
    while (elapsed < total) {
        const float t = Engine::Clamp01(elapsed / total);
        // Full opacity for the first 52 % of the flight, then a straight fade: 0.5 at t = 0.76 and
        // 0 at the end.
        const float fade = Engine::Clamp01(1.0f - std::max(0.0f, (t - 0.52f) / 0.48f));
        for (const SlotV19Particle& particle : particles) {
            Engine::Label* label = particle.element.Get();
            if (label == nullptr) continue;
            // t * total is the elapsed time, so velocity 200 over 0.68 s has covered 68 pixels at
            // t = 0.5. The t * t term pulls the glyph down like gravity, 37.5 pixels by then and
            // 150 at the end.
            label->Left(particle.startX + t * particle.velocityX * total)
                .Top(particle.startY + total * t * particle.velocityY + 150.0f * t * t)
                .Opacity(fade)
                .Scale(std::abs(std::sin(12.0f * t + particle.seed)) * 0.38f + 0.82f);
        }
        if (violent) {
            if (Element* shaken = stage_.stage.Get()) {
                // The factor 1 - t lets the shake die away, so the return to zero after the loop
                // is not a visible jump.
                shaken->Left(intensity * (1.0f - t) * 5.0f * SlotV19RandomSigned())
                    .Top(intensity * (1.0f - t) * 2.5f * SlotV19RandomSigned());
            }
        }
        // Suspending each frame is what lets the moved glyphs be drawn; the time added is that of
        // the frame in which the routine resumes.
        co_await Engine::WaitFrames(1);
        elapsed += static_cast<float>(lobby_.Host().Time().DeltaSeconds());
    }
    for (const SlotV19Particle& particle : particles) {
        if (Engine::Label* label = particle.element.Get()) label->RemoveFromHierarchy();
    }
    if (Element* rest = stage_.stage.Get()) rest->Left(0.0f).Top(0.0f);
}

// Does not ask whether the effects are enabled, so turning them off in mid-spin still allows a
// cleanup. Clearing the burst layer empties the weak handles of a running burst, which then skips
// its glyphs.
void SlotJuice::ResetSlotJuiceV19() {
    if (Element* stage = stage_.stage.Get()) stage->Left(0.0f).Top(0.0f).Scale(1.0f);
    for (const auto& reel : stage_.reelFrames) {
        if (Element* frame = reel.Get()) frame->Left(0.0f).Top(0.0f).Scale(1.0f);
    }
    if (Element* flash = flash_.Get()) flash->Opacity(0.0f);
    if (Element* scanline = scanline_.Get()) scanline->Opacity(0.0f);
    if (Element* bursts = burstLayer_.Get()) bursts->Clear();
}

void SlotJuice::ClearSlotJuiceReferencesV19() {
    // Must come before the handles are dropped, since the reset reaches the flash, scanline and
    // bursts through them.
    ResetSlotJuiceV19();
    layer_ = {};
    flash_ = {};
    scanline_ = {};
    burstLayer_ = {};
}

}  // namespace Velmo::UI
