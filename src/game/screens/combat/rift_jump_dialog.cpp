/*
 * Offers a jump through the run behind a confirmation step. BuildJumpUIV21 finds or creates the
 * button and the overlay, subscribes the clicks and keeps weak references; RefreshJumpUIV21 then
 * enables the button from the manager's state. A click opens the overlay with a fresh text, and
 * confirming hides it and hands over to the manager's JumpToHard. UnbindJumpUIV21 drops the
 * subscriptions and references and should come before another build, since each build appends its
 * handles to the same list.
 */
#include "game/screens/combat/rift_jump_dialog.h"

#include "engine/core/numbers.h"
#include "engine/scene/weak_handle.h"
#include "game/rift/rift_combat_manager.h"
#include "game/screens/combat/rift_combat_ui.h"

namespace Velmo::UI {

using Engine::Button;
using Engine::Color;
using Engine::Element;
using Engine::Label;

namespace {

constexpr const char* kTooltip =
    "Disponível no início de um inimigo, com dano garantido. Simula sem rolagens ou animações.";

}  // namespace

std::string RiftJumpDialog::ConfirmationText(const Combat::RiftCombatManager& manager) {
    // The manager gives a fraction, so 0.5 becomes 50. The penalty of 50% named later in the
    // sentence is fixed text and does not follow this value.
    const std::int32_t retention = Engine::RoundToInt(100.0f * manager.JumpRetention());
    return "Seu dano garantido atual é " + std::to_string(manager.GuaranteedDamage()) + " (" +
           std::to_string(manager.JumpCurrentEffectiveDamage()) +
           " contra a barreira deste alvo).\n\nTodos os inimigos derrotáveis apenas com esse dano serão "
           "superados. Você receberá 100% de ouro, XP, PB, XP do Passe, drops, poções e progresso de "
           "missões.\n\nO HP permanente ganho por níveis durante o salto será preservado em " +
           std::to_string(retention) +
           "% (penalidade inicial de 50%).\n\nA simulação para antes do primeiro inimigo mais resistente. "
           "Confirmar?";
}

void RiftJumpDialog::BuildJumpUIV21() {
    Element* root = ui_.Root();
    if (root == nullptr) return;
    Button* roll = ui_.Elements().rollButton.Get();
    // A new button needs the roll button's parent to sit in; without one the jump button is
    // skipped, while the overlay below is still set up.
    if (roll != nullptr && roll->Parent() != nullptr) {
        Button* jump = root->Q<Button>("jump-to-hard-button");
        if (jump == nullptr) {
            auto& made = roll->Parent()->Add(
                RiftCombatUI::CreateFallbackActionButton("jump-to-hard-button", "JUMP-TO-HARD", 163));
            made.BackgroundColor(Color{0.22f, 0.12f, 0.34f, 0.96f})
                .TextColor(Color{1.0f, 0.88f, 0.54f, 1.0f});
            jump = &made;
        }
        jump->Tooltip(kTooltip);
        // The handler captures this, so its handle is kept for UnbindJumpUIV21 to remove.
        handles_.push_back(jump->OnClick([this] { OpenJumpConfirmationV21(); }));
        jumpButton_ = Engine::MakeWeak(jump);
    }

    Element* overlay = root->Q("jump-to-hard-confirmation");
    Label* message = nullptr;
    Button* confirm = nullptr;
    Button* cancel = nullptr;
    if (overlay != nullptr) {
        message = overlay->Q<Label>("jump-confirm-message");
        confirm = overlay->Q<Button>("jump-confirm");
        cancel = overlay->Q<Button>("jump-cancel");
    } else {
        // Pinned to all four edges, so it covers the whole root. The names given here and to the
        // children are those looked up above, which lets a later build find this overlay instead
        // of adding a second.
        auto& made = root->Emplace<Element>()
                         .Name("jump-to-hard-confirmation")
                         .Absolute()
                         .Top(0)
                         .Bottom(0)
                         .Left(0)
                         .Right(0)
                         .JustifyContent(Engine::Justify::Center)
                         .AlignItems(Engine::Align::Center)
                         .BackgroundColor(Color{0.01f, 0.015f, 0.04f, 0.91f});
        auto& panel = made.Emplace<Element>()
                          .Width(Engine::Length::Percent(75))
                          .MaxWidth(520)
                          .MinHeight(270)
                          .Padding(26, 26, 24, 26)
                          .BackgroundColor(Color{0.04f, 0.05f, 0.1f, 1.0f})
                          .BorderRadius(17)
                          .Border(2, Color{0.85f, 0.6f, 0.28f, 1.0f});
        panel.Emplace<Label>("◆ JUMP-TO-HARD")
            .FontSize(25)
            .TextColor(Color{0.98f, 0.79f, 0.41f, 1.0f})
            .Bold();
        message = &panel.Emplace<Label>("")
                       .FontSize(13)
                       .TextColor(Color{0.89f, 0.9f, 0.97f, 1.0f})
                       // Its paragraphs keep their breaks and wrap within the panel.
                       .WhiteSpaceMode(Engine::WhiteSpace::PreWrap)
                       .MarginTop(15)
                       .MarginBottom(18);
        auto& row = panel.Emplace<Element>().Row().JustifyContent(Engine::Justify::Center);
        cancel = &row.Add(RiftCombatUI::CreateFallbackActionButton("jump-cancel", "CANCELAR", 145));
        confirm = &row.Add(RiftCombatUI::CreateFallbackActionButton("jump-confirm", "CONFIRMAR SALTO", 175));
        confirm->BackgroundColor(Color{0.42f, 0.1f, 0.17f, 1.0f});
        overlay = &made;
    }
    // The built label has no name until now, and a later build looks it up by this one.
    if (message != nullptr) message->Name("jump-confirm-message");
    if (confirm != nullptr) handles_.push_back(confirm->OnClick([this] { ConfirmJumpV21(); }));
    if (cancel != nullptr) handles_.push_back(cancel->OnClick([this] { CancelJumpV21(); }));
    // Both branches leave an overlay set, so it needs no null check; it stays hidden until
    // OpenJumpConfirmationV21 shows it.
    overlay->Hide();
    overlay_ = Engine::MakeWeak(overlay);
    message_ = Engine::MakeWeak(message);
    confirmButton_ = Engine::MakeWeak(confirm);
    cancelButton_ = Engine::MakeWeak(cancel);
}

void RiftJumpDialog::UnbindJumpUIV21() {
    for (Engine::EventHandle& handle : handles_) handle.Remove();
    handles_.clear();
    // Hide works through overlay_, so it must run before the references are cleared, or an open
    // dialog would stay on screen.
    Hide();
    jumpButton_ = {};
    overlay_ = {};
    message_ = {};
    confirmButton_ = {};
    cancelButton_ = {};
}

void RiftJumpDialog::RefreshJumpUIV21(const Combat::RiftCombatManager* manager) {
    if (Button* jump = jumpButton_.Get()) jump->SetEnabled(manager != nullptr && manager->CanJumpToHard());
}

void RiftJumpDialog::OpenJumpConfirmationV21() {
    const Combat::RiftCombatManager* manager = ui_.Manager();
    Element* overlay = overlay_.Get();
    // Asked again at the click, as the run may have changed since the last refresh enabled the
    // button.
    if (manager == nullptr || !manager->CanJumpToHard() || overlay == nullptr) return;
    if (Label* message = message_.Get()) message->SetText(ConfirmationText(*manager));
    overlay->Show();
}

// The manager is fetched at the click and not kept from the opening; if it is gone by then, the
// dialog just closes.
void RiftJumpDialog::ConfirmJumpV21() {
    Hide();
    if (Combat::RiftCombatManager* manager = ui_.Manager()) manager->JumpToHard();
}

void RiftJumpDialog::CancelJumpV21() { Hide(); }

void RiftJumpDialog::Hide() {
    if (Element* overlay = overlay_.Get()) overlay->Hide();
}

}  // namespace Velmo::UI
