#pragma once

// The automatic battle's settings dialog: fourteen controls bound one to one to the player's automatic
// battle and effect settings, the effect-preset button and "SALVAR E FECHAR". A change takes effect in the
// player's state at once and reaches the save when the dialog closes; while it is open the automatic
// battle holds its decisions. Built once into the screen's tree and reused by every later binding of it.
//
// It always acts on the one PlayerData instance, not on the run's reference, and does nothing without one.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/ui/element.h"
#include "engine/ui/integer_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_element.h"
#include "engine/ui/toggle.h"

namespace Velmo::UI {

class RiftCombatUI;

class RiftAutoConfigDialog {
public:
    explicit RiftAutoConfigDialog(RiftCombatUI& ui) : ui_(ui) {}

    void BuildV20AutoConfigOverlay();
    // "auto-config-button": fills the controls from the saved settings, holds the automatic battle, opens.
    void OnAutoConfigClickedV20();
    // "SALVAR E FECHAR": saves, lets the automatic battle decide again, closes.
    void CloseV20AutoConfig();
    void SyncV20AutoPanelFromData();
    void UpdateV20PresetButton();
    void CycleV20Preset();
    void RefreshV20AutoSummary();
    void Hide();
    bool Open() const;

    // "REDUZIDO", "NORMAL", "INTENSO", "INSANO"; anything else, or no player, "INTENSO".
    static std::string PresetName();
    static std::unique_ptr<Engine::Toggle> V20Toggle(std::string text);
    static void V20StyleField(Engine::Element& field);
    static std::unique_ptr<Engine::Button> V20Button(std::string text, float width);

private:
    void BindV20AutoConfigControls(Engine::Button& close);
    // The player's own change: written with its save flag off, then the summary follows.
    template <typename Write>
    void OnChanged(Write write, bool refreshSummary = true);
    void RefreshSliderReadouts();

    RiftCombatUI& ui_;
    Engine::Weak<Engine::Element> overlay_;
    Engine::Weak<Engine::Label> summary_;
    Engine::Weak<Engine::Toggle> stopAtPower_, stopBeforeBoss_, stopAfterBoss_, stopLowHealth_,
        stopNoPotions_, continueFloors_, stopNaturalTwenty_, stopBossBarrier_, stopNewRecord_;
    Engine::Weak<Engine::IntegerField> stopAtPowerField_, potionReserveField_;
    Engine::Weak<Engine::SliderInt> potionThreshold_, lowHealth_;
    Engine::Weak<Engine::Label> potionThresholdValue_, lowHealthValue_;
    Engine::Weak<Engine::Button> presetButton_;
    Engine::Weak<Engine::Slider> sfxSlider_;
    bool bindingAutoPanel_ = false;
};

}  // namespace Velmo::UI
