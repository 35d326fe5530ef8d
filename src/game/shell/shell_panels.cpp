// The toolbar and the overlay's three panels of the mobile shell, built in code.

#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_element.h"
#include "game/save/velmo_audio_preferences.h"
#include "game/screens/screen_document.h"
#include "game/shell/game_flow_controller.h"
#include "game/shell/shell_look.h"
#include "game/shell/velmo_mobile_experience.h"

namespace Velmo::Core {
namespace {

using Engine::Element;
using Engine::Length;
namespace Look = ShellLook;

// Applied above and below the content, so it adds 36 to the content's height.
constexpr float kPanelPaddingY = 18.0f;
// Used both for the panel's style and for its height calculation in BuildOverlay; the two must
// agree, or the content would not fit exactly.
constexpr float kPanelBorderTop = 2.0f;

// A volume slider under its caption; every move writes the preference at once. The slider is named
// after its preference, so that a script can reach it whatever the window's size.
void AddVolume(Element& panel, std::string name, std::string caption, float value, void (*write)(float)) {
    // The value is the slider's starting position between 0 and 1. The shell keeps no copy of it,
    // so a rebuilt panel starts from the preference again.
    auto& row = panel.Emplace<Element>().MarginTop(8).MarginBottom(12);
    row.Add(std::make_unique<Engine::Label>(std::move(caption)))
        .FontFamily(Look::TextFont)
        .FontSize(14)
        .TextColor(Engine::Color::White())
        .MarginBottom(6);
    auto& slider =
        row.Add(std::make_unique<Engine::Slider>(0.0f, 1.0f, value)).Name(std::move(name)).Height(24);
    // Connected after the slider got its starting value, so building the panel does not write the
    // preference back. The function pointer is captured by value and outlives this call.
    slider.OnValueChanged([write](float changed) { write(changed); });
}

// Panel buttons are stacked, so the toolbar's left margin is removed and a gap of 12 goes above
// each one except the first.
Engine::Button& AddPanelButton(Element& panel, std::string text, bool first) {
    auto& button = panel.Add(Look::ShellButton(std::move(text))).MarginLeft(0);
    if (!first) button.MarginTop(12);
    return button;
}

}  // namespace

// Expects attachedRoot_ to be set and the previous toolbar to be gone; AttachCheck sees to both by
// calling Detach first.
void VelmoMobileExperience::CreateToolbar() {
    auto* root = attachedRoot_.Get();
    if (root == nullptr) return;
    // The strip itself ignores the pointer, so the gaps between the buttons do not catch taps
    // meant for the screen.
    auto& toolbar = root->Emplace<Element>()
                        .Name("velmo-v23-navigation")
                        .Absolute()
                        .Right(Screens::kToolbarRight)
                        .Bottom(Screens::kToolbarBottom)
                        .Height(Screens::kToolbarHeight)
                        .Row()
                        .AlignItems(Engine::Align::Center)
                        .Picking(Engine::PickingMode::Ignore);
    // The handlers capture this component. OnDestroy takes the toolbar out of the document through
    // Detach, so no click arrives after it.
    toolbar.Add(Look::ShellButton("‹ VOLTAR", 94)).OnClick([this] { HandleBack(); });
    toolbar.Add(Look::ShellButton("⚙ AJUSTES", 112)).OnClick([this] { OpenSettings(); });
    // Without this, a tap on a toolbar button would travel on to the document root it was added
    // to.
    BlockInputBelow(toolbar);
    toolbar_ = toolbar.Handle();
}

// Builds the overlay anew each time, from the showing flags, so callers set the flags first.
// Removing the old one first keeps it to a single overlay. Without an attached root the flags stay
// set, and AttachCheck builds the panel once a document is there.
void VelmoMobileExperience::BuildOverlay() {
    if (auto* old = overlay_.Get()) old->RemoveFromHierarchy();
    overlay_ = {};
    auto* root = attachedRoot_.Get();
    if (root == nullptr) return;

    auto& overlay = root->Emplace<Element>()
                        .Name("velmo-v23-overlay")
                        .Absolute()
                        .Left(0)
                        .Right(0)
                        .Top(0)
                        .Bottom(0)
                        .JustifyContent(Engine::Justify::Center)
                        .AlignItems(Engine::Align::Center)
                        .BackgroundColor(Look::Veil)
                        .Focusable(true);
    BlockInputBelow(overlay);
    auto& panel = overlay.Emplace<Engine::ScrollView>(Engine::ScrollMode::Vertical)
                      .Name("velmo-v23-panel")
                      .Width(Length::Percent(90))
                      .MaxWidth(520)
                      .MaxHeight(Length::Percent(88))
                      .BackgroundColor(Look::Background)
                      .BorderTopWidth(kPanelBorderTop)
                      .BorderTopColor(Look::Gold)
                      .FlexShrink(0);
    // The padding goes on the content, which is what scrolls.
    panel.Content().Padding(kPanelPaddingY, 20);
    // A scroll view takes no height from its content: it is given the content's, up to its maximum, once
    // the content is laid out.
    panel.Content().On(Engine::EventType::GeometryChanged, [&panel](Engine::Event&) {
        // The layout box includes the padding: 264 of controls with 18 above and below make 300,
        // and the top border brings the panel to 302. In a root 800 high the maximum of 88 percent
        // stops it at 704.
        const float height = panel.Content().LayoutBox().height + kPanelBorderTop;
        // Setting the height can cause another layout and bring this handler back. The second pass
        // computes the same 302, finds it already set and stops there.
        if (panel.Style().height.unit != Length::Unit::Pixels || panel.Style().height.value != height) {
            panel.Height(height);
        }
    });
    overlay_ = overlay.Handle();
    // The flags are tested in the same order as in OpenPanel, with the settings as the remaining
    // case.
    if (showingAbandon_) {
        FillAbandon(panel);
    } else if (showingExit_) {
        FillExit(panel);
    } else {
        FillSettings(panel);
    }
    // Keys go to the focused element, so the screen below keeps none while a panel is open.
    if (auto* owner = overlay.OwnerPanel()) owner->Focus(&overlay);
}

void VelmoMobileExperience::FillSettings(Element& panel) {
    panel.Add(Look::Title("CONFIGURAÇÕES"));
    AddVolume(panel, "volume-master", "Volume geral", Save::VelmoAudioPreferences::Master(),
              &Save::VelmoAudioPreferences::SetMaster);
    AddVolume(panel, "volume-music", "Música", Save::VelmoAudioPreferences::Music(),
              &Save::VelmoAudioPreferences::SetMusic);
    AddVolume(panel, "volume-effects", "Efeitos sonoros", Save::VelmoAudioPreferences::Effects(),
              &Save::VelmoAudioPreferences::SetEffects);
    panel.Add(Look::NoteText(
        "No Android, o Velmo solicita permissão do sistema para enviar lembretes a cada hora fora do jogo. "
        "Você pode bloquear notificações nas configurações do Android."));
    AddPanelButton(panel, "FECHAR", true).OnClick([this] { CloseSettings(); });
    auto* flow = Flow();
    // Decided when the panel is built. An active rift root does not prove that a run is going on,
    // so ConfirmAbandon asks the manager again.
    if (flow != nullptr && flow->RiftRoot() != nullptr && flow->RiftRoot()->ActiveInHierarchy()) {
        AddPanelButton(panel, "VOLTAR À CIDADE (ABANDONAR FENDA)", false).OnClick([this] { GoToAbandon(); });
    }
    // Replaces the settings with the exit question; panels do not stack.
    AddPanelButton(panel, "SAIR DO JOGO", false).OnClick([this] { ShowExitConfirmation(); });
}

void VelmoMobileExperience::FillAbandon(Element& panel) {
    panel.Add(Look::Title("ABANDONAR A FENDA?"));
    panel.Add(Look::Body("Esta ação encerra a incursão atual e registra a derrota. Deseja voltar à cidade?"));
    // Cancelling returns to the settings, where the question was opened, just as the back key does
    // in HandleBack.
    AddPanelButton(panel, "CANCELAR", true).OnClick([this] {
        showingAbandon_ = false;
        showingSettings_ = true;
        BuildOverlay();
    });
    AddPanelButton(panel, "CONFIRMAR ABANDONO", false).OnClick([this] { ConfirmAbandon(); });
}

void VelmoMobileExperience::FillExit(Element& panel) {
    panel.Add(Look::Title("SAIR DO VELMO?"));
    panel.Add(
        Look::Body("Deseja realmente fechar o aplicativo? O progresso deve estar salvo antes de sair."));
    // Closes the overlay instead of returning to the settings, since this question can also come
    // straight from the back key.
    AddPanelButton(panel, "CANCELAR", true).OnClick([this] { CloseSettings(); });
    AddPanelButton(panel, "CONFIRMAR SAÍDA", false).OnClick([this] { ConfirmExit(); });
}

}  // namespace Velmo::Core
