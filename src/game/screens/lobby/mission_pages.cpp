/*
 * Builds the mission hub, the story page and the rotating board page, and carries out the claims
 * made on them. The page builders check the player and the board first, bring the rotations up to
 * date, and then let the helpers read counts and missions. Cards and claim-all buttons lead to
 * ClaimMissionV17 and ClaimAllMissionsV17, which let the player's data decide what is paid. When a
 * claim has been tried, AfterClaim toasts the answer, refreshes the lobby and opens the matching
 * page again, so counts and buttons are rebuilt. An empty category stands for the whole rotating
 * board throughout.
 */
#include "game/screens/lobby/mission_pages.h"

#include <string>

#include "engine/ui/text_element.h"
#include "game/definitions/mission_board_definition.h"
#include "game/player/player_data.h"
#include "game/screens/lobby/lobby_kit.h"
#include "game/screens/lobby/mission_cards.h"
#include "game/screens/lobby/server_missions.h"

namespace Velmo::UI {

using namespace LobbyKit;
using Engine::Align;
using Engine::Element;
using RPG::MissionCategory;

namespace {

// The categories behind the board's count and its claim-all loop. Sharing one list keeps the
// button's enabled state in step with what a click claims. Story is left out because it has its
// own page, and the sections of the board page are listed separately in BuildMissionBoardPageV17.
constexpr MissionCategory kBoardCategories[] = {MissionCategory::Daily, MissionCategory::Weekly,
                                                MissionCategory::MonthlyPass};

// With 2 claimable daily missions, 1 weekly and 0 monthly the result is 3.
std::int32_t BoardClaimableCount(Player::PlayerData& player) {
    std::int32_t count = 0;
    for (MissionCategory category : kBoardCategories) count += player.GetMissionClaimableCount(category);
    return count;
}

// Needs a non-null player, which the page builders check before they come here. The parent is
// either a section panel or the page content itself, and marginTop sets the gap above each card.
void AddMissionCards(LobbyView& lobby, Element& parent, MissionCategory category, float marginTop) {
    Player::PlayerData& player = *lobby.Player();
    for (const RPG::MissionDefinition* mission : player.GetActiveMissions(category)) {
        // The click handler keeps the lobby by reference and the mission as a plain pointer, so
        // both must stay valid for as long as the card can be clicked.
        parent
            .Add(
                CreateMissionCardV17(player, mission, [&lobby, mission] { ClaimMissionV17(lobby, mission); }))
            .MarginTop(marginTop);
    }
}

// claimCategory selects what the button on the right counts and claims: Story on the story page,
// the whole board when it is empty. The player must be non-null here as well.
void BuildMissionSubpageHeaderV17(LobbyView& lobby, const std::string& title, const std::string& description,
                                  std::optional<MissionCategory> claimCategory) {
    Player::PlayerData& player = *lobby.Player();
    Element& card =
        lobby.PageContent().Add(CreateWideInfoCard()).Class("mission-subpage-header").MarginBottom(14.0f);
    Element& row = card.Add(std::make_unique<Element>()).Row().AlignItems(Align::Center);
    row.Add(CreateStyledButton("‹  MISSÕES", CPanelSoft, CText, 10, 118.0f, 34.0f,
                               [&lobby] { lobby.OpenPage(LobbyPage::Missions); }))
        .FlexShrink(0.0f);
    Element& text =
        row.Add(std::make_unique<Element>()).Column().FlexGrow(1.0f).FlexBasis(0.0f).MarginLeft(14.0f);
    text.Add(CreateLabel(title, 16, CIvory, true));
    text.Add(CreateLabel(description, 10, CMuted, false))
        .WhiteSpaceMode(Engine::WhiteSpace::Normal)
        .MarginTop(3.0f);
    // This count is taken with the same category the click passes on, so the button is enabled
    // exactly when that count was above 0 at build time.
    const std::int32_t ready =
        claimCategory ? player.GetMissionClaimableCount(*claimCategory) : BoardClaimableCount(player);
    row.Add(CreateStyledButton("RESGATAR TUDO", CBurgundy, CIvory, 10, 150.0f, 36.0f,
                               [&lobby, claimCategory] { ClaimAllMissionsV17(lobby, claimCategory); }))
        .FlexShrink(0.0f)
        .MarginLeft(14.0f)
        .Enabled(ready > 0);
}

// Shows one board category in its own panel, with the time to its renewal at the right of the
// header. The accent colours the title and, at 30% opacity, the border.
void BuildRotatingMissionSectionV17(LobbyView& lobby, MissionCategory category, const std::string& title,
                                    const std::string& subtitle, Color accent) {
    Element& section = lobby.PageContent().Add(CreatePanel()).Class("mission-board-section");
    section.MarginBottom(14.0f).Padding(14.0f, 16.0f);
    SetBorder(section, accent.WithAlpha(0.3f), 1.0f);
    Element& header = section.Add(std::make_unique<Element>())
                          .Row()
                          .AlignItems(Align::Center)
                          .JustifyContent(Engine::Justify::SpaceBetween);
    Element& heading = header.Add(std::make_unique<Element>()).Column().FlexShrink(1.0f);
    heading.Add(CreateLabel(title, 15, accent, true));
    heading.Add(CreateLabel(subtitle, 10, CMuted, false)).MarginTop(2.0f);
    // The reset text is fetched once while the page is built, and nothing here updates it
    // afterwards.
    header.Add(CreateLabel("RENOVA EM " + lobby.Player()->GetMissionResetText(category), 10, CText, true))
        .FlexShrink(0.0f)
        .MarginLeft(12.0f);
    // The live missions are given this section's panel and category, and they are handled before
    // the authored cards are added below.
    AppendLiveMissionsV21(&section, category);
    AddMissionCards(lobby, section, category, 9.0f);
}

// Opened again after a claim: the story page for the story line, the board for the rest.
LobbyPage PageOf(std::optional<MissionCategory> category) {
    // Comparing an empty optional with a value gives false, so a claim on the whole board falls
    // through to the board page without a separate test.
    return category == MissionCategory::Story ? LobbyPage::StoryMissions : LobbyPage::MissionBoard;
}

// Runs for failed claims as well as successful ones, so the page is reopened in both cases. The
// toast takes its style from success, and its text has to be ready before the call.
void AfterClaim(LobbyView& lobby, const std::string& message, bool success, LobbyPage page) {
    lobby.ShowFeedback(message, success);
    lobby.RefreshEverything();
    lobby.OpenPage(page);
}

}  // namespace

// Player and board are tested separately because each has its own message. The heading is set
// before both tests, so even the empty states appear under the right title.
void BuildMissionHubPageV17(LobbyView& lobby) {
    lobby.SetPageHeading("MISSÕES", "História permanente e contratos recorrentes de Quelmar.");
    Element& content = lobby.PageContent();
    Player::PlayerData* player = lobby.Player();
    const RPG::MissionBoardDefinition* board = lobby.MissionBoard();
    if (player == nullptr) {
        content.Add(CreateEmptyState("PlayerData não encontrado", "Verifique a referência do PlayerData."));
        return;
    }
    if (board == nullptr) {
        content.Add(
            CreateEmptyState("MissionBoardDefinition não configurado",
                             "Crie um MissionBoardDefinition pelo menu de criação do editor (grupo "
                             "Progressão) e arraste-o para o campo do quadro de missões do CityRPGMenu."));
        return;
    }
    // Rotations are settled before the hero and the two claimable counts are read; done later, the
    // cards could show counts from a period that has ended.
    player->EnsureMissionRotations(true);
    content.Add(BuildMissionLevelHeroV17(*player, board));

    Element& cards = content.Add(std::make_unique<Element>()).Class("mission-navigation-row").Row();
    cards.MarginTop(14.0f).MarginBottom(14.0f);
    // The two cards have inner margins of 8 each, which leaves a gap of 16 between them. Their
    // ready counts never overlap: this one covers Story, the other the three board categories.
    cards
        .Add(CreateMissionNavigationCardV17(
            {"MISSÕES DE HISTÓRIA", "Jornada permanente",
             "Campanha encadeada. Missões de História não expiram e podem desbloquear novos capítulos.",
             "ABRIR HISTÓRIA", player->GetMissionClaimableCount(MissionCategory::Story), CGoldSoft,
             [&lobby] { lobby.OpenPage(LobbyPage::StoryMissions); }}))
        .MarginRight(8.0f);
    cards
        .Add(CreateMissionNavigationCardV17(
            {"QUADRO DE MISSÕES", "Diárias • Semanais • Mensais",
             "Contratos rotativos que alimentam XP de nível, XP do Passe, XP de Missão e economia.",
             "ABRIR QUADRO", BoardClaimableCount(*player), CPurpleSoft,
             [&lobby] { lobby.OpenPage(LobbyPage::MissionBoard); }}))
        .MarginLeft(8.0f);

    Element& rotation = content.Add(CreateWideInfoCard()).Class("mission-rotation-card").MarginTop(4.0f);
    rotation.Add(CreateLabel("ROTAÇÃO E SEGURANÇA", 12, CMuted, true));
    rotation
        .Add(CreateLabel(
            "Diárias renovam em UTC diariamente, Semanais na segunda-feira e Mensais no início do mês. "
            "Missões concluídas e não resgatadas são resgatadas automaticamente na renovação quando "
            "essa opção estiver ativa no Mission Board.",
            10, CText, false))
        .WhiteSpaceMode(Engine::WhiteSpace::Normal)
        .MarginTop(6.0f);
}

// One message covers both a missing player and a missing board. The board is required here even
// though it is not read any further.
void BuildStoryMissionsPageV17(LobbyView& lobby) {
    lobby.SetPageHeading("MISSÕES DE HISTÓRIA",
                         "Jornada permanente. Progresso narrativo separado do quadro rotativo.");
    Player::PlayerData* player = lobby.Player();
    if (player == nullptr || lobby.MissionBoard() == nullptr) {
        lobby.PageContent().Add(CreateEmptyState("Missões não configuradas",
                                                 "Configure o MissionBoardDefinition no CityRPGMenu."));
        return;
    }
    player->EnsureMissionRotations(true);
    BuildMissionSubpageHeaderV17(lobby, "HISTÓRIA",
                                 "As missões podem depender de capítulos anteriores e nunca expiram.",
                                 MissionCategory::Story);
    AppendLiveMissionsV21(&lobby.PageContent(), MissionCategory::Story);
    // Story cards go straight into the page content, without a section panel or a reset time, and
    // without an extra top margin.
    AddMissionCards(lobby, lobby.PageContent(), MissionCategory::Story, 0.0f);
}

void BuildMissionBoardPageV17(LobbyView& lobby) {
    const RPG::MissionBoardDefinition* board = lobby.MissionBoard();
    // The board may still be null at this point, so the heading has a fixed title to fall back on;
    // the test that ends the page comes afterwards.
    lobby.SetPageHeading(board != nullptr ? board->DisplayName() : "QUADRO DE MISSÕES",
                         "Contratos recorrentes: Diárias, Semanais e Passe Mensal.");
    Player::PlayerData* player = lobby.Player();
    if (player == nullptr || board == nullptr) {
        lobby.PageContent().Add(
            CreateEmptyState("Quadro não configurado", "Configure o MissionBoardDefinition no CityRPGMenu."));
        return;
    }
    player->EnsureMissionRotations(true);
    // The empty category makes the header's button count and claim all three sections below at
    // once.
    BuildMissionSubpageHeaderV17(lobby, "QUADRO DE MISSÕES", board->Description(), std::nullopt);
    BuildRotatingMissionSectionV17(lobby, MissionCategory::Daily, "DIÁRIAS", "Renovam todos os dias", CGreen);
    BuildRotatingMissionSectionV17(lobby, MissionCategory::Weekly, "SEMANAIS", "Objetivos de maior duração",
                                   CGoldSoft);
    BuildRotatingMissionSectionV17(lobby, MissionCategory::MonthlyPass, "PASSE MENSAL",
                                   "Objetivos extensos vinculados ao ciclo mensal", CPurpleSoft);
}

// An invalid call toasts and returns without reopening a page. Otherwise TryClaimMission decides
// the outcome and fills the message, which is shown whether or not the claim succeeded.
void ClaimMissionV17(LobbyView& lobby, const RPG::MissionDefinition* mission) {
    Player::PlayerData* player = lobby.Player();
    if (player == nullptr || mission == nullptr) {
        lobby.ShowFeedback("Missão inválida.", false);
        return;
    }
    std::string message;
    const bool success = player->TryClaimMission(mission, message);
    // The mission's own category picks the page, so a story claim returns to the story page and a
    // daily one to the board.
    AfterClaim(lobby, message, success, PageOf(mission->Category()));
}

void ClaimAllMissionsV17(LobbyView& lobby, std::optional<MissionCategory> category) {
    Player::PlayerData* player = lobby.Player();
    if (player == nullptr) {
        lobby.ShowFeedback("PlayerData não encontrado.", false);
        return;
    }
    // For a single category the player's own message is shown, and the claim counts as a success
    // once at least one reward was paid.
    if (category) {
        std::string message;
        const std::int32_t claimed = player->ClaimAllMissionRewards(*category, message);
        AfterClaim(lobby, message, claimed > 0, PageOf(category));
        return;
    }
    // For the whole board the categories are claimed one after another and their messages dropped,
    // since a single toast has to speak for all of them. Claims of 2, 0 and 1 add up to "3
    // recompensa(s) do quadro resgatada(s).", and a category with nothing to claim does not stop
    // the others.
    std::int32_t total = 0;
    for (MissionCategory each : kBoardCategories) {
        std::string ignored;
        total += player->ClaimAllMissionRewards(each, ignored);
    }
    const std::string message = total == 0 ? "Nenhuma recompensa do quadro disponível."
                                           : Num(total) + " recompensa(s) do quadro resgatada(s).";
    // The category is empty on this path, so PageOf gives the board page. A total of 0 is toasted
    // as a failure.
    AfterClaim(lobby, message, total > 0, PageOf(category));
}

}  // namespace Velmo::UI
