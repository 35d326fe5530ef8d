/*
 * Builds the battle pass page into the lobby's page content and handles its claim buttons. One
 * build reads the player's progress, sorts the tiers of the pass into the next one, pending,
 * future and completed, and lays out what the current tab calls for through the batch and row
 * builders. Rows are not updated in place: a tab press, a request for more rows or a claim changes
 * the state and then opens the battle pass page again through the lobby. battlePassViewV27_ and
 * battlePassVisibleV27_ hold the chosen tab and its row limit between builds.
 */
#include "game/screens/lobby/battle_pass_page.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "engine/ui/text_element.h"
#include "game/definitions/battle_pass_definition.h"
#include "game/player/player_data.h"
#include "game/screens/lobby/lobby_kit.h"

namespace Velmo::UI {

using namespace LobbyKit;
using Engine::Element;

namespace {

constexpr Color kTrackColor{1.0f, 1.0f, 1.0f, 0.08f};
constexpr Color kNextRowColor{0.15f, 0.13f, 0.20f, 0.97f};

}  // namespace

// Orders the tiers by level, with one entry per level. Where tiers share a level, the first in the
// definition wins and later ones are dropped: levels 3, 1, 3 come out as 1 and the first 3. The
// entries point at the definition's own tiers, so they must not be kept beyond its lifetime.
std::vector<const RPG::BattlePassTier*> BattlePassPage::TrackOf(const RPG::BattlePassDefinition& pass) {
    Tiers track;
    std::unordered_set<std::int32_t> levels;
    for (const RPG::BattlePassTier& tier : pass.Tiers()) {
        if (levels.insert(tier.level).second) track.push_back(&tier);
    }
    std::stable_sort(
        track.begin(), track.end(),
        [](const RPG::BattlePassTier* a, const RPG::BattlePassTier* b) { return a->level < b->level; });
    return track;
}

// Has three outcomes. Without PlayerData it shows a notice and stops; without an active pass it
// shows level and XP with fallback texts and stops before the tabs; with both it builds the whole
// page.
void BattlePassPage::BuildBattlePassPage() {
    lobby_.SetPageHeading("PASSE DE BATALHA",
                          "XP da Fenda desbloqueia recompensas. O Passe Básico é gratuito; o Avançado fica "
                          "preparado para monetização futura.");
    Element& content = lobby_.PageContent();
    Player::PlayerData* player = lobby_.Player();
    if (player == nullptr) {
        content.Add(CreateEmptyState("PlayerData não encontrado", "Verifique a referência do PlayerData."));
        return;
    }
    // May be null. The figures below come from the player rather than the pass, so they can be
    // shown even when no pass is configured.
    const RPG::BattlePassDefinition* pass = player->ActiveBattlePass();
    const std::int32_t unlocked = player->GetBattlePassUnlockedLevel();
    const std::int32_t into = player->GetBattlePassXpIntoCurrentLevel();
    const std::int32_t needed = player->GetBattlePassXpPerLevel();
    const bool advanced = player->IsAdvancedBattlePassUnlocked();
    const std::string progress = Num(into) + " / " + Num(needed);

    Element& metrics =
        content.Add(std::make_unique<Element>()).Class("pass-metrics-row").Row().MarginBottom(12.0f);
    metrics.Add(CreateMetricCard("NÍVEL DO PASSE", Num(unlocked), CPurpleSoft));
    metrics.Add(CreateMetricCard("PROGRESSO", progress, CIvory));
    metrics.Add(CreateMetricCard("PONTOS DE BATALHA", Num(player->BattlePoints()), CGoldSoft));
    // The last card of the row drops its right margin.
    metrics.Add(CreateMetricCard("AVANÇADO", advanced ? "ATIVO" : "BLOQUEADO", advanced ? CGreen : CMuted))
        .MarginRight(0.0f);

    Element& season = content.Add(CreateWideInfoCard()).Class("pass-season").MarginBottom(14.0f);
    season.Add(CreateLabel(pass != nullptr ? pass->DisplayName() : "TEMPORADA I", 22, CIvory, true));
    Wrapping(season.Add(CreateLabel(pass != nullptr ? pass->Description()
                                                    : "O XP está sendo preservado em season_001. Crie um "
                                                      "BattlePassDefinition para configurar as recompensas.",
                                    11, CMuted, false)))
        .MarginTop(6.0f);
    Element& track =
        season.Add(std::make_unique<Element>()).Class("pass-progress-track").Height(9.0f).MarginTop(12.0f);
    track.BackgroundColor(kTrackColor);
    SetRound(track, 5.0f);
    // Keeps the bar inside its track: 0.35 becomes a width of 35%, while 1.2 stops at 100%.
    const float fill = std::clamp(player->GetBattlePassProgress01(), 0.0f, 1.0f);
    Element& bar = track.Add(std::make_unique<Element>())
                       .Class("pass-progress-fill")
                       .Height(Engine::Length::Percent(100.0f))
                       .Width(Engine::Length::Percent(fill * 100.0f))
                       .BackgroundColor(CPurpleSoft);
    SetRound(bar, 5.0f);
    season.Add(CreateLabel(progress + " XP para a próxima recompensa", 10, CText, true)).MarginTop(6.0f);
    Engine::Button& claimAll = season.Add(
        CreateCompactButton("RESGATAR TUDO DISPONÍVEL", CBurgundy, [this] { ClaimAllBattlePassRewards(); }));
    StyleButton(claimAll, CBurgundy, CIvory, 11, 240.0f, 38.0f);
    // Needs an unlocked level and a pass, but does not test whether a reward is left. A press that
    // claims nothing ends as a failure message in ClaimAllBattlePassRewards.
    claimAll.MarginTop(12.0f).Enabled(unlocked > 0 && pass != nullptr);

    // Everything below reads the definition, so the page has to end here without one.
    if (pass == nullptr) {
        content.Add(CreateEmptyState("BattlePassDefinition não configurado",
                                     "Crie um BattlePassDefinition pelo menu de criação do editor (grupo "
                                     "Progressão) e arraste-o para o "
                                     "campo de passe ativo do PlayerData. O XP já está sendo salvo."));
        return;
    }

    content.Add(CreateLabel("TRILHA DE RECOMPENSAS", 13, CGoldSoft, true)).MarginBottom(8.0f);

    // The level after the highest unlocked one, and at least 1. With 4 unlocked it is 5: tier 5 is
    // featured, tiers from 6 up are future, and tiers 1 to 4 are pending or completed.
    // BuildBattlePassTierRow repeats the formula to highlight the row, so both places must change
    // together.
    const std::int32_t next = std::max(unlocked + 1, 1);
    const RPG::BattlePassTier* featured = nullptr;
    Tiers pending, future, completed;
    for (const RPG::BattlePassTier* tier : TrackOf(*pass)) {
        const std::int32_t level = tier->level;
        // A side without a configured reward counts as done. There is nothing to claim on it, so
        // the tier would otherwise stay pending for good.
        const bool basicDone =
            !tier->BasicRewards().IsConfigured() || player->IsBattlePassTierClaimed(level, false);
        // The advanced side counts only while the advanced pass is unlocked. Until then a claimed
        // basic reward is enough to complete a tier; once the pass is unlocked, an unclaimed
        // advanced reward puts the same tier back among the pending ones.
        const bool advancedDone = !(advanced && tier->AdvancedRewards().IsConfigured()) ||
                                  player->IsBattlePassTierClaimed(level, true);
        if (level == next) {
            // The next tier goes into none of the three lists, so their tab counts leave it out.
            featured = tier;
        } else if (basicDone && advancedDone && level <= unlocked) {
            // The level test in this condition matters for tiers without rewards: they count as
            // done from the start and would otherwise be listed as completed before they are
            // reached.
            completed.push_back(tier);
        } else if (level > unlocked) {
            future.push_back(tier);
        } else {
            // Left over here are reached tiers with at least one side still to claim.
            pending.push_back(tier);
        }
    }

    Element& tabs = content.Add(std::make_unique<Element>())
                        .Class("pass-tabs")
                        .Row()
                        .Wrap(Engine::FlexWrap::Wrap)
                        .MarginBottom(14.0f);
    BuildBattlePassTabButtonV27(tabs, kFeaturedTab, "DESTAQUE", 1);
    BuildBattlePassTabButtonV27(tabs, kPendingTab, "PENDENTES", pending.size());
    BuildBattlePassTabButtonV27(tabs, kFutureTab, "FUTURAS", future.size());
    BuildBattlePassTabButtonV27(tabs, kCompletedTab, "CONCLUÍDAS", completed.size());

    if (battlePassViewV27_ == kFeaturedTab) {
        Element& card = content.Add(CreateWideInfoCard()).Class("pass-featured").MarginBottom(12.0f);
        card.Add(CreateLabel("◆ PRÓXIMA RECOMPENSA  •  NÍVEL " + Num(next), 17, CGoldSoft, true));
        Wrapping(card.Add(CreateLabel(
            "Navegue por abas para consultar a trilha sem carregar toda a temporada.", 12, CText, false)));
        // Null when the pass defines no tier at the next level, for example past the end of the
        // track; the card then has no row after it. The row is added to the page content, not to
        // the card, so the order of these calls is the order on the page.
        if (featured != nullptr) BuildBattlePassTierRow(*featured, unlocked, advanced);
        // The featured tab gives a preview of at most 4 pending and 5 future tiers and leaves out
        // empty lists, whereas the other tabs show a notice for an empty list.
        if (!pending.empty())
            BuildBattlePassBatchV27(pending, "PENDENTES PARA RESGATE", unlocked, advanced, 4);
        if (!future.empty()) BuildBattlePassBatchV27(future, "PRÓXIMAS RECOMPENSAS", unlocked, advanced, 5);
    } else if (battlePassViewV27_ == kPendingTab) {
        BuildBattlePassBatchV27(pending, "RECOMPENSAS PENDENTES", unlocked, advanced, battlePassVisibleV27_);
    } else if (battlePassViewV27_ == kFutureTab) {
        BuildBattlePassBatchV27(future, "TRILHA FUTURA", unlocked, advanced, battlePassVisibleV27_);
    } else {
        // Also reached when the stored view matches none of the three ids above.
        BuildBattlePassBatchV27(completed, "RECOMPENSAS CONCLUÍDAS", unlocked, advanced,
                                battlePassVisibleV27_);
    }

    // Follows the tier lists whichever tab is chosen.
    AddRepeatingCard(*pass, advanced);
}

void BattlePassPage::BuildBattlePassTabButtonV27(Element& tabs, std::string_view id, std::string_view label,
                                                 std::size_t count) {
    const bool selected = battlePassViewV27_ == id;
    // The handler runs after this call has returned, so it holds its own string copy of the id
    // instead of the string_view.
    Engine::Button& button =
        tabs.Add(CreateCompactButton(std::string(label) + " (" + Num(static_cast<std::int64_t>(count)) + ")",
                                     selected ? CPurple : CPanelSoft, [this, view = std::string(id)] {
                                         SetView(view, kBatchSize);
                                         lobby_.OpenPage(LobbyPage::BattlePass);
                                     }));
    button.FlexGrow(1.0f).MinWidth(144.0f).MarginRight(8.0f).Height(52.0f).Enabled(!selected);
    // The selected tab cannot be pressed again, but it is the lit one, not a faded one.
    button.EnableClass(kSelectedTabClass, selected);
}

// Adds a heading with the full count, the first rows up to the limit, and a button for the rest.
// With 12 tiers and a limit of 5, it builds 5 rows and the button reports 7 remaining.
void BattlePassPage::BuildBattlePassBatchV27(const Tiers& tiers, const std::string& heading,
                                             std::int32_t unlocked, bool advanced, std::int32_t limit) {
    Element& content = lobby_.PageContent();
    const auto size = static_cast<std::int32_t>(tiers.size());
    content.Add(CreateLabel(heading + "  •  " + Num(size), 18, CGoldSoft, true))
        .MarginTop(4.0f)
        .MarginBottom(6.0f);
    if (tiers.empty()) {
        content.Add(CreateLabel("Nenhuma recompensa nesta categoria.", 14, CMuted, false));
        return;
    }
    // The list is not empty here, so at least one row is built even for a limit of zero or less.
    const std::int32_t shown = std::min(size, std::max(1, limit));
    for (std::int32_t i = 0; i < shown; ++i)
        BuildBattlePassTierRow(*tiers[static_cast<std::size_t>(i)], unlocked, advanced);
    const std::int32_t remaining = size - shown;
    if (remaining <= 0) return;
    // Heading and size are captured by value because the press comes after this call. The tier
    // list is not captured: it is a local of the page build and is gone by then.
    Engine::Button& more = content.Add(CreateCompactButton(
        "MOSTRAR MAIS " + Num(std::min(kBatchSize, remaining)) + "  •  RESTAM " + Num(remaining), CPanelSoft,
        [this, heading, size] {
            // From a preview the button leads to the list's own tab. The target hangs on the
            // heading text: one starting with PENDENTES opens the pending tab, another one the
            // future tab. Rewording the headings in BuildBattlePassPage can therefore send the
            // player to the wrong list.
            if (battlePassViewV27_ == kFeaturedTab) {
                SetView(heading.starts_with("PENDENTES") ? kPendingTab : kFutureTab, kBatchSize);
            } else {
                // On a list's own tab the limit grows by one batch, capped at the list size from
                // when the button was built.
                battlePassVisibleV27_ = std::min(size, battlePassVisibleV27_ + kBatchSize);
            }
            lobby_.OpenPage(LobbyPage::BattlePass);
        }));
    more.Height(54.0f).MarginTop(10.0f);
}

// Adds one tier to the end of the page content. The buttons capture the level rather than the
// tier, so they do not depend on the definition staying alive. Their enabled state reflects the
// moment of the build; TryClaimBattlePassTier still decides when one is pressed.
void BattlePassPage::BuildBattlePassTierRow(const RPG::BattlePassTier& tier, std::int32_t unlocked,
                                            bool advanced) {
    Player::PlayerData* player = lobby_.Player();
    if (player == nullptr) return;
    const std::int32_t level = tier.level;
    const bool locked = level > unlocked;
    const bool basicClaimed = player->IsBattlePassTierClaimed(level, false);
    const bool advancedClaimed = player->IsBattlePassTierClaimed(level, true);

    Element& row = lobby_.PageContent()
                       .Add(CreateListRow())
                       .Class("pass-tier-row")
                       .Row()
                       .AlignItems(Engine::Align::Center)
                       .MinHeight(96.0f);
    if (level == std::max(unlocked + 1, 1)) {
        row.Class("pass-tier-row-next")
            .BorderLeftWidth(4.0f)
            .BorderLeftColor(CGoldSoft)
            .BackgroundColor(kNextRowColor);
    }

    Element& levelColumn = row.Add(std::make_unique<Element>())
                               .Column()
                               .Width(86.0f)
                               .AlignItems(Engine::Align::Center)
                               .JustifyContent(Engine::Justify::Center);
    levelColumn.Add(CreateLabel("NÍVEL", 9, CMuted, true)).AlignText(Engine::TextAlign::Center);
    levelColumn.Add(CreateLabel(Num(level), 25, locked ? CMuted : CGoldSoft, true))
        .AlignText(Engine::TextAlign::Center);

    // A zero basis with equal growth lets the basic and advanced columns share the free width
    // evenly, however long their reward texts are.
    Element& basic =
        row.Add(std::make_unique<Element>()).Column().FlexGrow(1.0f).FlexBasis(0.0f).MarginLeft(12.0f);
    basic.Add(CreateLabel("BÁSICO", 10, CGoldSoft, true));
    Wrapping(
        basic.Add(CreateLabel(tier.BasicRewards().GetDisplayText(1), 12, locked ? CMuted : CIvory, true)))
        .MarginTop(3.0f);
    Engine::Button& basicButton =
        basic.Add(CreateCompactButton(basicClaimed ? "RESGATADO"
                                      : locked     ? "BLOQUEADO"
                                                   : "RESGATAR",
                                      CPanelSoft, [this, level] { ClaimTier(level, false); }));
    StyleButton(basicButton, CPanelSoft, CIvory, 9, 120.0f, 30.0f);
    // All three conditions must hold, so a reached tier with no basic reward keeps its button
    // disabled.
    basicButton.MarginTop(7.0f).Enabled(!locked && !basicClaimed && tier.BasicRewards().IsConfigured());

    Element& premium =
        row.Add(std::make_unique<Element>()).Column().FlexGrow(1.0f).FlexBasis(0.0f).MarginLeft(18.0f);
    premium.Add(CreateLabel("AVANÇADO", 10, CPurpleSoft, true));
    Wrapping(premium.Add(CreateLabel(tier.AdvancedRewards().GetDisplayText(1), 12,
                                     advanced && !locked ? CIvory : CMuted, true)))
        .MarginTop(3.0f);
    // The first match wins. For level 8 with 5 unlocked and no advanced pass, the button names the
    // missing pass rather than the level lock.
    const char* advancedText = advancedClaimed ? "RESGATADO"
                               : !advanced     ? "PASSE AVANÇADO"
                               : locked        ? "BLOQUEADO"
                                               : "RESGATAR";
    Engine::Button& advancedButton =
        premium.Add(CreateCompactButton(advancedText, CPurple, [this, level] { ClaimTier(level, true); }));
    StyleButton(advancedButton, CPurple, CIvory, 9, 138.0f, 30.0f);
    advancedButton.MarginTop(7.0f).Enabled(advanced && !locked && !advancedClaimed &&
                                           tier.AdvancedRewards().IsConfigured());

    // The fixed width may not shrink, which keeps the growing reward columns from squeezing the
    // status text.
    row.Add(CreateLabel(locked ? "REQUER " + Num(player->GetBattlePassTotalXpForLevel(level)) + " XP TOTAL"
                               : "DESBLOQUEADO",
                        9, locked ? CMuted : CGreen, true))
        .Width(130.0f)
        .FlexShrink(0.0f)
        .AlignText(Engine::TextAlign::Right);
}

// Adds the card for the recurring rewards, or nothing when neither side has one configured. The
// player is dereferenced without a test, so the caller must have ruled out null, as
// BuildBattlePassPage does at its start.
void BattlePassPage::AddRepeatingCard(const RPG::BattlePassDefinition& pass, bool advanced) {
    Player::PlayerData& player = *lobby_.Player();
    const RPG::RewardBundle& basicBundle = pass.RepeatingBasicRewards();
    const RPG::RewardBundle& advancedBundle = pass.RepeatingAdvancedRewards();
    if (!basicBundle.IsConfigured() && !advancedBundle.IsConfigured()) return;
    const std::int32_t basicClaims = player.GetAvailableBattlePassRepeatClaims(false);
    const std::int32_t advancedClaims = player.GetAvailableBattlePassRepeatClaims(true);

    Element& card = lobby_.PageContent().Add(CreateWideInfoCard()).Class("pass-repeating").MarginTop(12.0f);
    card.Add(CreateLabel("RECOMPENSA RECORRENTE", 14, CPurpleSoft, true));
    // The 10% is plain text here and is not computed; it has to be kept in step by hand with the
    // XP rule that PlayerData applies.
    Wrapping(card.Add(CreateLabel(
                 "Após o nível " + Num(pass.MaxConfiguredLevel()) +
                     ", cada nível exige 10% mais XP do que o anterior para a recompensa seguinte.",
                 11, CMuted, false)))
        .MarginTop(5.0f);
    card.Add(CreateStatRow("Básico",
                           basicBundle.GetDisplayText(1) + "  •  " + Num(basicClaims) + " disponível(is)"));
    card.Add(CreateStatRow(
        "Avançado", advancedBundle.GetDisplayText(1) + "  •  " + Num(advancedClaims) + " disponível(is)"));
    Element& buttons =
        card.Add(std::make_unique<Element>()).Row().Wrap(Engine::FlexWrap::Wrap).MarginTop(10.0f);
    Engine::Button& basicButton = buttons.Add(
        CreateCompactButton("RESGATAR RECORRENTE BÁSICO", CPanelSoft, [this] { ClaimRepeats(false); }));
    StyleButton(basicButton, CPanelSoft, CIvory, 10, 210.0f, 34.0f);
    basicButton.Enabled(basicClaims >= 1 && basicBundle.IsConfigured());
    Engine::Button& advancedButton = buttons.Add(
        CreateCompactButton("RESGATAR RECORRENTE AVANÇADO", CPurple, [this] { ClaimRepeats(true); }));
    StyleButton(advancedButton, CPurple, CIvory, 10, 230.0f, 34.0f);
    // Claims may be counted without the advanced pass, so the pass is tested separately before the
    // button is enabled.
    advancedButton.MarginLeft(8.0f).Enabled(advanced && advancedClaims > 0 && advancedBundle.IsConfigured());
}

// The common end of a claim, successful or not. The page is opened last so that its rows, counts
// and buttons are built from the state the claim left behind.
void BattlePassPage::AfterAction(std::string_view message, bool success) {
    lobby_.ShowFeedback(message, success);
    lobby_.RefreshEverything();
    lobby_.OpenPage(LobbyPage::BattlePass);
}

// Claims what is available in one go. PlayerData writes the message and returns a count, and a
// count of zero is treated as a failure.
void BattlePassPage::ClaimAllBattlePassRewards() {
    Player::PlayerData* player = lobby_.Player();
    if (player == nullptr) {
        lobby_.ShowFeedback("PlayerData não encontrado.", false);
        return;
    }
    std::string message;
    const bool success = player->ClaimAllAvailableBattlePassRewards(message) > 0;
    AfterAction(message, success);
    // Comes after AfterAction, so the page has already been reopened when the reveal is requested.
    // A failed claim gets only the feedback message.
    if (success) {
        lobby_.ShowSimpleRewardRevealV28("RESGATE CONCLUÍDO", "Passe de Batalha", message,
                                         LobbyPage::BattlePass, CPurpleSoft);
    }
}

// Claims one side of one tier. The player is fetched and tested again because the press happens
// later than the build that created the button.
void BattlePassPage::ClaimTier(std::int32_t level, bool advanced) {
    Player::PlayerData* player = lobby_.Player();
    if (player == nullptr) {
        lobby_.ShowFeedback("PlayerData não encontrado.", false);
        return;
    }
    std::string message;
    const bool success = player->TryClaimBattlePassTier(level, advanced, message);
    AfterAction(message, success);
    if (success) {
        lobby_.ShowSimpleRewardRevealV28("RECOMPENSA RESGATADA",
                                         advanced ? "Trilha Avançada" : "Trilha Básica",
                                         "Nível " + Num(level) + " • " + message, LobbyPage::BattlePass,
                                         advanced ? CPurpleSoft : CGoldSoft);
    }
}

// Claims the available recurring rewards of one side together, so a single press can cover
// several; one claim is enough for success.
void BattlePassPage::ClaimRepeats(bool advanced) {
    Player::PlayerData* player = lobby_.Player();
    if (player == nullptr) {
        lobby_.ShowFeedback("PlayerData não encontrado.", false);
        return;
    }
    std::string message;
    const bool success = player->ClaimAvailableBattlePassRepeats(advanced, message) > 0;
    AfterAction(message, success);
    if (success) {
        lobby_.ShowSimpleRewardRevealV28("RESGATE CONCLUÍDO", "Passe de Batalha", message,
                                         LobbyPage::BattlePass, CPurpleSoft);
    }
}

}  // namespace Velmo::UI
