/*
 * Builds the overlay and carries values between its controls and the player's data. Building keeps
 * weak handles to the controls and then connects their callbacks, so it has to come before
 * opening. Opening copies the player's values in silently, puts the battle manager on hold and
 * shows the overlay. A change then runs through OnChanged into a PlayerData setter with saving
 * off, and closing saves once and releases the manager. The preset button goes its own way and
 * saves at each click.
 */
#include "game/screens/combat/rift_auto_config_dialog.h"

#include <algorithm>

#include "engine/scene/weak_handle.h"
#include "game/player/player_data.h"
#include "game/rift/rift_combat_manager.h"
#include "game/screens/combat/rift_combat_palette.h"
#include "game/screens/combat/rift_combat_ui.h"
#include "game/screens/combat/rift_overdrive.h"

namespace Velmo::UI {

using Engine::Button;
using Engine::Color;
using Engine::Element;
using Engine::Label;
using Player::PlayerData;

namespace {

// Passed to SetMaxLength for both number fields. It is far above the 11 characters of the longest
// 32-bit number, "-2147483648", so the length limit never cuts a valid entry short.
constexpr std::size_t kFieldInput = 1000;

}  // namespace

std::string RiftAutoConfigDialog::PresetName() {
    const PlayerData* player = PlayerData::Instance();
    if (player == nullptr) return "INTENSO";
    // The choice is made on the preset's number. 2 has no case of its own and shares the default
    // with everything outside 0..3, so a further preset would read INTENSO until it gets a case
    // here.
    switch (static_cast<std::int32_t>(player->V20VfxPreset())) {
        case 0:
            return "REDUZIDO";
        case 1:
            return "NORMAL";
        case 3:
            return "INSANO";
        default:
            return "INTENSO";
    }
}

// The toggle comes back unattached; the caller owns it until Add moves it into the tree.
std::unique_ptr<Engine::Toggle> RiftAutoConfigDialog::V20Toggle(std::string text) {
    auto toggle = std::make_unique<Engine::Toggle>(std::move(text));
    toggle->TextColor(Color{0.88f, 0.89f, 0.93f, 1.0f}).MarginTop(4).MarginBottom(4).FontSize(11);
    return toggle;
}

// Takes the base Element so that number fields and whole-number sliders can share one look.
void RiftAutoConfigDialog::V20StyleField(Element& field) {
    field.MarginTop(3).MarginBottom(5).TextColor(Color{0.9f, 0.91f, 0.95f, 1.0f});
}

// The caller owns the button until it is added to a parent. FlexShrink(0) holds the width asked
// for when a row runs short of room: in the bottom row the preset button keeps its 220 and the
// volume block takes what is left.
std::unique_ptr<Button> RiftAutoConfigDialog::V20Button(std::string text, float width) {
    auto button = std::make_unique<Button>(std::move(text));
    button->Width(width)
        .Height(38)
        .BackgroundColor(Color{0.12f, 0.07f, 0.2f, 0.98f})
        .TextColor(CombatPalette::Ivory)
        .Bold()
        .AlignText(Engine::TextAlign::Center)
        .AlignTextVertically(Engine::VerticalAlign::Middle)
        .FlexShrink(0);
    RiftOverdrive::SetV20Border(*button, Color{0.68f, 0.42f, 1.0f, 0.58f}, 1);
    RiftOverdrive::SetV20Round(*button, 8);
    return button;
}

void RiftAutoConfigDialog::BuildV20AutoConfigOverlay() {
    Element* root = ui_.Root();
    if (root == nullptr) return;
    // The element's name is what makes building happen once. A second call finds the overlay in
    // the tree, renews this one handle and leaves, so no control is added and no callback bound
    // twice. The handles to the controls are not refilled here; they stay as the first build set
    // them.
    if (Element* existing = root->Q("v20-auto-config-overlay")) {
        overlay_ = Engine::MakeWeak(existing);
        return;
    }
    // Stretched over the whole root, with the panel centred inside it. It starts hidden because
    // the controls still hold placeholder values until the first opening fills them.
    auto& overlay = root->Emplace<Element>()
                        .Name("v20-auto-config-overlay")
                        .Absolute()
                        .Left(0)
                        .Right(0)
                        .Top(0)
                        .Bottom(0)
                        .BackgroundColor(Color{0.005f, 0.008f, 0.02f, 0.86f})
                        .JustifyContent(Engine::Justify::Center)
                        .AlignItems(Engine::Align::Center)
                        .Hide();
    auto& panel = overlay.Emplace<Element>()
                      .Width(650)
                      .MaxHeight(880)
                      .FlexShrink(0)
                      .BackgroundColor(Color{0.025f, 0.035f, 0.075f, 0.985f})
                      .Padding(18, 22);
    RiftOverdrive::SetV20Border(panel, Color{0.66f, 0.38f, 0.96f, 0.75f}, 2);
    RiftOverdrive::SetV20Round(panel, 14);

    panel.Add(RiftOverdrive::V20Label("CONFIGURAÇÃO DA BATALHA AUTOMÁTICA", 19, CombatPalette::Ivory, true));
    // Empty until RefreshV20AutoSummary writes it. Normal white space lets the long line wrap
    // inside the panel.
    auto& summary = panel.Add(RiftOverdrive::V20Label("", 10, Color{0.67f, 0.72f, 0.82f, 1.0f}, false));
    summary.Name("v20-auto-summary").WhiteSpaceMode(Engine::WhiteSpace::Normal).MarginBottom(10);

    // These helpers append to the panel as they run, so the order of the calls below is the order
    // on screen. They return weak handles because the tree, not the dialog, owns the controls.
    const auto toggle = [&panel](const char* name, const char* text) {
        return Engine::MakeWeak(&panel.Add(V20Toggle(text)).Name(name));
    };
    // A field or a slider goes under its caption, which the toggles carry in themselves.
    const auto caption = [&panel](const char* text) {
        panel.Add(RiftOverdrive::V20Label(text, 11, Color{0.88f, 0.89f, 0.93f, 1.0f}, false)).MarginTop(4);
    };
    const auto field = [&panel, &caption](const char* name, const char* text) {
        caption(text);
        // No range is set on the field itself. The lower bounds, 1 for the power target and 0 for
        // the potion reserve, are applied in the change callbacks.
        auto& made = panel.Emplace<Engine::IntegerField>().Name(name).Width(160);
        made.SetMaxLength(kFieldInput);
        V20StyleField(made);
        return Engine::MakeWeak(&made);
    };
    // A slider shows its value beside it: the percent is what the player is choosing.
    std::vector<Engine::Weak<Label>> readouts;
    const auto slider = [&panel, &caption, &readouts](const char* name, const char* text) {
        caption(text);
        auto& row = panel.Emplace<Element>().Row().AlignItems(Engine::Align::Center);
        // The start value 1 agrees with the readout's first text, "1%". Opening the dialog
        // replaces both with the player's value.
        auto& made = row.Emplace<Engine::SliderInt>(1, 99, 1).Name(name).FlexGrow(1);
        V20StyleField(made);
        auto& readout = row.Add(RiftOverdrive::V20Label("1%", 11, Color{0.9f, 0.91f, 0.95f, 1.0f}, true));
        readout.Name(std::string(name) + "-value")
            .Width(44)
            .MarginLeft(10)
            .AlignText(Engine::TextAlign::Right);
        // Collected in call order: the potion threshold is index 0 and critical health index 1,
        // which the assignments after the layout rely on. A slider added ahead of or between them
        // would shift those indices and pair a readout with the wrong slider.
        readouts.push_back(Engine::MakeWeak(&readout));
        return Engine::MakeWeak(&made);
    };
    stopAtPower_ = toggle("v20-stop-at-power", "Desativar ao chegar no Power/Fase alvo");
    stopAtPowerField_ = field("v20-stop-power-level", "Power alvo");
    stopBeforeBoss_ = toggle("v20-stop-before-boss", "Desativar ao ENCONTRAR um Boss");
    stopAfterBoss_ = toggle("v20-stop-after-boss", "Desativar DEPOIS de derrotar um Boss");
    potionThreshold_ = slider("v20-potion-threshold", "Usar poção com HP abaixo de (%)");
    potionReserveField_ = field("v20-potion-reserve", "Reserva mínima de poções");
    stopLowHealth_ = toggle("v20-stop-low-health", "Desativar Auto Battle com HP crítico");
    lowHealth_ = slider("v20-low-health-percent", "HP crítico (%)");
    stopNoPotions_ = toggle("v20-stop-no-potions", "Desativar se ficar sem poções");
    continueFloors_ = toggle("v20-continue-floors", "Continuar automaticamente para a próxima fase");
    stopNaturalTwenty_ = toggle("v20-stop-natural-twenty", "Desativar ao obter 20 Natural");
    stopBossBarrier_ = toggle("v20-stop-boss-barrier", "Desativar ao quebrar camada de Barreira de Boss");
    stopNewRecord_ = toggle("v20-stop-new-record", "Desativar ao quebrar recorde de DPT");

    auto& row = panel.Emplace<Element>().Row().AlignItems(Engine::Align::Center).MarginTop(10);
    auto& preset = row.Add(V20Button("VFX: INTENSO", 220));
    preset.Name("v20-vfx-preset-button");
    auto& volume = row.Emplace<Element>().FlexGrow(1).MarginLeft(12);
    volume.Add(RiftOverdrive::V20Label("VOLUME SFX", 11, Color{0.88f, 0.89f, 0.93f, 1.0f}, false));
    auto& sfx = volume.Emplace<Engine::Slider>(0.0f, 1.0f, 0.85f).Name("v20-sfx-volume");
    auto& close = panel.Add(V20Button("SALVAR E FECHAR", 210));
    close.Name("v20-auto-config-close").AlignSelf(Engine::Align::Center).MarginTop(14);

    overlay_ = Engine::MakeWeak(&overlay);
    summary_ = Engine::MakeWeak(&summary);
    potionThresholdValue_ = readouts[0];
    lowHealthValue_ = readouts[1];
    presetButton_ = Engine::MakeWeak(&preset);
    sfxSlider_ = Engine::MakeWeak(&sfx);
    // Comes last because binding finds the controls through the handles set above. One that was
    // still empty would be skipped and its control would have no callback.
    BindV20AutoConfigControls(close);
}

// The shared path of the player's edits. The summary is redrawn from the player's data after the
// write, not from the control, so it shows the value the setter kept.
template <typename Write>
void RiftAutoConfigDialog::OnChanged(Write write, bool refreshSummary) {
    // While the panel is being filled, a change is only the data's own value coming back and must
    // not be written again.
    if (bindingAutoPanel_) return;
    PlayerData* player = PlayerData::Instance();
    if (player == nullptr) return;
    write(*player);
    if (refreshSummary) RefreshV20AutoSummary();
}

void RiftAutoConfigDialog::BindV20AutoConfigControls(Button& close) {
    // Reads another control's present value, or the fallback when that control no longer exists.
    const auto value = [](const auto& weak, auto fallback) {
        const auto* control = weak.Get();
        return control != nullptr ? control->Value() : fallback;
    };
    if (auto* c = stopAtPower_.Get()) {
        // The setter takes the switch and the target together, so the callbacks of both controls
        // add the other's current value. Ticking the box while the field shows 0 passes max(1, 0)
        // = 1 as the target. The inner lambda may capture by reference because OnChanged calls it
        // before returning.
        c->OnValueChanged([this, value](bool on) {
            OnChanged([&](PlayerData& p) {
                p.SetV20AutoStopAtPower(on, std::max(1, value(stopAtPowerField_, 1)), false);
            });
        });
    }
    if (auto* c = stopAtPowerField_.Get()) {
        c->OnValueChanged([this, value](std::int32_t n) {
            OnChanged([&](PlayerData& p) {
                p.SetV20AutoStopAtPower(value(stopAtPower_, false), std::max(1, n), false);
            });
        });
    }
    // For settings that are a lone switch. The member pointer names the setter to call and is
    // captured by value, since the callback is still needed after this function has returned.
    const auto flag = [this](const Engine::Weak<Engine::Toggle>& weak, void (PlayerData::*set)(bool, bool)) {
        if (auto* c = weak.Get()) {
            c->OnValueChanged(
                [this, set](bool on) { OnChanged([&](PlayerData& p) { (p.*set)(on, false); }); });
        }
    };
    flag(stopBeforeBoss_, &PlayerData::SetV20AutoStopBeforeBoss);
    flag(stopAfterBoss_, &PlayerData::SetV20AutoStopAfterBoss);
    if (auto* c = potionThreshold_.Get()) {
        c->OnValueChanged([this](std::int32_t n) {
            // Kept outside OnChanged so that the percent follows the slider even when there is no
            // player to write to.
            RefreshSliderReadouts();
            OnChanged([&](PlayerData& p) { p.SetV20AutoPotionThresholdPercent(n, false); });
        });
    }
    if (auto* c = potionReserveField_.Get()) {
        c->OnValueChanged([this](std::int32_t n) {
            // A reserve of 0 is a valid choice, so the floor is 0 here and not 1: an entry of -3
            // passes 0.
            OnChanged([&](PlayerData& p) { p.SetV20AutoPotionReserve(std::max(0, n), false); });
        });
    }
    if (auto* c = stopLowHealth_.Get()) {
        c->OnValueChanged([this, value](bool on) {
            // Switch and percent share one setter, as with the power target, so each callback
            // supplies the other control's value.
            OnChanged([&](PlayerData& p) { p.SetV20AutoStopLowHealth(on, value(lowHealth_, 1), false); });
        });
    }
    if (auto* c = lowHealth_.Get()) {
        c->OnValueChanged([this, value](std::int32_t n) {
            RefreshSliderReadouts();
            OnChanged(
                [&](PlayerData& p) { p.SetV20AutoStopLowHealth(value(stopLowHealth_, false), n, false); });
        });
    }
    flag(stopNoPotions_, &PlayerData::SetV20AutoStopIfNoPotions);
    flag(continueFloors_, &PlayerData::SetV20AutoContinueFloors);
    flag(stopNaturalTwenty_, &PlayerData::SetV20AutoStopOnNaturalTwenty);
    flag(stopBossBarrier_, &PlayerData::SetV20AutoStopOnBossBarrierBreak);
    flag(stopNewRecord_, &PlayerData::SetV20AutoStopOnNewDptRecord);
    if (auto* c = sfxSlider_.Get()) {
        // The summary does not mention the volume, so redrawing it at every step of a drag would
        // change nothing.
        c->OnValueChanged(
            [this](float v) { OnChanged([&](PlayerData& p) { p.SetV20SfxVolume(v, false); }, false); });
    }
    if (Button* preset = presetButton_.Get()) preset->OnClick([this] { CycleV20Preset(); });
    close.OnClick([this] { CloseV20AutoConfig(); });
}

void RiftAutoConfigDialog::OnAutoConfigClickedV20() {
    ui_.Overdrive().InitializeV20Juice();
    Element* overlay = overlay_.Get();
    if (overlay == nullptr) return;
    // The controls are filled before the overlay is shown, so the player never sees the values of
    // an earlier visit. Without a player they stay as they were and the dialog still opens.
    SyncV20AutoPanelFromData();
    if (Combat::RiftCombatManager* manager = ui_.Manager()) manager->SetV20AutoConfigurationOpen(true);
    overlay->Show();
    ui_.Sounds().PlayV20Clip(ui_.Sounds().Clips().diceResult, 0.95f, 0.35f);
}

void RiftAutoConfigDialog::CloseV20AutoConfig() {
    // The edits were written with saving off; this call carries them to the save. Hide alone would
    // neither save nor release the manager.
    if (PlayerData* player = PlayerData::Instance()) player->SaveCurrentData();
    if (Combat::RiftCombatManager* manager = ui_.Manager()) manager->SetV20AutoConfigurationOpen(false);
    Hide();
}

void RiftAutoConfigDialog::SyncV20AutoPanelFromData() {
    const PlayerData* p = PlayerData::Instance();
    if (p == nullptr) return;
    // The values are set without notification, and the flag also makes OnChanged ignore a change
    // raised during the copy. An early return added between here and the reset would leave the
    // flag up, and every later edit would be dropped.
    bindingAutoPanel_ = true;
    const auto set = [](const auto& weak, auto v) {
        if (auto* control = weak.Get()) control->SetValueWithoutNotify(v);
    };
    set(stopAtPower_, p->V20AutoStopAtPowerEnabled());
    set(stopAtPowerField_, p->V20AutoStopPowerLevel());
    set(stopBeforeBoss_, p->V20AutoStopBeforeBoss());
    set(stopAfterBoss_, p->V20AutoStopAfterBoss());
    set(potionThreshold_, p->V20AutoPotionThresholdPercent());
    set(potionReserveField_, p->V20AutoPotionReserve());
    set(stopLowHealth_, p->V20AutoStopLowHealthEnabled());
    set(lowHealth_, p->V20AutoStopLowHealthPercent());
    set(stopNoPotions_, p->V20AutoStopIfNoPotions());
    set(continueFloors_, p->V20AutoContinueFloors());
    set(stopNaturalTwenty_, p->V20AutoStopOnNaturalTwenty());
    set(stopBossBarrier_, p->V20AutoStopOnBossBarrierBreak());
    set(stopNewRecord_, p->V20AutoStopOnNewDptRecord());
    set(sfxSlider_, p->V20SfxVolume());
    bindingAutoPanel_ = false;
    // Silent setting runs no callbacks, so the texts derived from the values are redrawn by hand.
    RefreshSliderReadouts();
    UpdateV20PresetButton();
    RefreshV20AutoSummary();
}

void RiftAutoConfigDialog::RefreshSliderReadouts() {
    const auto show = [](const Engine::Weak<Engine::SliderInt>& slider, const Engine::Weak<Label>& readout) {
        if (slider && readout) readout.Get()->SetText(std::to_string(slider.Get()->Value()) + "%");
    };
    show(potionThreshold_, potionThresholdValue_);
    show(lowHealth_, lowHealthValue_);
}

void RiftAutoConfigDialog::UpdateV20PresetButton() {
    if (Button* preset = presetButton_.Get()) preset->SetText("VFX: " + PresetName());
}

void RiftAutoConfigDialog::CycleV20Preset() {
    PlayerData* player = PlayerData::Instance();
    if (player == nullptr) return;
    // Steps through 0, 1, 2, 3 and back to 0: from 3, (3 + 1) % 4 = 0. The last argument is the
    // save flag, on here, so a new preset does not wait for the dialog to close.
    player->SetV20VfxPreset((static_cast<std::int32_t>(player->V20VfxPreset()) + 1) % 4, true);
    UpdateV20PresetButton();
    ui_.Effects().StartV19Flash(Color{0.58f, 0.3f, 1.0f, 1.0f}, 0.18f, 0.18f * ui_.Overdrive().V20Intensity(),
                                false);
}

void RiftAutoConfigDialog::RefreshV20AutoSummary() {
    const PlayerData* p = PlayerData::Instance();
    Label* summary = summary_.Get();
    if (p == nullptr || summary == nullptr) return;
    const std::string target =
        p->V20AutoStopAtPowerEnabled() ? "Power " + std::to_string(p->V20AutoStopPowerLevel()) : "sem limite";
    // The line names one boss rule. When both switches are on, stopping before the boss is the one
    // shown, as it comes first in time.
    const char* boss = p->V20AutoStopBeforeBoss()  ? "parar antes do Boss"
                       : p->V20AutoStopAfterBoss() ? "parar após o Boss"
                                                   : "atravessar Boss";
    // With target 5000, threshold 35, stopping after the boss and reserve 2 this reads "Destino:
    // Power 5000  •  Poção < 35%  •  parar após o Boss  •  Reserva 2."
    summary->SetText("Destino: " + target + "  •  Poção < " +
                     std::to_string(p->V20AutoPotionThresholdPercent()) + "%  •  " + boss + "  •  Reserva " +
                     std::to_string(p->V20AutoPotionReserve()) + ".");
}

void RiftAutoConfigDialog::Hide() {
    if (Element* overlay = overlay_.Get()) overlay->Hide();
}

// Asks the element itself instead of keeping a flag, so the answer holds whichever path hid the
// overlay. False before the overlay is built or once it is gone.
bool RiftAutoConfigDialog::Open() const {
    const Element* overlay = overlay_.Get();
    return overlay != nullptr && overlay->DisplayedNow();
}

}  // namespace Velmo::UI
