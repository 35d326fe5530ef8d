/*
 * Builds the panel and the banner under the screen's root, writes the run's figures into them and
 * plays timed celebrations and fireworks. InitializeV20Juice sets the elements up and can be
 * repeated, as the two builders here adopt an element that already bears the name.
 * StartV20Celebration and StartV20Fireworks each keep one routine handle and stop the earlier
 * sequence before starting another. The celebration outlives the call that started it and reaches
 * its elements through weak references at each step, so a removed element is skipped.
 */
#include "game/screens/combat/rift_overdrive.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/numbers.h"
#include "engine/scene/awaitables.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/weak_handle.h"
#include "game/player/player_data.h"
#include "game/rift/rift_combat_manager.h"
#include "game/screens/combat/rift_auto_config_dialog.h"
#include "game/screens/combat/rift_combat_palette.h"
#include "game/screens/combat/rift_combat_ui.h"

namespace Velmo::UI {

using Engine::Color;
using Engine::Element;
using Engine::Label;

float RiftOverdrive::V20Intensity() const {
    float factor = 1.0f;
    if (const Player::PlayerData* player = Player::PlayerData::Instance()) {
        // With the default extra intensity of 1.15, preset 0 gives 0.52 × 1.15 = 0.598 and preset
        // 3 gives 1.748. Without player data, or with a value outside 0 to 3, the factor stays 1.
        switch (static_cast<std::int32_t>(player->V20VfxPreset())) {
            case 0:
                factor = 0.52f;
                break;
            case 1:
                factor = 0.82f;
                break;
            case 2:
                factor = 1.16f;
                break;
            case 3:
                factor = 1.52f;
                break;
            default:
                break;
        }
    }
    // The clamp bounds extreme settings: an extra intensity of 0 still yields 0.25, so the
    // strength does not reach zero.
    return std::clamp(factor * settings_.v20ExtraIntensity, 0.25f, 2.5f);
}

// Preset 0 at default settings turns a base of 10 into 5.98, hence 6.
std::int32_t RiftOverdrive::Particles(float base) const { return Engine::RoundToInt(V20Intensity() * base); }

bool RiftOverdrive::IsV20KillMilestone(std::int32_t kills) {
    switch (kills) {
        case 10:
        case 25:
        case 50:
        case 100:
        case 250:
        case 500:
            return true;
        default:
            // Past the listed steps the milestones repeat at 1000, 1500, 2000 and so on; 750 is
            // none. The first test keeps 0 and negative counts out, since 0 % 500 is also 0.
            return kills > 500 && kills % 500 == 0;
    }
}

// The caller owns the label until it passes it to a parent's Add.
std::unique_ptr<Label> RiftOverdrive::V20Label(std::string text, float size, Color colour, bool bold) {
    auto label = std::make_unique<Label>(std::move(text));
    label->FontSize(size).TextColor(colour).FontWeight(bold ? 700 : 400);
    return label;
}

void RiftOverdrive::SetV20Border(Element& element, Color colour, float width) {
    element.BorderWidth(width).BorderColor(colour);
}

void RiftOverdrive::SetV20Round(Element& element, float radius) { element.BorderRadius(radius); }

void RiftOverdrive::InitializeV20Juice() {
    if (ui_.Root() == nullptr) return;
    ui_.Sounds().EnsureV20AudioPlayer();
    BuildV20Hud();
    BuildV20CelebrationLayer();
    ui_.AutoConfigDialog().BuildV20AutoConfigOverlay();
    // Comes last so that the labels exist; with no run yet, the manager is null and the refresh
    // does nothing.
    RefreshV20Juice(ui_.Manager());
}

void RiftOverdrive::CacheV20HudReferences() {
    Element* hud = hudLayer_.Get();
    if (hud == nullptr) return;
    dptPanel_ = Engine::MakeWeak(hud->Q("v20-dpt-panel"));
    dptLabel_ = Engine::MakeWeak(hud->Q<Label>("v20-dpt-value"));
}

void RiftOverdrive::BuildV20Hud() {
    Element* root = ui_.Root();
    if (root == nullptr) return;
    // StartV20Celebration comes through here by way of InitializeV20Juice, so an existing panel
    // must be adopted rather than stacked on.
    if (Element* existing = root->Q("v20-overdrive-hud")) {
        hudLayer_ = Engine::MakeWeak(existing);
        CacheV20HudReferences();
        return;
    }
    // Beneath the screen's own layers: the enemy's damage numbers rise through this corner and must stay
    // readable over the panel.
    auto& hud = root->Insert(0, std::make_unique<Element>())
                    .Name("v20-overdrive-hud")
                    .Absolute()
                    .Top(106)
                    .Right(26)
                    .Width(252)
                    .Picking(Engine::PickingMode::Ignore);
    auto& panel = hud.Emplace<Element>()
                      .Name("v20-dpt-panel")
                      .BackgroundColor(Color{0.025f, 0.035f, 0.075f, 0.91f})
                      .Padding(9, 12)
                      .Picking(Engine::PickingMode::Ignore);
    SetV20Border(panel, Color{0.91f, 0.70f, 0.30f, 0.45f}, 1);
    SetV20Round(panel, 10);
    // Each label ignores picking itself, like the panel and the row, so the readout does not take
    // the pointer from what lies under it.
    const auto add = [](Element& parent, std::string text, float size, Color colour) -> Label& {
        auto& label = parent.Add(V20Label(std::move(text), size, colour, true));
        label.Picking(Engine::PickingMode::Ignore);
        return label;
    };
    add(panel, "DANO POR TURNO", 9, Color{0.62f, 0.68f, 0.80f, 1.0f});
    auto& dpt = add(panel, "DPT  0", 24, Color{1.0f, 0.86f, 0.48f, 1.0f});
    dpt.Name("v20-dpt-value");
    auto& row = panel.Emplace<Element>().Row().JustifyContent(Engine::Justify::SpaceBetween).MarginTop(2);
    row.Picking(Engine::PickingMode::Ignore);
    const Color grey{0.82f, 0.85f, 0.91f, 1.0f};
    auto& best = add(row, "BEST 0", 9, grey);
    auto& average = add(row, "AVG 0", 9, grey);
    auto& combo = add(panel, "COMBO x0", 13, Color{0.72f, 0.48f, 1.0f, 1.0f});
    combo.MarginTop(7);
    auto& critical = add(panel, "CRITICAL x0", 10, Color{1.0f, 0.42f, 0.34f, 1.0f});
    auto& rank = add(panel, "PATENTE —", 8, CombatPalette::Gold);
    rank.MarginTop(5);
    hudLayer_ = Engine::MakeWeak(&hud);
    dptPanel_ = Engine::MakeWeak(&panel);
    dptLabel_ = Engine::MakeWeak(&dpt);
    bestDptLabel_ = Engine::MakeWeak(&best);
    averageDptLabel_ = Engine::MakeWeak(&average);
    comboHudLabel_ = Engine::MakeWeak(&combo);
    criticalHudLabel_ = Engine::MakeWeak(&critical);
    rankHudLabel_ = Engine::MakeWeak(&rank);
}

void RiftOverdrive::BuildV20CelebrationLayer() {
    Element* root = ui_.Root();
    if (root == nullptr) return;
    // The children are found by the names that the build below gives them, so the two lists must
    // stay in step.
    if (Element* existing = root->Q("v20-celebration-layer")) {
        celebrationLayer_ = Engine::MakeWeak(existing);
        celebrationKicker_ = Engine::MakeWeak(existing->Q<Label>("v20-celebration-kicker"));
        celebrationTitle_ = Engine::MakeWeak(existing->Q<Label>("v20-celebration-title"));
        celebrationSubtitle_ = Engine::MakeWeak(existing->Q<Label>("v20-celebration-subtitle"));
        return;
    }
    // Starts hidden; CelebrationRoutine shows it.
    auto& layer = root->Emplace<Element>()
                      .Name("v20-celebration-layer")
                      .Absolute()
                      .Left(0)
                      .Right(0)
                      .Top(120)
                      .Height(300)
                      .JustifyContent(Engine::Justify::Center)
                      .AlignItems(Engine::Align::Center)
                      .Picking(Engine::PickingMode::Ignore)
                      .Hide();
    // The banner lands over the dice tray: a dark plate keeps its three lines readable there.
    auto& plate = layer.Emplace<Element>()
                      .Name("v20-celebration-plate")
                      .AlignItems(Engine::Align::Center)
                      .Padding(12, 34)
                      .MaxWidth(Engine::Length::Percent(90))
                      .BackgroundColor(Color{0.015f, 0.02f, 0.05f, 0.78f})
                      .BorderRadius(16)
                      .Picking(Engine::PickingMode::Ignore);
    const auto add = [&plate](const char* name, std::string text, float size, Color colour) -> Label& {
        auto& label = plate.Add(V20Label(std::move(text), size, colour, true));
        label.Name(name)
            .AlignText(Engine::TextAlign::Center)
            .Shadow(Engine::TextShadow{0.0f, 2.0f, 10.0f, Color{0.0f, 0.0f, 0.0f, 0.85f}})
            .Picking(Engine::PickingMode::Ignore);
        return label;
    };
    auto& kicker = add("v20-celebration-kicker", "OVERDRIVE", 13, Color{0.88f, 0.74f, 1.0f, 1.0f});
    auto& title = add("v20-celebration-title", "COMBO x20", 44, Color::White());
    title.WhiteSpaceMode(Engine::WhiteSpace::Normal);
    auto& subtitle = add("v20-celebration-subtitle", "A FENDA TREME", 12, CombatPalette::Gold);
    celebrationLayer_ = Engine::MakeWeak(&layer);
    celebrationKicker_ = Engine::MakeWeak(&kicker);
    celebrationTitle_ = Engine::MakeWeak(&title);
    celebrationSubtitle_ = Engine::MakeWeak(&subtitle);
}

void RiftOverdrive::RefreshV20Juice(const Combat::RiftCombatManager* manager) {
    if (manager == nullptr) return;
    // An empty panel reference means the panel was not built or is gone, so it is built before the
    // writes.
    if (!dptPanel_ && ui_.Root() != nullptr) BuildV20Hud();
    const auto write = [](const Engine::Weak<Label>& label, std::string text) {
        if (Label* target = label.Get()) target->SetText(std::move(text));
    };
    write(dptLabel_, "DPT  " + std::to_string(manager->CurrentDamagePerTurnV20()));
    write(bestDptLabel_, "BEST " + std::to_string(manager->BestDamagePerTurnRunV20()));
    write(averageDptLabel_, "AVG " + std::to_string(manager->AverageDamagePerTurnV20()));
    write(comboHudLabel_, "COMBO x" + std::to_string(manager->VisualComboV20()));
    write(criticalHudLabel_, "CRITICAL x" + std::to_string(manager->CriticalChainV20()));
    // The rank comes from the player's data and not the run, so the label keeps its last text when
    // that data is absent.
    if (const Player::PlayerData* player = Player::PlayerData::Instance()) {
        if (Label* rank = rankHudLabel_.Get()) {
            const RPG::PlayerRankTier tier = player->GetCurrentPlayerRank();
            rank->Text("PATENTE  " + tier.DisplayName()).TextColor(tier.accent);
        }
    }
    if (Engine::Button* config = ui_.Elements().autoConfigButton.Get()) {
        config->Text(manager->GetV20AutoSummary()).FontSize(8);
    }
}

void RiftOverdrive::StopV20Juice() {
    // A stopped routine does not reach its own Hide, so the layer is hidden here explicitly.
    ui_.StopRoutine(celebrationRoutine_);
    ui_.StopRoutine(fireworksRoutine_);
    celebrationRoutine_ = {};
    fireworksRoutine_ = {};
    if (Element* layer = celebrationLayer_.Get()) layer->Hide();
    ui_.AutoConfigDialog().Hide();
}

// CelebrationRoutine calls Show only at its start, so a banner hidden here stays out of sight
// while the rest of that routine runs, until the next celebration.
void RiftOverdrive::ResetV20Overlays() {
    ui_.AutoConfigDialog().Hide();
    if (Element* layer = celebrationLayer_.Get()) layer->Hide();
}

void RiftOverdrive::StartV20Celebration(std::string_view kicker, std::string_view title,
                                        std::string_view subtitle, Color colour, float duration, bool heavy) {
    if (!settings_.v20OverdriveEnabled || ui_.Root() == nullptr) return;
    // Makes sure the banner exists even if nothing set the screen up before; it also refreshes the
    // panel.
    InitializeV20Juice();
    if (!celebrationLayer_) return;
    ui_.StopRoutine(celebrationRoutine_);
    // The views are copied into strings because the routine runs on after this call, when the
    // caller's text may be gone.
    celebrationRoutine_ = ui_.StartRoutine(CelebrationRoutine(
        std::string(kicker), std::string(title), std::string(subtitle), colour, duration, heavy));
}

Engine::Routine RiftOverdrive::CelebrationRoutine(std::string kicker, std::string title, std::string subtitle,
                                                  Color colour, float duration, bool heavy) {
    // Resets opacity and scale, since a celebration that was cut short may have left the layer
    // half faded.
    if (Element* layer = celebrationLayer_.Get()) layer->Show().Opacity(0.0f).Scale(0.72f);
    if (Label* label = celebrationKicker_.Get()) label->Text(std::move(kicker)).TextColor(colour);
    if (Label* label = celebrationSubtitle_.Get()) label->Text(std::move(subtitle)).TextColor(colour);
    if (Label* label = celebrationTitle_.Get()) {
        // Keeps 24% of the accent and fills the rest with white, so the large title stays bright:
        // a channel of 0.5 becomes 0.88, and 0 becomes 0.76.
        const auto toward = [](float c) { return 1.0f + 0.24f * (c - 1.0f); };
        label->Text(std::move(title))
            .TextColor(Color{toward(colour.r), toward(colour.g), toward(colour.b), toward(colour.a)})
            .FontSize(heavy ? 50.0f : 40.0f);
    }
    const float intro = heavy ? 0.14f : 0.10f;
    float elapsed = 0.0f;
    while (elapsed < intro) {
        elapsed += static_cast<float>(ui_.Time().DeltaSeconds());
        const float t = Engine::Clamp01(elapsed / intro);
        if (Element* layer = celebrationLayer_.Get()) {
            // The sine runs past its peak: the scale climbs from near 0.72, reaches 1.14 at about
            // 81% of the intro and ends near 1.11, before the step after the loop settles it at 1.
            layer->Opacity(t).Scale(0.72f + 0.42f * std::sin(t * std::numbers::pi_v<float> * 0.62f));
        }
        co_await Engine::WaitFrames(1);
    }
    if (Element* layer = celebrationLayer_.Get()) layer->Scale(1.0f).Opacity(1.0f);
    // Even a zero or negative duration holds the banner for 0.18 seconds.
    co_await Engine::WaitSeconds(std::max(0.18f, duration));
    elapsed = 0.0f;
    while (elapsed < 0.2f) {
        elapsed += static_cast<float>(ui_.Time().DeltaSeconds());
        const float a = Engine::Clamp01(elapsed / 0.2f);
        // The banner grows to 1.12 while it fades.
        if (Element* layer = celebrationLayer_.Get()) layer->Opacity(1.0f - a).Scale(1.0f + 0.12f * a);
        co_await Engine::WaitFrames(1);
    }
    if (Element* layer = celebrationLayer_.Get()) layer->Hide();
    celebrationRoutine_ = {};
}

void RiftOverdrive::StartV20Fireworks(std::int32_t bursts, Color colour) {
    if (!settings_.v20OverdriveEnabled || bursts <= 0 || !settings_.v20FireworksEnabled) return;
    ui_.StopRoutine(fireworksRoutine_);
    // Twelve bursts at 0.1 seconds apart bound a sequence to about 1.2 seconds, whatever count is
    // asked for.
    fireworksRoutine_ = ui_.StartRoutine(FireworksRoutine(std::clamp(bursts, 1, 12), colour));
}

Engine::Routine RiftOverdrive::FireworksRoutine(std::int32_t count, Color colour) {
    for (std::int32_t i = 0; i < count; ++i) {
        const bool even = i % 2 == 0;
        const Color target = even ? Color::White() : Color{0.68f, 0.34f, 1.0f, 1.0f};
        // Moves the colour 28% toward white on even bursts and toward violet on odd ones, so a red
        // of 0.5 becomes 0.64 on the first.
        const Color burst{colour.r + 0.28f * (target.r - colour.r), colour.g + 0.28f * (target.g - colour.g),
                          colour.b + 0.28f * (target.b - colour.b), colour.a + 0.28f * (target.a - colour.a)};
        // Bursts grow as the sequence goes on: the base is 10 for the first and 32 for the
        // twelfth, before V20Intensity scales it.
        ui_.Effects().StartV19Burst(burst, Particles(10.0f + 2.0f * static_cast<float>(i)), std::nullopt,
                                    0.58f);
        // Flashing on every second burst keeps the screen from flashing at each 0.1-second step.
        if (even) ui_.Effects().StartV19Flash(burst, 0.1f, V20Intensity() * 0.1f, false);
        ui_.Sounds().PlayV20Clip(ui_.Sounds().Clips().firework, 0.92f + 0.025f * static_cast<float>(i),
                                 0.32f);
        co_await Engine::WaitSeconds(0.1);
    }
    fireworksRoutine_ = {};
}

}  // namespace Velmo::UI
