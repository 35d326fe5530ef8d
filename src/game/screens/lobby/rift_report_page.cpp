/*
 * Lays out the report of the last run from top to bottom: the outcome banner, a row of headline
 * figures, then combat, defence and progression sections. BuildRiftResultPage sets the heading,
 * reads the stored run through the lobby's player and adds the cards to the page content, while
 * AddSection wraps one list of label and value pairs in a card. Figures pass through Num, Plus or
 * SuccessRateText first, so the cards receive finished text.
 */
#include "game/screens/lobby/rift_report_page.h"

#include <algorithm>
#include <string>

#include "engine/core/number_format.h"
#include "engine/ui/text_element.h"
#include "game/player/player_data.h"
#include "game/screens/lobby/lobby_kit.h"

namespace Velmo::UI {

using namespace LobbyKit;
using Engine::Element;

namespace {

// The sign is put on unconditionally, so this suits amounts earned: 0 reads "+0", and a negative
// value would carry both signs.
std::string Plus(std::int64_t value) { return "+" + Num(value); }

void AddSection(Element& content, const char* heading, std::initializer_list<StatLine> lines) {
    Element& section = content.Add(CreateWideInfoCard()).Class("rift-result-section");
    AddStatLines(section, heading, CGoldSoft, lines);
}

}  // namespace

// Fewer than one attempt takes the 0 branch, which keeps the division away from zero: 0 of 0 gives
// "0 / 0  (0%)". Otherwise 2 of 3 is 200 / 3 = 66.67 and reads "2 / 3  (67%)".
std::string SuccessRateText(std::int32_t successes, std::int32_t attempts) {
    // In single precision, as the rate was always computed.
    const float rate =
        attempts < 1 ? 0.0f : static_cast<float>(successes) * 100.0f / static_cast<float>(attempts);
    return Num(successes) + " / " + Num(attempts) + "  (" +
           Engine::FormatNumber(static_cast<double>(rate), "0") + "%)";
}

void BuildRiftResultPage(LobbyView& lobby) {
    lobby.SetPageHeading("RELATÓRIO DA FENDA", "Resumo completo da incursão que acabou de terminar.");
    Element& content = lobby.PageContent();
    Player::PlayerData* player = lobby.Player();
    // No player and a player without a recorded run end the same way. The heading is already set
    // by then, so the empty page still has its title.
    if (player == nullptr || !player->LastRiftRun().hasData) {
        content.Add(
            CreateEmptyState("Nenhum relatório disponível", "Conclua uma incursão para gerar um relatório."));
        return;
    }
    const Save::RiftRunSummarySaveData& run = player->LastRiftRun();
    struct Outcome {
        const char* word = nullptr;
        Color color;
    };
    // The order decides when several flags are set: victory beats died, and died beats abandoned.
    // A run with none of them still gets a word, so outcome.word is not null below.
    const Outcome outcome = run.victory     ? Outcome{"VITÓRIA", CGoldSoft}
                            : run.died      ? Outcome{"DERROTA", CRed}
                            : run.abandoned ? Outcome{"ABANDONADA", CMuted}
                                            : Outcome{"ENCERRADA", CText};

    Element& banner =
        content.Add(CreateWideInfoCard()).Class("rift-result-banner").AlignItems(Engine::Align::Center);
    banner.Add(CreateLabel("RESULTADO DA INCURSÃO", 10, CMuted, true)).AlignText(Engine::TextAlign::Center);
    banner.Add(CreateLabel(outcome.word, 30, outcome.color, true))
        .AlignText(Engine::TextAlign::Center)
        .MarginTop(4.0f);
    // Levels are floored at 1 for display, so a summary holding 0 shows "POWER 1" and "RUN LV. 1".
    banner
        .Add(CreateLabel(
            "POWER " + Num(std::max(1, run.powerLevel)) + "   •   RUN LV. " + Num(std::max(1, run.runLevel)),
            13, CIvory, true))
        .AlignText(Engine::TextAlign::Center)
        .MarginTop(4.0f);

    Element& metrics =
        content.Add(std::make_unique<Element>()).Class("result-metrics-row").Row().MarginBottom(12.0f);
    metrics.Add(CreateMetricCard("ABATES", Num(run.enemiesDefeated), CGoldSoft));
    metrics.Add(CreateMetricCard("OURO", Plus(run.goldEarned), CGold));
    metrics.Add(CreateMetricCard("XP PERMANENTE", Plus(run.permanentXpEarned), CPurpleSoft));
    metrics.Add(CreateMetricCard("LOOT", Num(run.itemsFound), CIvory)).MarginRight(0.0f);

    AddSection(content, "DESEMPENHO DE COMBATE",
               {{"Dano causado", Num(run.damageDealt)},
                {"Dano recebido", Num(run.damageTaken)},
                {"20 naturais", Num(run.naturalTwenties)},
                {"1 naturais", Num(run.naturalOnes)},
                {"Bosses derrotados", Num(run.bossesDefeated)},
                {"Camadas de Barreira quebradas", Num(run.barrierLayersBroken)},
                {"Poções obtidas", Num(run.potionsEarned)},
                {"Poções usadas", Num(run.potionsUsed)}});
    AddSection(
        content, "DEFESA D100",
        {{"Esquivas", SuccessRateText(run.successfulDodges, run.dodgeAttempts)},
         {"Contra-ataques", SuccessRateText(run.successfulCounterAttacks, run.counterAttackAttempts)}});
    // The claimable mission count is asked of the player as the page is built, unlike the other
    // lines here, which come from the stored run. It can therefore change between two openings of
    // the same report.
    AddSection(content, "PROGRESSÃO OBTIDA",
               {{"XP da Run", Plus(run.runExperienceEarned)},
                {"XP permanente", Plus(run.permanentXpEarned)},
                {"Pontos de Batalha", Plus(run.battlePointsEarned) + " PB"},
                {"XP do Passe", Plus(run.battlePassXpEarned)},
                {"Ouro", Plus(run.goldEarned)},
                {"Itens encontrados", Num(run.itemsFound)},
                {"Missões prontas", Num(player->GetMissionClaimableCount())},
                {"Vida ao encerrar", Num(run.playerCurrentHealth) + " / " + Num(run.playerMaxHealth)}});
}

}  // namespace Velmo::UI
