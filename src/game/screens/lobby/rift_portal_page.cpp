// The selection page of RiftPortal ("PORTAL DAS FENDAS"): the summary of the next run, a row of tabs for
// the rift, the torment tier, the hero and the run preferences, and the buttons that play or keep the
// choice. Each action changes the choice and reopens the page.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "engine/ui/text_element.h"
#include "game/definitions/character_class_data.h"
#include "game/definitions/rift_catalog.h"
#include "game/definitions/rift_omen_type.h"
#include "game/definitions/rift_torment_config.h"
#include "game/player/player_data.h"
#include "game/rift/rift_combat_manager.h"
#include "game/screens/lobby/lobby_kit.h"
#include "game/screens/lobby/rift_portal.h"
#include "game/screens/lobby/rift_portal_shared.h"

namespace Velmo::UI {

using namespace LobbyKit;
using namespace RiftPortalShared;
using Engine::Element;
using Rifts::RiftDefinition;
using Rifts::RiftTormentConfig;

namespace {

// Adds an empty row that breaks onto new lines when its children do not fit. The parent owns the
// row; the returned reference is for filling it.
Element& WrappingRow(Element& parent) {
    return parent.Add(std::make_unique<Element>()).Row().Wrap(Engine::FlexWrap::Wrap);
}

Element& Card(Element& parent) { return parent.Add(CreateWideInfoCard()); }

}  // namespace

// A limit of 10 gives 1, 3, 6 and 10; a limit of 2 gives just 1 and 2, because both fractions come
// out as 1. For limits from 1 upwards the result is in ascending order.
std::vector<std::int32_t> TormentJumps(std::int32_t maxTier) {
    // Integer division would turn limits of 1 and 2 into tier 0, which does not exist, so they
    // fall back to 1.
    const std::int32_t third = maxTier < 3 ? 1 : maxTier / 3;
    // Doubling before the division keeps the precision: for a limit of 5 this gives 3, where
    // doubling a third afterwards would give 2.
    const std::int32_t twoThirds = 2 * maxTier < 3 ? 1 : (2 * maxTier) / 3;
    std::vector<std::int32_t> jumps;
    for (std::int32_t tier : {1, third, twoThirds, maxTier}) {
        // A linear search is enough for four candidates, and it keeps their order, which is the
        // order of the buttons.
        if (std::find(jumps.begin(), jumps.end(), tier) == jumps.end()) jumps.push_back(tier);
    }
    return jumps;
}

// Rebuilds the whole page from the current choice. The callbacks capture this portal, so it must
// outlive the buttons.
void RiftPortal::BuildSelectionPage() {
    lobby_.SetPageHeading("PORTAL DAS FENDAS",
                          "ESCOLHA A ARENA, AJUSTE O SUPLÍCIO E PREPARE SEU HERÓI • VERO REDORO");
    Element& content = lobby_.PageContent();
    // A true result means that the catalogue, the player and the selected rift all exist. The code
    // below and the four tab builders dereference them without checks of their own, so they may
    // only be called after it.
    if (!EnsureSelection()) {
        content.Add(CreateEmptyState(
            "Nenhuma Fenda disponível",
            "Associe RiftCatalog no CityRPGMenu e desbloqueie uma Fenda pelo nível de conta."));
        return;
    }
    const RiftDefinition& rift = *selectedRift_.Get();
    Player::PlayerData& player = *lobby_.Player();

    Element& summary = Card(content).BorderLeftWidth(4.0f).BorderLeftColor(CPurpleSoft);
    summary.Add(CreateLabel("PRÓXIMA INCURSÃO", 13, CPurpleSoft, true));
    summary.Add(CreateLabel(Engine::ToUpperInvariant(rift.DisplayName()), 26, CIvory, true));
    summary.Add(CreateLabel(
        "SUPLÍCIO " + Roman(selectedTorment_) + "   •   REQUER NÍVEL " + Num(rift.RequiredPlayerLevel()), 14,
        CGoldSoft, true));

    Element& tabs = WrappingRow(content).MarginBottom(6.0f);
    struct TabEntry {
        std::string_view id;
        const char* title;
    };
    static constexpr TabEntry kTabs[] = {{kRiftsTab, "◇ FENDAS"},
                                         {kTormentTab, "◆ SUPLÍCIO"},
                                         {kHeroesTab, "♟ HERÓIS"},
                                         {kRulesTab, "⚙ AJUSTES"}};
    // Anything that is not a known tab shows the rifts.
    const bool knownTab =
        std::any_of(std::begin(kTabs), std::end(kTabs), [&](const TabEntry& t) { return t.id == tab_; });
    const std::string_view shown = knownTab ? std::string_view(tab_) : kRiftsTab;
    for (const TabEntry& entry : kTabs) {
        const bool current = entry.id == shown;
        // The id is captured by value. It is a view of a constant literal and stays valid for as
        // long as the button exists.
        auto& button = tabs.Add(CreateCompactButton(entry.title, current ? CPurple : CPanelSoft,
                                                    [this, id = entry.id] { SelectTab(id); }));
        // The button of the tab being shown is disabled, which marks it and avoids a pointless
        // rebuild.
        button.MinWidth(145.0f).FlexGrow(1.0f).Height(50.0f).FontSize(14.0f).MarginRight(8.0f).Enabled(
            !current);
    }

    if (shown == kTormentTab) {
        BuildTormentTab(content);
    } else if (shown == kHeroesTab) {
        BuildHeroesTab(content);
    } else if (shown == kRulesTab) {
        BuildRulesTab(content);
    } else {
        BuildRiftCardsTab(content);
    }

    const CharacterClassData* hero = lobby_.ResolveActiveCharacter();
    Element& footer = Card(content).BorderTopWidth(2.0f).BorderTopColor(CGoldSoft);
    footer.Add(CreateLabel("SEU ESQUADRÃO ESTÁ PRONTO?", 17, CGoldSoft, true));
    if (hero == nullptr) {
        footer.Add(CreateLabel("Nenhum herói ativo.", 13, CRed, true));
    } else if (hero->SupportsAllOmens(rift.ActiveOmens())) {
        footer.Add(CreateLabel(hero->ClassName() + "  •  COMPATÍVEL", 13, CGreen, true));
    } else {
        footer.Add(
            CreateLabel(hero->ClassName() + "  •  INCOMPATÍVEL: PENALIDADES DE PRESSÁGIO", 13, CRed, true));
    }

    Combat::RiftCombatManager* manager = lobby_.CombatManager();
    // The rift and the torment tier each have their own level requirement, and the player must
    // meet both. A level 30 account with a rift for level 10 and a tier for level 40 cannot play.
    const bool levelAllows = player.PlayerLevel() >= rift.RequiredPlayerLevel() &&
                             player.PlayerLevel() >= RiftTormentConfig::RequiredPlayerLevel(selectedTorment_);
    auto& play = content.Add(CreateActionButton("▶ JOGAR AGORA", "ENTRAR NA FENDA SELECIONADA", CBurgundy,
                                                [this] { StartSelected(); }));
    play.Height(86.0f).FontSize(18.0f).MarginBottom(8.0f);
    // This is a snapshot from the time of building. StartSelected looks up the manager, player and
    // hero again at the click, so a state that has changed since is still caught.
    play.Enabled(hero != nullptr && manager != nullptr && !manager->RunActive() && levelAllows);

    auto& save = content.Add(CreateCompactButton("SALVAR CONFIGURAÇÃO E VOLTAR AO LOBBY", CPanelSoft, [this] {
        // The account is checked again at the click, so that one player's choice is not written
        // into another's data. If the account has changed, the choice is now empty and the next
        // test ends the save.
        ForgetChoiceOfAnotherPlayer();
        Player::PlayerData* current = lobby_.Player();
        const RiftDefinition* chosen = selectedRift_.Get();
        if (current == nullptr || chosen == nullptr) return;
        current->SetV26RiftSelection(chosen->RiftId(), selectedTorment_, true);
        // The page is closed and the lobby refreshed before the message is shown, so the
        // confirmation comes after the updated lobby.
        lobby_.ClosePage();
        lobby_.RefreshEverything();
        lobby_.ShowFeedback("Configuração de Fenda salva.", true);
    }));
    save.Height(54.0f);
}

// Lists the whole catalogue, locked rifts included, so the player can see what a higher level
// opens. The description of the chosen rift follows below the cards.
void RiftPortal::BuildRiftCardsTab(Element& content) {
    const Player::PlayerData& player = *lobby_.Player();
    content.Add(CreateLabel("ESCOLHA SUA ARENA", 18, CGoldSoft, true)).MarginBottom(8.0f);
    Element& row = WrappingRow(content);
    for (const auto& entry : lobby_.RiftCatalog()->Rifts()) {
        const RiftDefinition* rift = entry.Get();
        // Empty catalogue entries are skipped, as in EnsureSelection.
        if (rift == nullptr) continue;
        const bool locked = player.PlayerLevel() < rift->RequiredPlayerLevel();
        // Compared by address, which works because EnsureSelection has confirmed that the choice
        // is an entry of this same catalogue.
        const bool selected = rift == selectedRift_.Get();
        Element& card = row.Add(CreateWideInfoCard()).Width(292.0f).MarginRight(12.0f);
        if (selected) {
            card.BorderTopWidth(3.0f).BorderTopColor(CGoldSoft);
        } else {
            card.BorderTopWidth(1.0f).BorderTopColor(CPurpleSoft);
        }
        if (!rift->CardArt().Empty()) {
            auto& art = card.Add(std::make_unique<Engine::Image>(rift->CardArt().Text()));
            art.Fit(Engine::ImageFit::Cover);
            art.Height(132.0f).MarginBottom(8.0f).BorderRadius(10.0f).OverflowHidden();
        }
        card.Add(
            CreateLabel(Engine::ToUpperInvariant(rift->DisplayName()), 17, locked ? CMuted : CIvory, true));
        // The lock is tested first here, and the selection first for the button text below. The
        // order makes no difference after EnsureSelection, which never leaves a locked rift
        // selected.
        const char* state = locked ? "BLOQUEADA" : selected ? "SELECIONADA" : "DISPONÍVEL";
        card.Add(CreateLabel("NÍVEL " + Num(rift->RequiredPlayerLevel()) + "  •  " + state, 12,
                             locked ? CRed : CGoldSoft, true))
            .MarginBottom(8.0f);
        const char* text = selected ? "✓ SELECIONADA" : locked ? "CADEADO • BLOQUEADA" : "SELECIONAR FENDA";
        // The click may come after the definition is gone. The callback therefore holds a weak
        // handle and does nothing when it no longer resolves.
        Engine::Weak<const RiftDefinition> target(rift, rift->Token());
        auto& button = card.Add(CreateCompactButton(text, selected ? CPurple : CPanelSoft, [this, target] {
            if (target.Get() == nullptr) return;
            // Only the rift changes; the torment tier is kept, and the rebuild limits it again
            // through EnsureSelection.
            Choose(target.Get());
            Reopen();
        }));
        button.Height(50.0f).Enabled(!selected && !locked);
    }
    const RiftDefinition& chosen = *selectedRift_.Get();
    Element& about = Card(content);
    about.Add(CreateLabel("SOBRE A ARENA", 13, CPurpleSoft, true));
    about.Add(CreateLabel(chosen.Description(), 14, CText, false))
        .WhiteSpaceMode(Engine::WhiteSpace::Normal)
        .MarginTop(4.0f);
    about.Add(CreateLabel("PRESSÁGIOS: " + OmenText(chosen), 13, CGoldSoft, true)).MarginTop(6.0f);
}

// Shows one tier at a time between two arrow buttons, with a row of shortcuts below. Every button
// writes the member and reopens the page; the local copy t only describes the tier being drawn.
void RiftPortal::BuildTormentTab(Element& content) {
    const Player::PlayerData& player = *lobby_.Player();
    const std::int32_t max = MaxTier(player);
    // std::clamp requires a lower bound no greater than the upper one, so the limit has to be at
    // least 1.
    selectedTorment_ = std::clamp(selectedTorment_, 1, max);
    const std::int32_t t = selectedTorment_;
    // Asked of the tier's own level requirement, separately from the limit. It changes the texts
    // but does not stop the player from browsing.
    const bool locked = player.PlayerLevel() < RiftTormentConfig::RequiredPlayerLevel(t);

    content.Add(CreateLabel("ESCOLHA O SUPLÍCIO", 18, CGoldSoft, true)).MarginBottom(8.0f);
    Element& stepper = content.Add(std::make_unique<Element>()).Row().MarginBottom(12.0f);
    auto& previous = stepper.Add(CreateCompactButton("◀", CPanelSoft, [this] {
        // Steps from the member at the time of the click and stops at 1, even though the button is
        // already disabled there.
        selectedTorment_ = std::max(1, selectedTorment_ - 1);
        Reopen();
    }));
    previous.Width(74.0f).Height(330.0f).Enabled(t > 1);

    Element& tier = stepper.Add(CreateWideInfoCard())
                        .FlexGrow(1.0f)
                        .MinHeight(330.0f)
                        .Margin(0.0f, 12.0f)
                        .BorderTopWidth(3.0f)
                        .BorderTopColor(CGoldSoft);
    tier.Add(CreateLabel("DIFICULDADE DA INCURSÃO", 12, CMuted, true));
    tier.Add(CreateLabel("SUPLÍCIO " + Roman(t), 28, CIvory, true)).MarginTop(4.0f);
    // The two figures use different exponents. Tier 1 passes 0 for both, tier 2 passes 1 for power
    // and 2 for rewards, and tier 5 passes 4 and 5. Rewards thus go straight from exponent 0 to 2.
    tier.Add(CreateLabel("PODER " + RiftTormentConfig::DisplayPowerOfTwo(std::max(0, t - 1)) +
                             "   •   RECOMPENSAS " + RiftTormentConfig::DisplayPowerOfTwo(t < 2 ? 0 : t),
                         14, CGoldSoft, true))
        .MarginTop(4.0f);
    tier.Add(CreateLabel(locked
                             ? "Bloqueado no momento. Continue avançando a conta para abrir este nível."
                             : "Desbloqueado. Esta apresentação substitui o slider por uma navegação lateral "
                               "inspirada em action RPGs.",
                         12, CText, false))
        .WhiteSpaceMode(Engine::WhiteSpace::Normal)
        .MarginTop(6.0f);
    Element& inset = tier.Add(CreateInset()).MarginTop(10.0f);
    inset.Add(CreateStatRow("Requer", "Nível " + Num(RiftTormentConfig::RequiredPlayerLevel(t))));
    inset.Add(CreateStatRow("Seu limite atual", "SUPLÍCIO " + Roman(max)));
    inset.Add(CreateStatRow("Presságios da arena", OmenText(*selectedRift_.Get())));
    inset.Add(CreateStatRow("Status", locked ? "BLOQUEADO" : "DISPONÍVEL"));
    // The upper bounds are inclusive: tiers 5, 20 and 60 still take the text of their own band,
    // while 6, 21 and 61 start the next one.
    const char* flavour =
        t <= 5 ? "Entrada ideal para sentir a escalada de poder, aprender a arena e planejar combinações."
        : t <= 20 ? "Inimigos mais duros, multiplicadores mais agressivos e melhor retorno de recompensa."
        : t <= 60 ? "Somente contas preparadas sobrevivem aqui. Ajuste herói, itens e automações com cuidado."
                  : "Território extremo. Cada detalhe da build importa; a run exige preparação total.";
    tier.Add(CreateLabel(flavour, 12, {0.92f, 0.84f, 0.72f, 1.0f}, false))
        .WhiteSpaceMode(Engine::WhiteSpace::Normal)
        .MarginTop(8.0f);

    // The limit is captured by value from this build, since the local is gone by the time of the
    // click.
    auto& next = stepper.Add(CreateCompactButton("▶", CPanelSoft, [this, max] {
        selectedTorment_ = std::min(max, selectedTorment_ + 1);
        Reopen();
    }));
    next.Width(74.0f).Height(330.0f).Enabled(t < max);

    Element& jumps = WrappingRow(content);
    // The shortcuts cover long ranges that the arrows would cross one tier at a time. The one
    // matching the current tier is disabled, and each callback keeps its own copy of n.
    for (std::int32_t n : TormentJumps(max)) {
        const bool current = n == t;
        auto& jump =
            jumps.Add(CreateCompactButton("SUPLÍCIO " + Roman(n), current ? CPurple : CPanelSoft, [this, n] {
                selectedTorment_ = n;
                Reopen();
            }));
        jump.Height(44.0f).MinWidth(140.0f).MarginRight(8.0f).Enabled(!current);
    }
}

// Offers the heroes the player owns and marks how each one fits the omens of the chosen rift.
// Selecting one changes the player's active character at once and does not wait for the save
// button.
void RiftPortal::BuildHeroesTab(Element& content) {
    Player::PlayerData& player = *lobby_.Player();
    const RiftDefinition& rift = *selectedRift_.Get();
    const CharacterClassData* active = lobby_.ResolveActiveCharacter();
    content.Add(CreateLabel("ESCOLHA O HERÓI PARA A PRÓXIMA RUN", 18, CGoldSoft, true)).MarginBottom(8.0f);
    Element& row = WrappingRow(content);
    for (const CharacterClassData* hero : lobby_.Roster()) {
        // Empty roster slots and heroes the player does not own get no card.
        if (hero == nullptr || !player.OwnsCharacter(hero->ClassId())) continue;
        // Affects only the label and its colour. An incompatible hero can still be selected; the
        // note under the cards tells the player what that costs.
        const bool compatible = hero->SupportsAllOmens(rift.ActiveOmens());
        const bool isActive = hero == active;
        Element& card = row.Add(CreateWideInfoCard()).Width(292.0f).MarginRight(12.0f);
        if (!hero->Icon().Empty()) {
            auto& icon = card.Add(std::make_unique<Engine::Image>(hero->Icon().Text()));
            icon.Fit(Engine::ImageFit::Contain);
            icon.Height(100.0f).MarginBottom(6.0f);
        }
        card.Add(CreateLabel(Engine::ToUpperInvariant(hero->ClassName()), 18, CIvory, true));
        card.Add(CreateLabel(compatible ? "✓ COMPATÍVEL" : "⚠ PRESSÁGIOS INCOMPATÍVEIS", 12,
                             compatible ? CGreen : CRed, true))
            .MarginBottom(8.0f);
        // Held weakly, as for the rift cards, because the definition may not live as long as the
        // button.
        Engine::Weak<const CharacterClassData> target(hero, hero->Token());
        auto& button = card.Add(CreateCompactButton(
            isActive ? "HERÓI ATIVO" : "SELECIONAR HERÓI", isActive ? CPurple : CPanelSoft, [this, target] {
                Player::PlayerData* current = lobby_.Player();
                // The player is looked up again at the click. If PlayerData refuses the change,
                // the page stays as it is, without a refresh or a rebuild.
                if (current == nullptr || !current->TrySetActiveCharacter(target.Get(), true)) return;
                // The rest of the lobby is refreshed as well, since the active hero is used
                // outside this page too; the reopening then updates the cards and the footer.
                lobby_.RefreshEverything();
                Reopen();
            }));
        button.Height(50.0f).Enabled(!isActive);
    }
    content
        .Add(CreateLabel("Heróis incompatíveis recebem x10 dano, causam 10% do dano e não executam críticos.",
                         13, CText, false))
        .WhiteSpaceMode(Engine::WhiteSpace::Normal)
        .MarginBottom(12.0f);
}

// The buttons here act directly on PlayerData and are no part of the rift choice, so they take
// effect without the save button at the foot of the page.
void RiftPortal::BuildRulesTab(Element& content) {
    const Player::PlayerData& player = *lobby_.Player();
    Element& card = Card(content);
    card.Add(CreateLabel("PREFERÊNCIAS DE INCURSÃO", 20, CGoldSoft, true));
    card.Add(CreateLabel("As opções abaixo já pertencem ao sistema do jogador e são salvas normalmente.", 13,
                         CText, false))
        .MarginBottom(10.0f);
    // Makes a click callback from a PlayerData method that takes and returns nothing. The inner
    // lambda copies the method pointer and this, so it does not depend on the local toggle, which
    // ends with the function. Without a player the method is skipped, but the page is still
    // reopened.
    const auto toggle = [this](void (Player::PlayerData::*action)()) {
        return [this, action] {
            if (Player::PlayerData* current = lobby_.Player()) (current->*action)();
            Reopen();
        };
    };
    // Read once for both the text and the colour, so the two always agree; the reopening after a
    // click shows the new state.
    const bool autoBattle = player.AutoBattleEnabled();
    card.Add(CreateCompactButton(std::string("BATALHA AUTOMÁTICA: ") + (autoBattle ? "ATIVA" : "DESATIVADA"),
                                 autoBattle ? CPurple : CPanelSoft,
                                 toggle(&Player::PlayerData::ToggleAutoBattle)))
        .Height(52.0f);
    const bool autoDodge = player.AutoDodgeEnabled();
    card.Add(CreateCompactButton(std::string("ESQUIVA AUTOMÁTICA: ") + (autoDodge ? "ATIVA" : "DESATIVADA"),
                                 autoDodge ? CPurple : CPanelSoft,
                                 toggle(&Player::PlayerData::ToggleAutoDodge)))
        .Height(52.0f);
    card.Add(CreateCompactButton("VELOCIDADE DA FENDA: x" + Num(player.RiftSpeedMultiplier()), CPanelSoft,
                                 [this] {
                                     // The portal does not choose the next speed: PlayerData moves
                                     // on to it, and the rebuilt label reads the result back.
                                     if (Player::PlayerData* current = lobby_.Player())
                                         current->CycleRiftSpeedMultiplier();
                                     Reopen();
                                 }))
        .Height(52.0f);
    card.Add(CreateLabel("PRESSÁGIOS DA ARENA: " + OmenText(*selectedRift_.Get()), 14, CPurpleSoft, true))
        .MarginTop(8.0f);
    card.Add(CreateLabel("A configuração avançada do Auto Battle continua disponível dentro da Fenda.", 13,
                         CMuted, false));
}

}  // namespace Velmo::UI
