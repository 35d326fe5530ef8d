/*
 * Lays out the profile page in one pass over PlayerData, from the rank card through the balances
 * and upgrade rows to the statistics, and carries out the two upgrades the page sells. Building
 * only reads the player; the writes happen in Upgrade, which the row buttons reach through plain
 * function pointers. Upgrade shows the player's answer, refreshes the lobby and opens the page
 * again, so no label is ever edited in place. The button states are worked out at build time,
 * while the final decision on a purchase stays with PlayerData.
 */
#include "game/screens/lobby/profile_page.h"

#include <algorithm>
#include <string>

#include "engine/ui/text_element.h"
#include "game/definitions/character_class_data.h"
#include "game/player/player_data.h"
#include "game/screens/lobby/lobby_kit.h"

namespace Velmo::UI {

using namespace LobbyKit;
using Engine::Element;

namespace {

// Fills the top card from the player's current rank tier, whose accent colours both the border and
// the rank name. The best damage and best combo stand in a second column pushed to the right edge
// by the growing left one.
void BuildV20RankProfileCard(Element& content, const Player::PlayerData& player) {
    const RPG::PlayerRankTier rank = player.GetCurrentPlayerRank();
    const std::int32_t level = player.PlayerLevel();
    const std::int32_t next = player.GetNextPlayerRankLevel();
    const Color accent = rank.accent;

    // Add hands back a reference to the child it has just taken over, so the chained setters and
    // later additions work on the element inside the tree. The references here are used only while
    // the page is being built.
    Element& card = content.Add(CreateWideInfoCard()).Class("profile-rank-card").MarginBottom(12.0f);
    card.BorderColor(accent)
        .BorderTopWidth(1.0f)
        .BorderRightWidth(1.0f)
        .BorderBottomWidth(1.0f)
        .BorderLeftWidth(2.0f);
    Element& row = card.Add(std::make_unique<Element>())
                       .Row()
                       .AlignItems(Engine::Align::Center)
                       .JustifyContent(Engine::Justify::SpaceBetween);
    Element& left = row.Add(std::make_unique<Element>()).Column().FlexGrow(1.0f);
    left.Add(CreateLabel("PATENTE DA CONTA", 10, CMuted, true));
    left.Add(CreateLabel(rank.DisplayName(), 23, accent, true)).MarginTop(3.0f);
    // A next level of zero or less means there is no higher rank, and the line says so instead of
    // counting down. Otherwise, level 37 with the next rank at 40 reads "faltam 3 níveis". The max
    // keeps the count from going below zero if the level has already reached the next threshold.
    const std::string levelLine = next <= 0
                                      ? "Nível " + Num(level) + "  •  patente máxima alcançada"
                                      : "Nível " + Num(level) + "  •  próxima patente no nível " + Num(next) +
                                            "  •  faltam " + Num(std::max(0, next - level)) + " níveis";
    left.Add(CreateLabel(levelLine, 10, CText, false)).MarginTop(4.0f);
    Element& right = row.Add(std::make_unique<Element>()).Column().AlignItems(Engine::Align::FlexEnd);
    right.Add(CreateLabel("BEST DPT  " + Num(player.V20BestDamagePerTurn()), 11, CGoldSoft, true));
    right.Add(CreateLabel("BEST COMBO  x" + Num(player.V20BestVisualCombo()), 10, CPurpleSoft, true));
}

// The data for one upgrade line. It is passed as a temporary and lives only until AddUpgradeRow
// returns, so whatever the button needs later has to be copied out of it.
struct UpgradeRow {
    // Only the pointer is held, so the text must outlive the call; the callers pass string
    // literals.
    const char* name;
    std::string value;
    std::string buttonText;
    // Worked out by the caller from the hero, the fragments and the cap; the row applies it
    // without checks of its own.
    bool enabled;
    // A plain function pointer without captured state, which makes it cheap to copy into the click
    // callback.
    void (*action)(LobbyView&);
    float marginTop;
};

// Adds one line with the attribute's name and sum on the left and its purchase button on the
// right. The text column grows, which keeps the fixed-width buttons of successive rows aligned.
void AddUpgradeRow(Element& card, LobbyView& lobby, const UpgradeRow& upgrade) {
    Element& row =
        card.Add(CreateListRow()).Row().AlignItems(Engine::Align::Center).MarginTop(upgrade.marginTop);
    Element& text = row.Add(std::make_unique<Element>()).Column().FlexGrow(1.0f);
    text.Add(CreateLabel(upgrade.name, 11, CMuted, true));
    text.Add(CreateLabel(upgrade.value, 15, CIvory, true));
    // Copied to a local because the callback runs long after the upgrade argument is gone;
    // capturing that by reference would dangle. The lobby is captured by reference and must
    // outlive the button.
    auto action = upgrade.action;
    Engine::Button& button =
        row.Add(CreateCompactButton(upgrade.buttonText, CPanelSoft, [&lobby, action] { action(lobby); }));
    StyleButton(button, CPanelSoft, CGoldSoft, 10, 205.0f, 34.0f);
    button.Enabled(upgrade.enabled);
}

// The shared body of both upgrades; the flag picks the attribute. Without a player it ends with no
// feedback, since there is nobody to answer for the purchase.
void Upgrade(LobbyView& lobby, bool dodge) {
    Player::PlayerData* player = lobby.Player();
    if (player == nullptr) return;
    std::string message;
    // The conditional runs just one of the two calls, so a click can never buy both. The chosen
    // call fills in the message, which is shown for a refusal as well as for a success.
    const bool success = dodge ? player->TryUpgradeDodge(message) : player->TryUpgradeCounterAttack(message);
    lobby.ShowFeedback(message, success);
    // The refresh and reopening follow a refused attempt too, which brings the sums, fragment
    // count and button states back in line with the player.
    lobby.RefreshEverything();
    lobby.OpenPage(LobbyPage::Profile);
}

}  // namespace

// Joins the terms as given and does not add them up: the total comes from the caller, so it is the
// caller who must keep both sides in agreement. With 12, 3, 0 and 15 the text is "12 base  +  3
// bônus  =  15", without the third term.
std::string AttributeSumText(std::int32_t base, std::int32_t bonus, std::int32_t transcendence,
                             std::int32_t total) {
    std::string text = Num(base) + " base  +  " + Num(bonus) + " bônus";
    if (transcendence != 0) text += "  +  " + Num(transcendence) + " transcendência";
    return text + "  =  " + Num(total);
}

// These two wrappers fix the flag and give Upgrade the signature that UpgradeRow::action expects.
void UpgradeDodge(LobbyView& lobby) { Upgrade(lobby, true); }
void UpgradeCounterAttack(LobbyView& lobby) { Upgrade(lobby, false); }

// Builds everything from the state at the time of the call. The order of the additions is the
// order of the cards on the page, so moving a block moves its card.
void BuildProfilePage(LobbyView& lobby) {
    lobby.SetPageHeading(
        "PERFIL", "Progressão permanente, aprimoramentos do personagem e estatísticas acumuladas da conta.");
    Element& content = lobby.PageContent();
    Player::PlayerData* found = lobby.Player();
    // Without a player the page keeps its heading and shows only the empty state. Everything below
    // dereferences the player and relies on this return.
    if (found == nullptr) {
        content.Add(CreateEmptyState("PlayerData não encontrado", "Verifique a referência do PlayerData."));
        return;
    }
    const Player::PlayerData& player = *found;
    BuildV20RankProfileCard(content, player);

    const CharacterClassData* hero = lobby.ResolveActiveCharacter();
    // When the active character has no definition to resolve, the saved id still lets the
    // permanent bonuses be looked up.
    const std::string heroId = hero != nullptr ? hero->ClassId() : player.ActiveCharacterId();
    const std::int32_t dodgeBonus = player.GetDodgeUpgradeBonus(heroId);
    const std::int32_t counterBonus = player.GetCounterAttackUpgradeBonus(heroId);
    // The transcendence skills add to the attribute on top of the hero's own points.
    const std::int32_t dodgeTranscendence = player.GetTranscendenceLevel("dodge");
    const std::int32_t counterTranscendence = player.GetTranscendenceLevel("counter");
    // These are the full attributes as PlayerData reports them. They appear after the equals sign
    // and are also what is compared with the cap below.
    const std::int32_t dodge = player.DodgeAttribute();
    const std::int32_t counter = player.CounterAttackAttribute();
    // With a hero the base comes from its definition. Without one it is worked back from the
    // total: 47 with a bonus of 2 and a transcendence of 5 gives 40. The result is held at 1 or
    // more, so a difference of 0 is shown as 1.
    const std::int32_t baseDodge =
        hero != nullptr ? hero->Dodge() : std::max(1, dodge - dodgeBonus - dodgeTranscendence);
    const std::int32_t baseCounter =
        hero != nullptr ? hero->CounterAttack() : std::max(1, counter - counterBonus - counterTranscendence);

    Element& first =
        content.Add(std::make_unique<Element>()).Class("profile-metrics-row").Row().MarginBottom(8.0f);
    first.Add(CreateMetricCard("NÍVEL", Num(player.PlayerLevel()), CGoldSoft));
    first.Add(CreateMetricCard("HP MÁXIMO", Num(player.BaseMaxHealth()), CRed));
    first.Add(CreateMetricCard("PONTOS DE BATALHA", Num(player.BattlePoints()), CGold));
    // The last card of each row drops its right margin so that the row ends flush with the cards
    // below.
    first.Add(CreateMetricCard("PASSE", "Nv. " + Num(player.GetBattlePassUnlockedLevel()), CPurpleSoft))
        .MarginRight(0.0f);
    Element& second =
        content.Add(std::make_unique<Element>()).Class("profile-metrics-row").Row().MarginBottom(12.0f);
    second.Add(CreateMetricCard("MISSÕES", "Nv. " + Num(player.MissionLevel()), CGreen));
    second.Add(CreateMetricCard("TICKETS", Num(player.SlotTickets()), CIvory));
    second.Add(CreateMetricCard("ESSÊNCIAS", Num(player.SoulEssence()), CPurpleSoft));
    second.Add(CreateMetricCard("FRAGMENTOS", Num(player.SkillFragments()), CGoldSoft));
    second
        .Add(CreateMetricCard("DADOS", Num(player.D20Count()) + "D20 • " + Num(player.D4Count()) + "D4",
                              CText))
        .MarginRight(0.0f);

    const std::int32_t cap = player.SkillAttributeCap();
    // Covers what both rows have in common: a resolved hero to upgrade and at least one fragment
    // to spend. The cap is tested per row, because one attribute can be full while the other is
    // not.
    const bool canSpend = hero != nullptr && player.SkillFragments() > 0;
    Element& upgrades = content.Add(CreateWideInfoCard()).Class("profile-upgrades").MarginBottom(12.0f);
    upgrades.Add(CreateLabel("APRIMORAMENTO DE HABILIDADES", 13, CGoldSoft, true));
    upgrades
        .Add(CreateLabel(hero != nullptr
                             ? hero->ClassName() +
                                   " preserva seus próprios bônus permanentes. Cada Fragmento "
                                   "aumenta 1 ponto. Limite atual: " +
                                   Num(cap) + "."
                             : "Escolha um personagem ativo para aprimorar Esquiva e Contra-ataque.",
                         10, CMuted, false))
        .WhiteSpaceMode(Engine::WhiteSpace::Normal)
        .MarginTop(5.0f);
    // With a cap of 50, a dodge of 49 offers the +1 and a dodge of 50 shows "LIMITE 50" with the
    // button off. Below the cap but without fragments, the price stays visible on a disabled
    // button.
    AddUpgradeRow(upgrades, lobby,
                  {"ESQUIVA", AttributeSumText(baseDodge, dodgeBonus, dodgeTranscendence, dodge),
                   dodge < cap ? "+1 ESQUIVA  •  1 FRAGMENTO" : "LIMITE " + Num(cap), canSpend && dodge < cap,
                   &UpgradeDodge, 10.0f});
    AddUpgradeRow(
        upgrades, lobby,
        {"CONTRA-ATAQUE", AttributeSumText(baseCounter, counterBonus, counterTranscendence, counter),
         counter < cap ? "+1 CONTRA  •  1 FRAGMENTO" : "LIMITE " + Num(cap), canSpend && counter < cap,
         &UpgradeCounterAttack, 7.0f});

    const Player::PlayerStatistics& s = player.Statistics();
    Element& meta = content.Add(CreateWideInfoCard()).Class("profile-meta").MarginBottom(10.0f);
    // Most of these lines read the statistics record; the mission lines at the end come from
    // PlayerData's own getters instead.
    AddStatLines(meta, "METAPROGRESSÃO", CPurpleSoft,
                 {{"PB recebidos", Num(s.totalBattlePointsEarned)},
                  {"PB gastos", Num(s.totalBattlePointsSpent)},
                  {"XP total do Passe", Num(s.totalBattlePassXpEarned)},
                  {"Recompensas Básicas resgatadas", Num(s.battlePassBasicRewardsClaimed)},
                  {"Recompensas Avançadas resgatadas", Num(s.battlePassAdvancedRewardsClaimed)},
                  {"Giros nos Slots", Num(s.totalSlotSpins)},
                  {"Jackpots", Num(s.totalSlotJackpots)},
                  {"Tickets comprados", Num(s.slotTicketsPurchased)},
                  {"Ouro gasto em Tickets", Num(s.goldSpentOnSlotTickets)},
                  {"Poções ganhas nos Slots", Num(s.slotPotionsWon)},
                  {"Essências ganhas nos Slots", Num(s.slotSoulEssenceWon)},
                  {"Fragmentos ganhos nos Slots", Num(s.slotSkillFragmentsWon)},
                  {"Invocações realizadas", Num(s.gachaRolls)},
                  {"Personagens obtidos no Gacha", Num(s.charactersUnlockedByGacha)},
                  {"Fragmentos gastos", Num(s.skillFragmentsSpent)},
                  {"Aprimoramentos de Esquiva", Num(s.dodgeUpgradesPurchased)},
                  {"Aprimoramentos de Contra", Num(s.counterAttackUpgradesPurchased)},
                  {"Nível de Missão", Num(player.MissionLevel())},
                  {"XP de Missão total", Num(player.TotalMissionExperienceEarned())},
                  {"Missões resgatadas", Num(player.MissionsClaimed())},
                  {"História resgatadas", Num(player.StoryMissionsClaimed())},
                  {"Diárias resgatadas", Num(player.DailyMissionsClaimed())},
                  {"Semanais resgatadas", Num(player.WeeklyMissionsClaimed())},
                  {"Mensais resgatadas", Num(player.MonthlyMissionsClaimed())}});
    Element& stats = content.Add(CreateWideInfoCard()).Class("profile-stats").MarginTop(6.0f);
    // Dodges and counter-attacks are shown as successes over attempts, such as "12 / 30". Nothing
    // is divided, so zero attempts need no special case.
    AddStatLines(stats, "ESTATÍSTICAS DA CONTA", CGoldSoft,
                 {{"Runs iniciadas", Num(s.runsStarted)},
                  {"Runs vencidas", Num(s.runsWon)},
                  {"Mortes", Num(s.deaths)},
                  {"Maior Power Level", Num(s.highestPowerLevel)},
                  {"Maior Run Level", Num(s.bestRunLevel)},
                  {"Inimigos derrotados", Num(s.enemiesDefeated)},
                  {"Bosses derrotados", Num(s.bossesDefeated)},
                  {"Camadas de Barreira quebradas", Num(s.barrierLayersBroken)},
                  {"20 naturais", Num(s.naturalTwenties)},
                  {"1 naturais", Num(s.naturalOnes)},
                  {"Dano causado", Num(s.totalDamageDealt)},
                  {"Dano recebido", Num(s.totalDamageTaken)},
                  {"Poções obtidas", Num(s.potionsEarned)},
                  {"Poções usadas", Num(s.potionsUsed)},
                  {"Esquivas", Num(s.successfulDodges) + " / " + Num(s.dodgeAttempts)},
                  {"Contra-ataques", Num(s.successfulCounterAttacks) + " / " + Num(s.counterAttackAttempts)},
                  {"Tempo de jogo", player.GetFormattedPlayTime()}});
}

}  // namespace Velmo::UI
