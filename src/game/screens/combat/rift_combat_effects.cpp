/*
 * Draws the fight's short visual effects: a full-screen flash, a camera shake, a word inside a
 * growing ring, bursts of glyphs and a pulsing vignette. The Start methods check the settings,
 * build or find the overlay elements, and hand the work to routines run by the combat screen. A
 * new flash, shake or impact stops the one before it, while bursts overlap and are tracked by id.
 * Routines reach elements through weak handles fetched again after every wait, since the screen
 * may be torn down meanwhile. StopV19Juice ends everything and puts the camera and overlays back
 * to rest.
 */
#include "game/screens/combat/rift_combat_effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

#include "engine/scene/awaitables.h"
#include "engine/scene/camera.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/weak_handle.h"
#include "game/rift/rift_combat_manager.h"
#include "game/screens/combat/rift_combat_ui.h"

namespace Velmo::UI {

using Engine::Color;
using Engine::Element;
using Engine::Label;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// BurstRoutine multiplies its random fraction by a literal 5 to index this table, so a change in
// the number of glyphs needs that factor changed too.
constexpr std::array<const char*, 5> kGlyphs{"✦", "◆", "◇", "✧", "•"};

// Stretches an element over its whole parent and takes it out of picking, so the overlay does not
// swallow clicks meant for the controls under it.
Element& Fill(Element& element) {
    return element.Absolute().Left(0).Right(0).Top(0).Bottom(0).Picking(Engine::PickingMode::Ignore);
}

}  // namespace

// The global strength is held between 0.25 and 2: a setting of 0 still plays effects at a quarter,
// and 3 counts as 2. Switching effects off is the job of `v19CombatJuiceEnabled`.
float RiftCombatEffects::V19Intensity() const { return std::clamp(settings_.v19JuiceIntensity, 0.25f, 2.0f); }

float RiftCombatEffects::RandomFraction() {
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(ui_.VisualRandom());
}

// Maps the fraction from 0..1 to -1..1, so 0.25 becomes -0.5.
float RiftCombatEffects::V19RandomSigned() { return RandomFraction() * 2.0f - 1.0f; }

// Opacity shape over a flash's life, with `t` from 0 to 1. The plain form is one half sine, zero
// at both ends and 1 in the middle. The double form takes the larger of that and a faster wave of
// height 0.7: at t = 1/6 the half sine is 0.5 but the fast wave is 0.7, so a weaker peak comes
// before the main one, and another follows it at t = 5/6.
float RiftCombatEffects::FlashCurve(float t, bool doubleFlash) {
    const float p = kPi * std::clamp(t, 0.0f, 1.0f);
    float v = std::sin(p);
    if (doubleFlash) v = std::max(v, 0.7f * std::sin(3.0f * p));
    return v;
}

// Can be called before every effect: if the layer already exists under the root it only points the
// weak handles at the existing elements, and otherwise it builds the tree. With effects off or no
// root it leaves the handles as they were, so callers test them afterwards.
void RiftCombatEffects::InitializeV19Juice() {
    Element* root = ui_.Root();
    if (!settings_.v19CombatJuiceEnabled || root == nullptr) return;
    // The element names are the link between the two paths. A name changed in the building code
    // below must change in these lookups too, or the next call leaves that handle empty.
    if (Element* layer = root->Q("v19-juice-layer")) {
        juiceLayer_ = Engine::MakeWeak(layer);
        flashOverlay_ = Engine::MakeWeak(root->Q("v19-flash-overlay"));
        ambientVignette_ = Engine::MakeWeak(root->Q("v19-ambient-vignette"));
        centerLayer_ = Engine::MakeWeak(root->Q("v19-center-layer"));
        impactRing_ = Engine::MakeWeak(root->Q("v19-impact-ring"));
        impactLabel_ = Engine::MakeWeak(root->Q<Label>("v19-impact-label"));
        burstLayer_ = Engine::MakeWeak(root->Q("v19-burst-layer"));
        return;
    }
    auto& layer = Fill(root->Emplace<Element>().Name("v19-juice-layer"));
    auto& vignette =
        Fill(layer.Emplace<Element>().Name("v19-ambient-vignette")).BackgroundColor(Color::Clear());
    auto& flash = Fill(layer.Emplace<Element>().Name("v19-flash-overlay")).BackgroundColor(Color::White());
    // The overlay is built white but fully transparent; FlashRoutine sets the colour and then
    // drives only the opacity.
    flash.Opacity(0.0f);
    auto& bursts = Fill(layer.Emplace<Element>().Name("v19-burst-layer"));
    auto& centre = Fill(layer.Emplace<Element>().Name("v19-center-layer"));
    centre.JustifyContent(Engine::Justify::Center).AlignItems(Engine::Align::Center);
    auto& ring = centre.Emplace<Element>()
                     .Name("v19-impact-ring")
                     .Size(230, 230)
                     .FlexShrink(0)
                     .BorderWidth(4)
                     .BorderRadius(999)
                     .Picking(Engine::PickingMode::Ignore)
                     .Opacity(0.0f)
                     .Scale(0.35f);
    // The label is positioned absolutely, which takes it out of the flex layout, so the ring stays
    // centred on its own and the text does not push it aside.
    auto& label = centre.Emplace<Label>("")
                      .Name("v19-impact-label")
                      .Absolute()
                      .Width(Engine::Length::Percent(100))
                      .Top(Engine::Length::Percent(42))
                      .AlignText(Engine::TextAlign::Center)
                      .Bold()
                      .FontSize(34)
                      .LetterSpacing(1.8f)
                      // The word lands over the dice tray's own figures; a dark halo keeps it readable there.
                      .Shadow(Engine::TextShadow{0.0f, 2.0f, 8.0f, Color{0.0f, 0.0f, 0.0f, 0.9f}})
                      .Picking(Engine::PickingMode::Ignore)
                      .Opacity(0.0f);
    juiceLayer_ = Engine::MakeWeak(&layer);
    ambientVignette_ = Engine::MakeWeak(&vignette);
    flashOverlay_ = Engine::MakeWeak(&flash);
    burstLayer_ = Engine::MakeWeak(&bursts);
    centerLayer_ = Engine::MakeWeak(&centre);
    impactRing_ = Engine::MakeWeak(&ring);
    impactLabel_ = Engine::MakeWeak(&label);
}

// Sets the vignette for the current moment, without a routine; the pulse comes from the clock, so
// this has to be called repeatedly to be seen moving. Low health takes precedence over the boss
// tint, and with no active run the vignette is cleared.
void RiftCombatEffects::UpdateV19AmbientJuice() {
    Element* vignette = ambientVignette_.Get();
    if (vignette == nullptr) return;
    const Combat::RiftCombatManager* manager = ui_.Manager();
    if (!settings_.v19CombatJuiceEnabled || manager == nullptr || !manager->RunActive()) {
        vignette->BackgroundColor(Color::Clear());
        return;
    }
    const float I = V19Intensity();
    // Swings between 0 and 1 about once every 1.3 seconds (2π / 4.8), on real time.
    const float pulse = 0.5f + 0.5f * std::sin(4.8f * static_cast<float>(ui_.Time().RealtimeSinceStart()));
    const std::int32_t maximum = manager->PlayerMaxHealth();
    // Testing the maximum first avoids dividing by zero. The limit is inclusive: 25 of 100 health
    // shows the red vignette, 26 does not.
    if (maximum > 0 &&
        static_cast<float>(manager->PlayerCurrentHealth()) / static_cast<float>(maximum) <= 0.25f) {
        // The pulse moves the strength between 55% and 100% of the setting: at 0.4 and intensity
        // 1, alpha runs from 0.22 to 0.4.
        const float alpha =
            std::clamp((0.55f + 0.45f * pulse) * settings_.v19LowHealthVignetteOpacity * I, 0.0f, 1.0f);
        vignette->BackgroundColor(Color{0.42f, 0.01f, 0.015f, alpha});
    } else if (settings_.v19EnableBossAmbientPulse && manager->EnemyIsBoss()) {
        // Here the intensity scales only the moving part: at intensity 1 alpha runs from 0.025 to
        // 0.06, and at 2 up to 0.095.
        const float alpha = std::clamp(0.025f + 0.035f * pulse * I, 0.0f, 1.0f);
        vignette->BackgroundColor(Color{0.30f, 0.015f, 0.035f, alpha});
    } else {
        vignette->BackgroundColor(Color::Clear());
    }
}

// ---- Flash

void RiftCombatEffects::StartV19Flash(Color colour, float duration, float maxOpacity, bool doubleFlash) {
    if (settings_.v19CombatJuiceEnabled && settings_.v19EnableFullscreenFlash) {
        InitializeV19Juice();
        if (!flashOverlay_) return;
        ui_.StopRoutine(flashRoutine_);
        flashRoutine_ = ui_.StartRoutine(FlashRoutine(colour, duration, maxOpacity, doubleFlash));
        return;
    }
    // With flashes switched off, a request still stops a flash already running and hides the
    // overlay, which the stopped routine would otherwise leave at its last opacity.
    ui_.StopRoutine(flashRoutine_);
    flashRoutine_ = {};
    if (Element* overlay = flashOverlay_.Get()) overlay->Opacity(0.0f);
}

Engine::Routine RiftCombatEffects::FlashRoutine(Color colour, float duration, float maxOpacity,
                                                bool doubleFlash) {
    // The minimum keeps the division by `d` below valid for a zero or negative duration.
    const float d = std::max(0.04f, duration);
    const float peak = std::clamp(maxOpacity * V19Intensity(), 0.0f, 1.0f);
    if (Element* overlay = flashOverlay_.Get()) overlay->BackgroundColor(colour);
    float elapsed = 0.0f;
    while (elapsed < d) {
        // The overlay may have been destroyed during the wait, so the pointer is fetched anew each
        // frame and not carried across `co_await`.
        Element* overlay = flashOverlay_.Get();
        if (overlay == nullptr) co_return;
        overlay->Opacity(std::clamp(FlashCurve(elapsed / d, doubleFlash) * peak, 0.0f, 1.0f));
        co_await Engine::WaitFrames(1);
        elapsed += ui_.VisualDeltaSeconds();
    }
    if (Element* overlay = flashOverlay_.Get()) overlay->Opacity(0.0f);
    flashRoutine_ = {};
}

// ---- Camera shake

Engine::Transform* RiftCombatEffects::CameraTransform() {
    const Engine::Camera* camera = ui_.WorldCamera();
    if (camera == nullptr) return nullptr;
    Engine::GameObject& object = camera->Object();
    auto* transform = object.GetComponent<Engine::Transform>();
    return transform != nullptr ? transform : object.AddComponent<Engine::Transform>();
}

// Writes the captured base position back. Until a shake has captured one this does nothing, so the
// camera is not thrown to a default position.
void RiftCombatEffects::RestoreCamera() {
    if (!cameraCaptured_) return;
    if (const Engine::Camera* camera = ui_.WorldCamera()) {
        if (auto* transform = camera->Object().GetComponent<Engine::Transform>())
            transform->localPosition = cameraBaseLocalPosition_;
    }
}

void RiftCombatEffects::StartV19CameraShake(float duration, float amplitude) {
    // Written as a negated comparison so that NaN is refused along with zero and negative
    // amplitudes.
    if (!(amplitude > 0.0f) || !settings_.v19CombatJuiceEnabled) return;
    Engine::Transform* transform = CameraTransform();
    if (transform == nullptr) return;
    ui_.StopRoutine(cameraRoutine_);
    // The old shake may have stopped in mid-offset. The camera has to go back to its base before
    // the position is read below; otherwise the offset would become the new base and the camera
    // would creep away with every interrupted shake.
    RestoreCamera();
    cameraBaseLocalPosition_ = transform->localPosition;
    cameraCaptured_ = true;
    cameraRoutine_ = ui_.StartRoutine(CameraShakeRoutine(duration, amplitude));
}

Engine::Routine RiftCombatEffects::CameraShakeRoutine(float duration, float amplitude) {
    const float d = std::max(0.05f, duration);
    const float amp = V19Intensity() * std::max(0.0f, amplitude);
    float elapsed = 0.0f;
    while (elapsed < d) {
        const Engine::Camera* camera = ui_.WorldCamera();
        auto* transform = camera != nullptr ? camera->Object().GetComponent<Engine::Transform>() : nullptr;
        if (transform == nullptr) break;
        // The reach shrinks linearly to zero: with `amp` at 0.2, halfway through each axis is
        // offset by at most 0.1.
        const float fade = (1.0f - std::clamp(elapsed / d, 0.0f, 1.0f)) * amp;
        const float x = fade * V19RandomSigned();
        const float y = fade * V19RandomSigned();
        // The offset is added to the captured base, not to the current position, so the random
        // steps do not accumulate. Depth is left alone.
        transform->localPosition = cameraBaseLocalPosition_ + Engine::Vector3{x, y, 0.0f};
        co_await Engine::WaitFrames(1);
        elapsed += ui_.VisualDeltaSeconds();
    }
    RestoreCamera();
    cameraRoutine_ = {};
}

// ---- Impact

void RiftCombatEffects::StartV19Impact(std::string_view text, Color colour, float duration) {
    if (!settings_.v19CombatJuiceEnabled) return;
    InitializeV19Juice();
    // Both elements are needed; if either is missing, the impact already playing is not disturbed.
    if (!impactRing_ || !impactLabel_) return;
    ui_.StopRoutine(impactRoutine_);
    // The text is copied into a string owned by the routine, because the view may refer to a
    // temporary of the caller that is gone by the next frame.
    impactRoutine_ = ui_.StartRoutine(ImpactRoutine(std::string(text), colour, duration));
}

Engine::Routine RiftCombatEffects::ImpactRoutine(std::string text, Color colour, float duration) {
    if (Label* label = impactLabel_.Get())
        label->Text(std::move(text)).TextColor(colour).Opacity(1.0f).Scale(1.14f);
    if (Element* ring = impactRing_.Get()) ring->BorderColor(colour);
    const float d = std::max(0.12f, duration);
    float elapsed = 0.0f;
    while (elapsed < d) {
        Element* ring = impactRing_.Get();
        Label* label = impactLabel_.Get();
        if (ring == nullptr || label == nullptr) co_return;
        const float t = std::clamp(elapsed / d, 0.0f, 1.0f);
        // The ring grows from 0.34 to 2.25 times its size while fading from 0.92 to nothing.
        ring->Scale(0.34f + 1.91f * t).Opacity(std::clamp(0.92f * (1.0f - t), 0.0f, 1.0f));
        // The word shrinks from 1.2 to its normal size in the first fifth, then holds. It stays
        // opaque until 58% of the time and fades over the rest: at t = 0.79 its opacity is 0.5.
        label->Scale(t < 0.2f ? 1.2f - 0.2f * (t / 0.2f) : 1.0f);
        label->Opacity(t < 0.58f ? 1.0f : std::clamp(1.0f - (t - 0.58f) / 0.42f, 0.0f, 1.0f));
        co_await Engine::WaitFrames(1);
        elapsed += ui_.VisualDeltaSeconds();
    }
    if (Element* ring = impactRing_.Get()) ring->Opacity(0.0f).Scale(0.35f);
    if (Label* label = impactLabel_.Get()) label->Opacity(0.0f).Scale(1.0f);
    impactRoutine_ = {};
}

// ---- Burst

void RiftCombatEffects::StartV19Burst(Color colour, std::int32_t count, std::optional<bool> targetPlayer,
                                      float duration) {
    if (count <= 0 || !settings_.v19CombatJuiceEnabled) return;
    InitializeV19Juice();
    if (!burstLayer_ || ui_.Root() == nullptr) return;
    // A burst stopped from outside (its object deactivated) never reaches its own end.
    std::erase_if(transientRoutines_, [](const TransientRoutine& r) { return !r.handle.Running(); });
    // The routine cannot know its own handle, so it is given an id by which it removes its entry
    // when it finishes.
    const std::uint64_t id = nextBurstId_++;
    Engine::RoutineHandle handle = ui_.StartRoutine(BurstRoutine(id, colour, count, targetPlayer, duration));
    // A routine that has already ended by now has no later step that would remove an entry, so
    // only a running one is recorded.
    if (handle.Running()) transientRoutines_.push_back({id, handle});
}

void RiftCombatEffects::DropBurstHandle(std::uint64_t id) {
    std::erase_if(transientRoutines_, [id](const TransientRoutine& r) { return r.id == id; });
}

Engine::Routine RiftCombatEffects::BurstRoutine(std::uint64_t id, Color colour, std::int32_t count,
                                                std::optional<bool> targetPlayer, float duration) {
    Element* layer = burstLayer_.Get();
    Element* root = ui_.Root();
    if (layer == nullptr || root == nullptr) co_return;
    Engine::Vector2 origin;
    // This tests whether a side was given, not which one: `false` is a valid target and leads to
    // the enemy's popup position. Without a side the origin is the horizontal middle at 44% of the
    // root's height.
    if (targetPlayer) {
        origin = ui_.Announcements().GetPopupPosition(*targetPlayer);
    } else {
        const Engine::Rect box = root->LayoutBox();
        origin = {0.5f * std::max(1.0f, box.width), 0.44f * std::max(1.0f, box.height)};
    }
    const std::int32_t n = std::clamp(count, 1, 48);
    std::vector<BurstParticle> particles;
    particles.reserve(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) {
        // The `min` guards the last index, as rounding in float can let the random fraction reach
        // 1.0, which would give index 5.
        const char* glyph = kGlyphs[std::min<std::size_t>(kGlyphs.size() - 1,
                                                          static_cast<std::size_t>(RandomFraction() * 5.0f))];
        BurstParticle particle;
        particle.size = 8.0f + 14.0f * RandomFraction();
        Color tint = colour;
        // Each channel moves by at most 0.07 either way, so the particles of one burst differ
        // slightly in tint.
        tint.r = std::clamp(tint.r + (RandomFraction() - 0.5f) * 0.14f, 0.0f, 1.0f);
        tint.g = std::clamp(tint.g + (RandomFraction() - 0.5f) * 0.14f, 0.0f, 1.0f);
        tint.b = std::clamp(tint.b + (RandomFraction() - 0.5f) * 0.14f, 0.0f, 1.0f);
        tint.a = 1.0f;
        const float angle = 2.0f * kPi * RandomFraction();
        const float speed = 85.0f + 230.0f * RandomFraction();
        // Half the glyph's size is taken off so that it sits roughly centred on the origin, before
        // a scatter of up to 18 units sideways and 14 vertically.
        particle.startX = origin.x - particle.size / 2.0f + 18.0f * V19RandomSigned();
        particle.startY = origin.y - particle.size / 2.0f + 14.0f * V19RandomSigned();
        particle.velocityX = std::cos(angle) * speed;
        // `Top` grows downwards, so taking off 55 tilts the otherwise even spread upwards.
        particle.velocityY = std::sin(angle) * speed - 55.0f;
        particle.spinSeed = 10.0f * RandomFraction();
        auto& label = layer->Emplace<Label>(glyph)
                          .Picking(Engine::PickingMode::Ignore)
                          .Absolute()
                          .AlignText(Engine::TextAlign::Center)
                          .Bold()
                          .FontSize(particle.size)
                          .TextColor(tint)
                          .Left(particle.startX)
                          .Top(particle.startY)
                          .Opacity(1.0f);
        particle.element = Engine::MakeWeak(&label);
        particles.push_back(particle);
    }
    const float d = std::max(0.18f, duration);
    float elapsed = 0.0f;
    while (elapsed < d) {
        const float t = std::clamp(elapsed / d, 0.0f, 1.0f);
        // Full opacity until 55% of the life, then a linear fade: at t = 0.775 it is 0.5.
        const float fade = std::clamp(1.0f - std::max(0.0f, (t - 0.55f) / 0.45f), 0.0f, 1.0f);
        for (const BurstParticle& p : particles) {
            Label* label = p.element.Get();
            if (label == nullptr) continue;
            const float scale = 0.82f + 0.3f * std::fabs(std::sin(12.0f * t + p.spinSeed));
            // Positions are computed from the start each frame, not accumulated. `t * d` is the
            // elapsed time in seconds, so a speed of 100 in a 0.5 second burst has moved 25 units
            // at t = 0.5. The fall uses `t` alone, 32.5 units at that moment, and ends at 130
            // whatever the duration.
            label->Left(p.startX + p.velocityX * t * d)
                .Top(p.startY + p.velocityY * t * d + 130.0f * t * t)
                .Opacity(fade)
                .Scale(scale);
        }
        co_await Engine::WaitFrames(1);
        elapsed += ui_.VisualDeltaSeconds();
    }
    for (const BurstParticle& p : particles) {
        // The layer may have been cleared during the wait, so a label that is gone or already
        // detached is skipped.
        if (Label* label = p.element.Get(); label != nullptr && label->Parent() != nullptr)
            label->RemoveFromHierarchy();
    }
    DropBurstHandle(id);
}

// Counts the labels now in the burst layer, across all overlapping bursts; zero when the layer
// does not exist.
std::size_t RiftCombatEffects::LiveParticleCount() const {
    const Element* layer = burstLayer_.Get();
    return layer != nullptr ? layer->ChildCount() : 0;
}

// ---- Teardown

void RiftCombatEffects::StopV19Juice() {
    for (Engine::RoutineHandle* handle : {&flashRoutine_, &impactRoutine_, &cameraRoutine_}) {
        ui_.StopRoutine(*handle);
        *handle = {};
    }
    for (const TransientRoutine& burst : transientRoutines_) ui_.StopRoutine(burst.handle);
    transientRoutines_.clear();
    sprites_.Stop();
    RestoreCamera();
    // Cleared only after the restore, which depends on it. The next shake then captures the camera
    // wherever it stands.
    cameraCaptured_ = false;
    if (Element* overlay = flashOverlay_.Get()) overlay->Opacity(0.0f);
    if (Element* ring = impactRing_.Get()) ring->Opacity(0.0f);
    if (Label* label = impactLabel_.Get()) label->Opacity(0.0f);
    if (Element* vignette = ambientVignette_.Get()) vignette->BackgroundColor(Color::Clear());
    // Removes the particles of every stopped burst at once.
    if (Element* layer = burstLayer_.Get()) layer->Clear();
}

}  // namespace Velmo::UI
