/*
 * Draws the evolution card from the player's current dice and points, then nests the combat-speed
 * card inside it. Figures and button states are read while building, so they change when the
 * section is built again. The forge buttons hand their clicks to the lobby, which carries out the
 * action. The speed tiers compare a single unlocked ceiling with each multiplier and end in
 * disabled buttons. Without a player neither card is added.
 */
#include "game/screens/lobby/evolution_core.h"

#include <memory>
#include <string>

#include "engine/ui/text_element.h"
#include "game/player/player_data.h"
#include "game/screens/lobby/lobby_kit.h"

namespace Velmo::UI {

using namespace LobbyKit;
using Engine::Element;

namespace {

constexpr Color kSacrifice{0.38f, 0.15f, 0.18f, 1.0f};
constexpr Color kTranscendence{0.24f, 0.11f, 0.40f, 1.0f};

// The enabled flag is a snapshot taken by the caller, so a button does not react by itself when
// dice or points change.
Engine::Button& AddForgeButton(Element& row, std::string text, Color background, Color textColor,
                               std::function<void()> action, bool enabled) {
    Engine::Button& button = row.Add(
        CreateStyledButton(std::move(text), background, textColor, 13, 0.0f, 48.0f, std::move(action)));
    button.MarginBottom(8.0f).MarginRight(8.0f).Enabled(enabled);
    return button;
}

void AddSpeedTier(Element& card, std::int32_t ceiling, const PremiumSpeedTier& tier) {
    Element& row = card.Add(CreateListRow()).Class("premium-speed-tier");
    row.MinHeight(70.0f).MarginTop(7.0f).MarginBottom(0.0f).Wrap(Engine::FlexWrap::Wrap);
    Element& left = row.Add(std::make_unique<Element>()).Column().FlexGrow(1.0f).MinWidth(160.0f);
    left.Add(
        CreateLabel("x" + Num(tier.multiplier) + "  •  US$ " + std::string(tier.priceUsd), 14, CIvory, true));
    // Half the multiplier is the same threshold PremiumSpeedStatus uses: x64 asks for x32.
    left.Add(CreateLabel("Requer x" + Num(tier.multiplier / 2) + " desbloqueada", 10, CMuted, false));
    const std::string_view status = PremiumSpeedStatus(ceiling, tier.multiplier);
    // The background follows the same comparison as the ADQUIRIDO status, so burgundy marks a tier
    // above the ceiling. The action is empty because the button is disabled below.
    Engine::Button& button =
        row.Add(CreateStyledButton(std::string(status), ceiling < tier.multiplier ? CBurgundy : CPanelSoft,
                                   CIvory, 10, 115.0f, 34.0f, {}));
    // Real-money purchases are not open: the tiers only show where the account stands.
    button.FlexShrink(0.0f).Enabled(false);
}

}  // namespace

// With a ceiling of 16, x16 is ADQUIRIDO, x32 is EM BREVE because 16 reaches its half, and x64 is
// BLOQUEADO because 16 is below 32. A ceiling of 1 blocks even x16, whose half is 8.
std::string_view PremiumSpeedStatus(std::int32_t ceiling, std::int32_t multiplier) {
    if (ceiling >= multiplier) return "ADQUIRIDO";
    if (ceiling < multiplier / 2) return "BLOQUEADO";
    return "EM BREVE";
}

void BuildPremiumSpeedEvolutionV25(LobbyView& lobby, Element& core) {
    const Player::PlayerData* player = lobby.Player();
    if (player == nullptr) return;
    // One reading serves the label and the tiers, so they agree with each other. The speed in use
    // is a separate value of the player, shown next to it.
    const std::int32_t ceiling = player->ServerUnlockedSpeedCeiling();
    Element& card = core.Add(CreateWideInfoCard()).Class("premium-speed-card");
    card.MarginTop(14.0f).MarginBottom(14.0f);
    card.Add(CreateLabel("VELOCIDADE DE COMBATE", 14, CGoldSoft, true));
    Wrapping(
        card.Add(CreateLabel(
            "Upgrades permanentes da conta. A velocidade anterior é necessária para desbloquear a próxima.",
            11, CMuted, false)))
        .MarginTop(5.0f);
    card.Add(CreateLabel("VELOCIDADE DESBLOQUEADA: x" + Num(ceiling) + "  •  EM USO: x" +
                             Num(player->RiftSpeedMultiplier()),
                         11, CPurpleSoft, true))
        .MarginTop(10.0f);
    for (const PremiumSpeedTier& tier : kPremiumSpeedTiers) AddSpeedTier(card, ceiling, tier);
    Wrapping(
        card.Add(CreateLabel("Compras com dinheiro real ainda não estão habilitadas. Upgrades concedidos "
                             "pelo Correio aparecem após a sincronização da conta.",
                             10, CMuted, false)))
        .MarginTop(8.0f);
}

void BuildEvolutionSectionV28(LobbyView& lobby) {
    const Player::PlayerData* player = lobby.Player();
    if (player == nullptr) return;
    Element& core = lobby.PageContent().Add(CreateWideInfoCard()).Class("evolution-core");
    core.MarginBottom(14.0f);
    core.Add(CreateLabel("NÚCLEO DE EVOLUÇÃO", 14, CPurpleSoft, true));
    Wrapping(
        core.Add(CreateLabel("A compra e a conversão de dados agora ficam concentradas aqui, em uma área "
                             "própria de evolução.",
                             11, CMuted, false)))
        .MarginTop(5.0f);

    Element& metrics = core.Add(std::make_unique<Element>()).Class("evolution-metrics").Row();
    metrics.Wrap(Engine::FlexWrap::Wrap).MarginTop(10.0f);
    metrics.Add(CreateMetricCard("PB", Num(player->BattlePoints()), CGoldSoft)).MarginBottom(10.0f);
    metrics.Add(CreateMetricCard("D20", Num(player->D20Count()), CIvory)).MarginBottom(10.0f);
    // Last metric of the row, so it drops its right margin.
    metrics.Add(CreateMetricCard("D4", Num(player->D4Count()), CPurpleSoft))
        .MarginBottom(10.0f)
        .MarginRight(0.0f);

    Element& actions = core.Add(std::make_unique<Element>()).Class("evolution-actions").Row();
    actions.Wrap(Engine::FlexWrap::Wrap).MarginTop(8.0f);
    // The four actions capture the lobby by reference, so it has to outlive the buttons. Here the
    // player answers whether a D4 can be bought, while the next two buttons compare dice counts
    // directly.
    AddForgeButton(
        actions, "COMPRAR +1D4  •  " + Num(player->D4BattlePointCost()) + " PB", CPanelSoft, CText,
        [&lobby] { lobby.OnBuyD4(); }, player->CanPurchaseD4());
    // More than 4 means at least the five dice one conversion takes.
    AddForgeButton(
        actions, "CONVERTER 5D4  →  +1D20", CPanelSoft, CText, [&lobby] { lobby.OnConvertD4(); },
        player->D4Count() > 4);
    // The limit is one higher than the five dice given up, since one must remain: 5 D20 keep the
    // button disabled, 6 enable it.
    AddForgeButton(
        actions, "SACRIFICAR 5D20  →  +1 PT", kSacrifice, CIvory, [&lobby] { lobby.OnSacrificeD20(); },
        player->D20Count() > 5);
    // Where the points of the sacrifice are spent.
    AddForgeButton(
        actions, "ÁRVORE TRANSCENDENTAL", kTranscendence, CIvory,
        [&lobby] { lobby.OpenPage(LobbyPage::Transcendence); }, true);

    // Passing core places the speed card inside this one, below the actions.
    BuildPremiumSpeedEvolutionV25(lobby, core);
}

}  // namespace Velmo::UI
