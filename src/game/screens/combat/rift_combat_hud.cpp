// The HUD pass of the combat screen: every label, bar and button read from the run at each refresh, the
// phase label and the rift header.

#include <string>

#include "engine/core/numbers.h"
#include "engine/core/text.h"
#include "game/definitions/rift_omen_type.h"
#include "game/definitions/rift_torment_config.h"
#include "game/player/player_data.h"
#include "game/rift/rift_combat_manager.h"
#include "game/screens/combat/rift_combat_palette.h"
#include "game/screens/combat/rift_combat_ui.h"

namespace Velmo::UI {

using Combat::RiftCombatManager;
using Combat::RiftCombatPhase;
using Engine::Color;
using Engine::Element;
using Engine::Label;

namespace {

// Shared by the header's set-up and its later refreshes, so the status returns to exactly this
// tint once the incompatibility is gone.
constexpr Color kHeaderStatus{0.81f, 0.76f, 0.92f, 1.0f};

// The null test sits here so that Refresh can write its labels one after another without checking
// each. The caller has already built the text by then, whether or not the label exists.
void Write(const Engine::Weak<Label>& label, std::string text) {
    if (Label* target = label.Get()) target->SetText(std::move(text));
}

std::string Number(std::int32_t value) { return std::to_string(value); }

// The same placeholder covers missing player data and a blank name. The null test has to come
// first, since the second test reads the name through the pointer.
std::string PlayerTitle() {
    const Player::PlayerData* player = Player::PlayerData::Instance();
    if (player == nullptr || Engine::IsBlank(player->PlayerName())) return "JOGADOR";
    return Engine::ToUpperInvariant(player->PlayerName());
}

}  // namespace

// Rewrites the HUD from the manager's present values and compares nothing with what was shown
// before, so it can follow any change in the run. The health bars, overdrive display, rift header
// and jump dialog are refreshed from the same manager in the same pass, which keeps them in step
// with the labels. Before the screen is bound it does nothing.
void RiftCombatUI::Refresh(const RiftCombatManager& m) {
    if (!bound_) return;
    const RiftCombatElements& e = elements_;
    const std::int32_t power = m.PowerLevel();
    // A single digit is padded to two: 7 reads "POWER 07" and 12 reads "POWER 12". The lower bound
    // keeps the zero away from a negative number, which would otherwise read like "0-3".
    Write(e.powerLevelLabel, "POWER " + std::string(power >= 0 && power < 10 ? "0" : "") + Number(power));
    Write(e.runLevelLabel, "RUN LV. " + Number(m.RunLevel()));
    Write(e.runXpLabel, "XP " + Number(m.RunExperience()) + " / " + Number(m.RunExperienceRequired()));
    Write(e.enemyCountLabel,
          "ALVOS " + Number(m.EnemiesRemainingInFloor()) + " / " + Number(m.EnemiesTotalInFloor()));
    Write(e.runGoldLabel, "◈  +" + Number(m.RunGoldEarned()) + " OURO");
    Write(e.runKillsLabel, "✦  " + Number(m.RunEnemiesDefeated()) + " ABATES");
    Write(e.runCritsLabel, "◆  " + Number(m.RunNaturalTwenties()) + " CRÍTICOS");
    Write(e.runPotionsLabel, "✚  " + Number(m.RunPotionsEarned()) + " POÇÕES");
    Write(e.playerNameLabel, PlayerTitle());
    Write(e.enemyNameLabel, Engine::ToUpperInvariant(m.EnemyDisplayName()));

    const bool boss = m.EnemyIsBoss();
    // Both outcomes set text and colour because one label serves enemy after enemy: an ordinary
    // enemy that follows a boss has to get the red back. The panel's border below follows the same
    // rule.
    if (Label* tag = e.enemyTypeLabel.Get()) {
        tag->Text(boss ? "⚠ BOSS DA FENDA ⚠" : "ENTIDADE DA FENDA")
            .TextColor(boss ? Color{1, 0.74f, 0.24f, 1} : Color{0.86f, 0.27f, 0.3f, 1});
    }
    // With 0 layers the panel is hidden, but its label is still written in the next step, so both
    // come from the same reading.
    if (Element* barrier = e.enemyBarrierPanel.Get()) barrier->Displayed(m.EnemyBarrierLayers() >= 1);
    Write(e.enemyBarrierLabel, "◆ ×" + Number(m.EnemyBarrierLayers()) + " / " +
                                   Number(m.EnemyMaxBarrierLayers()) + "   •   REDUÇÃO " +
                                   Number(m.EnemyBarrierDamageReductionPercent()) + "%");
    if (Element* panel = e.enemyPanel.Get()) {
        panel->BorderColor(boss ? Color{1, 0.7f, 0.22f, 0.95f} : Color{0.91f, 0.7f, 0.3f, 0.28f});
    }

    const std::int32_t d20 = m.CurrentD20Count();
    const std::int32_t d4 = m.CurrentD4Count();
    Write(e.diceSummaryLabel,
          Number(d20) + "D20   •   " + Number(d4) + "D4   •   +" + Number(m.GuaranteedDamage()) + " FIXO");
    Write(e.combatLogLabel, m.CombatLog());
    // Past 16 dice the tray's caption already holds the counts; the full list would not fit here.
    Write(e.rollResultsLabel, static_cast<std::int64_t>(d20) + d4 < 17
                                  ? m.RollResultText()
                                  : "ROLAGEM MASSIVA  •  " + Number(d20) + "D20  •  " + Number(d4) +
                                        "D4  •  resultados compactados acima");
    Write(e.potionCountLabel, "✚  x" + Number(m.PotionCount()));
    const std::int32_t shield = m.PlayerShield();
    if (Label* label = e.shieldLabel.Get()) {
        // For whole numbers both tests split at the same point: 0 or less gives "SEM ESCUDO"
        // without the class, 1 or more gives the amount with it.
        label->Text(shield < 1 ? "SEM ESCUDO" : "ESCUDO  " + Number(shield))
            .Class("shield-active", shield > 0);
    }
    Write(e.dodgeAttributeLabel, "ESQUIVA  " + Number(m.DodgeAttribute()));
    Write(e.counterAttackAttributeLabel, "CONTRA  " + Number(m.CounterAttackAttribute()));

    RefreshButtons(m);
    healthBars_.Update(e, m.PlayerCurrentHealth(), m.PlayerMaxHealth(), m.EnemyCurrentHealth(),
                       m.EnemyMaxHealth());
    UpdatePhasePresentation(m.Phase());

    // The manual actions are open only in the player's turn with auto battle off. In every other
    // phase both buttons below are disabled.
    const bool canAct = m.Phase() == RiftCombatPhase::PlayerTurn && !m.AutoBattleEnabled();
    if (Engine::Button* roll = e.rollButton.Get()) roll->SetEnabled(canAct);
    if (Engine::Button* potion = e.potionButton.Get()) {
        // The heal is scaled from a fraction to a percentage: 0.35 becomes 35 and reads "+35% HP".
        // Rounding matters because a float product can land just below the whole number, and
        // cutting it off would show one less.
        const std::int32_t percent = Engine::RoundToInt(100.0f * m.PotionHealPercent());
        potion->Text("POÇÃO  •  +" + Number(percent) + "% HP");
        // Besides the open turn, the button needs a potion in stock and health below the maximum,
        // so it stays disabled at full health.
        potion->SetEnabled(canAct && m.PotionCount() > 0 && m.PlayerCurrentHealth() < m.PlayerMaxHealth());
    }
    overdrive_.RefreshV20Juice(&m);
    RefreshRiftHeader(&m);
    jumpDialog_.RefreshJumpUIV21(&m);
}

// The looks come from the manager's state, not from the click that changed it. Each button writes
// its text and colour for either state, and the two auto buttons their class as well, so nothing
// of the previous look remains.
void RiftCombatUI::RefreshButtons(const RiftCombatManager& m) {
    const RiftCombatElements& e = elements_;
    const bool dodge = m.AutoDodgeEnabled();
    if (Engine::Button* button = e.autoDodgeButton.Get()) {
        button->Text(dodge ? "ESQUIVA AUTO  •  ATIVA" : "ESQUIVA AUTO  •  DESATIVADA")
            .Class("auto-dodge-active", dodge)
            .BackgroundColor(dodge ? Color{0.1f, 0.34f, 0.22f, 0.96f} : CombatPalette::PanelSoft);
    }
    const bool battle = m.AutoBattleEnabled();
    if (Engine::Button* button = e.autoBattleButton.Get()) {
        button->Text(battle ? "BATALHA AUTO  •  ATIVA" : "BATALHA AUTO  •  DESATIVADA")
            .Class("auto-battle-active", battle)
            .BackgroundColor(battle ? Color{0.45f, 0.18f, 0.78f, 0.98f} : CombatPalette::PanelSoft);
    }
    const std::int32_t speed = m.CombatSpeedMultiplier();
    if (Engine::Button* button = e.speedButton.Get()) {
        // Every multiplier from 2 up shares one tint; x1 has the plain panel colour.
        button->Text("VELOCIDADE  x" + Number(speed))
            .BackgroundColor(speed >= 2 ? Color{0.2f, 0.15f, 0.055f, 0.98f} : CombatPalette::PanelSoft);
    }
}

// Touches the phase label alone. Refresh decides which buttons are enabled, so a missing label
// ends this method without affecting them.
void RiftCombatUI::UpdatePhasePresentation(RiftCombatPhase phase) {
    Label* label = elements_.phaseLabel.Get();
    if (label == nullptr) return;
    // Start from a neutral look, with no phase class and gold text. The cases that set only the
    // text rely on it: without the reset, "ROLANDO..." would keep the green and the "phase-player"
    // class of the turn before it.
    label->RemoveClass("phase-player");
    label->RemoveClass("phase-enemy");
    label->TextColor(CombatPalette::Gold);
    switch (phase) {
        case RiftCombatPhase::PlayerTurn:
            label->Text("SEU TURNO").TextColor(Color{0.36f, 0.86f, 0.52f, 1}).AddClass("phase-player");
            break;
        case RiftCombatPhase::ResolvingPlayerTurn:
            label->SetText("ROLANDO...");
            break;
        case RiftCombatPhase::EnemyTurn:
            label->Text("TURNO INIMIGO").TextColor(Color{0.95f, 0.28f, 0.3f, 1}).AddClass("phase-enemy");
            break;
        case RiftCombatPhase::FloorCleared:
            label->SetText("FASE LIMPA");
            break;
        case RiftCombatPhase::RunEnded:
            label->SetText("FIM DA RUN");
            break;
        // Phases without a case of their own show the plain title in gold.
        default:
            label->SetText("FENDA");
            break;
    }
}

// Finds the header by name or builds it, then makes its two labels anew and fills them. It needs
// the root to be in place; without one it returns and leaves the stored references as they were.
void RiftCombatUI::InitializeRiftHeader() {
    Element* root = root_.Get();
    if (root == nullptr) return;
    Element* header = root->Q("v26-rift-header");
    if (header == nullptr) {
        // 28% on the left plus 44% of width leaves 28% on the right, so the strip is centred at
        // any screen width. The strip itself ignores picking and so is no click target.
        header = &root->Add(std::make_unique<Element>())
                      .Name("v26-rift-header")
                      .Class("rift-header")
                      .Absolute()
                      .Top(8)
                      .Left(Engine::Length::Percent(28))
                      .Width(Engine::Length::Percent(44))
                      .MinHeight(38)
                      .AlignItems(Engine::Align::Center)
                      .JustifyContent(Engine::Justify::Center)
                      .BackgroundColor(Color{0.04f, 0.02f, 0.08f, 0.78f})
                      .BorderBottomLeftRadius(10)
                      .BorderBottomRightRadius(10)
                      .Picking(Engine::PickingMode::Ignore);
    }
    // A header found from an earlier call still holds its old title and status. Clearing it keeps
    // a repeated set-up from stacking a second pair.
    header->Clear();
    auto& title = header->Add(std::make_unique<Label>("FENDA"))
                      .Name("v26-rift-title")
                      .TextColor(Color{0.96f, 0.83f, 0.55f, 1})
                      .FontSize(13)
                      .Bold();
    auto& status = header->Add(std::make_unique<Label>())
                       .Name("v26-rift-status")
                       .TextColor(kHeaderStatus)
                       .FontSize(10)
                       .AlignText(Engine::TextAlign::Center)
                       .WhiteSpaceMode(Engine::WhiteSpace::Normal);
    // The references must be stored before the refresh below, which reaches the header only
    // through them and returns if one is empty.
    riftHeader_ = RiftCombatElements::RefTo(*header);
    riftTitle_ = RiftCombatElements::RefTo(title);
    riftStatus_ = RiftCombatElements::RefTo(status);
    RefreshRiftHeader(Manager());
}

// No manager and no active rift are treated alike: the header is hidden. Past that check the
// manager is used without another null test, because a rift can only have come from a manager that
// exists.
void RiftCombatUI::RefreshRiftHeader(const RiftCombatManager* manager) {
    Element* header = riftHeader_.Get();
    Label* title = riftTitle_.Get();
    Label* status = riftStatus_.Get();
    if (header == nullptr || title == nullptr || status == nullptr) return;
    const Rifts::RiftDefinition* rift = manager != nullptr ? manager->ActiveRiftV26() : nullptr;
    if (rift == nullptr) {
        header->Hide();
        return;
    }
    // Undoes the hiding of an earlier refresh that found no rift.
    header->Show();
    title->SetText(Engine::ToUpperInvariant(rift->DisplayName()) + "  |  SUPLICIO " +
                   Rifts::RiftTormentConfig::Roman(manager->ActiveTormentV26()));
    const bool incompatible = manager->IsOmenIncompatibleV26();
    const Rifts::RiftOmenType omens = rift->ActiveOmens();
    // With no omens and no incompatibility the line reads "SEM PRESSAGIOS  |  COMPATIVEL". The x10
    // is fixed text, not a value read from the manager, so a change to that multiplier has to be
    // repeated here.
    std::string text = omens != Rifts::RiftOmenType::None ? Rifts::OmenNames(omens) : "SEM PRESSAGIOS";
    text += incompatible ? "  |  INCOMPATIVEL - x10 DANO RECEBIDO" : "  |  COMPATIVEL";
    status->Text(std::move(text)).TextColor(incompatible ? Color{0.98f, 0.4f, 0.42f, 1} : kHeaderStatus);
}

}  // namespace Velmo::UI
