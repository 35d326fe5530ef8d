/*
 * Turns a player's mission state into detached element trees, which the caller receives by
 * unique_ptr and places on a page. The builders read that state once, so a card shows the values
 * of the moment it was made and has to be built again after a claim. The hero and the mission card
 * share AddBar for their progress bars, and the hero takes its milestone line from
 * GetNextMissionMilestoneTextV17. Clicks are not handled here: the callbacks passed in are moved
 * into the buttons.
 */
#include "game/screens/lobby/mission_cards.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "engine/ui/text_element.h"
#include "game/definitions/mission_board_definition.h"
#include "game/definitions/mission_definition.h"
#include "game/player/player_data.h"
#include "game/screens/lobby/lobby_kit.h"

namespace Velmo::UI {

using namespace LobbyKit;
using Engine::Align;
using Engine::Element;
using Engine::Length;

namespace {

constexpr Color kHeroBackground{0.055f, 0.04f, 0.1f, 0.98f};
constexpr Color kHeroTrack{1.0f, 1.0f, 1.0f, 0.08f};
constexpr Color kCardTrack{1.0f, 1.0f, 1.0f, 0.07f};
constexpr Color kIconBox{0.025f, 0.03f, 0.06f, 0.95f};

// A track of the given height with a fill of `share` (0..1) of its width.
void AddBar(Element& parent, float height, float radius, Color track, Color fill, float share, float top) {
    // The track gets no width of its own here; the fill is its child and is sized in percent of
    // it, so the bar follows the column it sits in.
    Element& bar = parent.Add(std::make_unique<Element>()).Height(height).MarginTop(top);
    bar.BackgroundColor(track);
    SetRound(bar, radius);
    // The share is clamped before it becomes a percentage: 0.25 fills 25%, while 1.4 stops at 100%
    // instead of running past the track.
    Element& filled = bar.Add(std::make_unique<Element>())
                          .Height(Length::Percent(100.0f))
                          .Width(Length::Percent(std::clamp(share, 0.0f, 1.0f) * 100.0f))
                          .BackgroundColor(fill);
    // The fill is rounded with the track's own radius, so its corners match those of the track
    // beneath it.
    SetRound(filled, radius);
}

}  // namespace

// The level test is strict, so a milestone already reached is not announced again: at level 5,
// with milestones at 5 and 10, the text names 10. One whose rewards are not configured is passed
// over. The list is not sorted here, so with 10 listed before 5 a player at level 3 is told of 10.
std::string GetNextMissionMilestoneTextV17(const RPG::MissionBoardDefinition* board,
                                           std::int32_t missionLevel) {
    if (board == nullptr) return "";
    for (const RPG::MissionLevelMilestone& milestone : board->MissionLevelMilestones()) {
        if (milestone.Level() > missionLevel && milestone.Rewards().IsConfigured()) {
            return "Próximo marco Nv. " + Num(milestone.Level()) + " • " +
                   milestone.Rewards().GetDisplayText(1);
        }
    }
    // Reached when the board has no paying milestone above the level, an empty list included.
    return "Continue completando missões para elevar seu Nível de Missão.";
}

// The outer columns have fixed widths and do not shrink, so the middle one with the experience bar
// takes up the remaining width. The player is required, while the board may be null and then costs
// the hero just its milestone line.
std::unique_ptr<Element> BuildMissionLevelHeroV17(const Player::PlayerData& player,
                                                  const RPG::MissionBoardDefinition* board) {
    std::unique_ptr<Element> hero = CreatePanel();
    hero->Class("mission-level-hero").Padding(18.0f, 22.0f).BackgroundColor(kHeroBackground);
    SetBorder(*hero, CPurpleSoft.WithAlpha(0.46f), 1.0f);
    Element& row = hero->Add(std::make_unique<Element>()).Row().AlignItems(Align::Center);

    Element& left = row.Add(std::make_unique<Element>()).Column().Width(210.0f).FlexShrink(0.0f);
    left.Add(CreateLabel("NÍVEL DE MISSÃO", 10, CMuted, true));
    left.Add(CreateLabel("Nv. " + Num(player.MissionLevel()), 31, CGoldSoft, true));

    Element& middle =
        row.Add(std::make_unique<Element>()).Column().FlexGrow(1.0f).MarginLeft(22.0f).MarginRight(22.0f);
    middle.Add(CreateLabel(
        Num(player.MissionLevelExperience()) + " / " + Num(player.MissionLevelXpRequired()) + " XP DE MISSÃO",
        11, CIvory, true));
    // The bar uses the player's own 0 to 1 progress value rather than dividing the two numbers
    // printed above it.
    AddBar(middle, 10.0f, 5.0f, kHeroTrack, CPurpleSoft, player.MissionLevelProgress01(), 8.0f);

    Element& right = row.Add(std::make_unique<Element>()).Column().Width(250.0f).FlexShrink(0.0f);
    right.Add(CreateLabel("JORNADA DE CONTRATOS", 10, CPurpleSoft, true));
    right
        .Add(CreateLabel(Num(player.TotalMissionExperienceEarned()) + " XP de Missão acumulado", 12, CText,
                         true))
        .WhiteSpaceMode(Engine::WhiteSpace::Normal);
    const std::string milestone = GetNextMissionMilestoneTextV17(board, player.MissionLevel());
    // The text is "" without a board, and skipping the label then avoids an empty line with a
    // margin.
    if (!Engine::IsBlank(milestone))
        Wrapping(right.Add(CreateLabel(milestone, 10, CMuted, false))).MarginTop(5.0f);
    return hero;
}

// The card is taken by value so that its onClick can be moved into the button at the end; nothing
// may read card.onClick after that. A flex basis of 0 with a grow of 1 lets cards in the same row
// share its width evenly, whatever the length of their texts.
std::unique_ptr<Element> CreateMissionNavigationCardV17(MissionNavigationCard card) {
    const Color accent = card.accent;
    std::unique_ptr<Element> panel = CreatePanel();
    panel->Class("mission-navigation-card")
        .FlexGrow(1.0f)
        .FlexBasis(0.0f)
        .MinHeight(230.0f)
        .Padding(18.0f, 20.0f)
        .BackgroundColor({accent.r * 0.12f, accent.g * 0.12f, accent.b * 0.12f, 0.96f});
    SetBorder(*panel, accent.WithAlpha(0.46f), 1.0f);
    panel->Add(CreateLabel(Engine::ToUpperInvariant(card.kicker), 10, accent, true)).LetterSpacing(1.2f);
    Wrapping(panel->Add(CreateLabel(card.title, 24, CIvory, true))).MarginTop(7.0f);
    // With nothing to claim the line is left out altogether rather than shown as 0.
    if (card.readyCount > 0) {
        panel->Add(CreateLabel("● " + Num(card.readyCount) + " RECOMPENSA(S) PRONTA(S)", 11, CGreen, true))
            .MarginTop(7.0f);
    }
    // It takes the card's spare height, so its words start under the title rather than float mid-card.
    Wrapping(panel->Add(CreateLabel(card.description, 12, CText, false)))
        .AlignTextVertically(Engine::VerticalAlign::Top)
        .MarginTop(10.0f)
        .FlexGrow(1.0f);
    panel
        ->Add(
            CreateStyledButton(card.buttonText, CPanelSoft, CIvory, 11, 0.0f, 40.0f, std::move(card.onClick)))
        .MarginTop(14.0f);
    return panel;
}

std::unique_ptr<Element> CreateMissionCardV17(const Player::PlayerData& player,
                                              const RPG::MissionDefinition* mission,
                                              std::function<void()> onClaim) {
    const bool unlocked = player.IsMissionUnlocked(mission);
    const bool completed = player.IsMissionCompleted(mission);
    const bool claimed = player.IsMissionClaimed(mission);
    const std::int32_t progress = player.GetMissionProgressValue(mission);
    const std::int32_t required = mission != nullptr ? mission->RequiredAmount() : 1;
    const bool story = mission != nullptr && mission->Category() == RPG::MissionCategory::Story;
    // The first match wins: a claimed mission is muted even if it is a story one, and a completed
    // story mission turns green until it is claimed. The border, icon glyph and progress bar all
    // take this colour.
    const Color accent = claimed ? CMuted : completed ? CGreen : story ? CGoldSoft : CPurpleSoft;

    std::unique_ptr<Element> row = CreateListRow();
    row->Class("mission-card").MinHeight(112.0f).Padding(12.0f).AlignItems(Align::Center);
    // Thickness and opacity follow completion alone, so a claimed mission that still counts as
    // completed keeps the 2-pixel border in the muted colour.
    SetBorder(*row, accent.WithAlpha(completed ? 0.62f : 0.24f), completed ? 2.0f : 1.0f);

    Element& icon = row->Add(std::make_unique<Element>())
                        .Class("mission-icon")
                        .Size(72.0f, 72.0f)
                        .FlexShrink(0.0f)
                        .MarginRight(13.0f)
                        .AlignItems(Align::Center)
                        .JustifyContent(Engine::Justify::Center)
                        .BackgroundColor(kIconBox);
    SetRound(icon, 12.0f);
    if (mission != nullptr && !mission->Icon().Empty()) {
        icon.Add(std::make_unique<Engine::Image>(mission->Icon().Text()))
            .Fit(Engine::ImageFit::Contain)
            .Size(58.0f, 58.0f);
    } else {
        icon.Add(CreateLabel(completed ? "✓" : "✦", 25, accent, true));
    }

    Element& info =
        row->Add(std::make_unique<Element>()).Column().FlexGrow(1.0f).FlexBasis(0.0f).MarginRight(16.0f);
    const std::string name = mission != nullptr ? mission->DisplayName() : "MISSÃO";
    Wrapping(info.Add(CreateLabel(name, 15, unlocked ? CIvory : CMuted, true)));
    // A locked mission shows the unmet story requirement in place of its objective.
    const std::string objective = !unlocked            ? "REQUISITOS DE HISTÓRIA NÃO CONCLUÍDOS"
                                  : mission != nullptr ? mission->GetObjectiveDisplayText()
                                                       : "";
    Wrapping(info.Add(CreateLabel(objective, 11, unlocked ? CText : CMuted, false))).MarginTop(3.0f);
    if (mission != nullptr && !Engine::IsBlank(mission->Description()))
        Wrapping(info.Add(CreateLabel(mission->Description(), 10, CMuted, false))).MarginTop(4.0f);
    // The division is done in double because both values are integers: 3 of 4 gives 0.75, where
    // integer division would give 0. Progress beyond the requirement is cut to a full bar by
    // AddBar.
    AddBar(info, 7.0f, 4.0f, kCardTrack, accent,
           static_cast<float>(static_cast<double>(progress) / static_cast<double>(required)), 8.0f);
    // The printed progress is capped too, so 12 of 10 reads "10 / 10".
    info.Add(CreateLabel(Num(std::min(progress, required)) + " / " + Num(required), 9,
                         completed ? CGreen : CMuted, true))
        .MarginTop(4.0f);

    Element& rewards = row->Add(std::make_unique<Element>())
                           .Column()
                           .Width(300.0f)
                           .FlexShrink(0.0f)
                           .AlignItems(Align::Stretch);
    rewards.Add(CreateLabel("RECOMPENSAS", 9, CMuted, true));
    const std::string rewardText =
        mission != nullptr ? mission->Rewards().GetDisplayText(1) : "Sem recompensa";
    Wrapping(rewards.Add(CreateLabel(rewardText, 10, CGoldSoft, true))).MarginTop(3.0f);
    const bool ready = completed && !claimed;
    // Claimed is tested before unlocked, and unlocked before completed. A mission that is
    // completed but locked therefore reads "BLOQUEADO", and the unlocked test in Enabled keeps its
    // button off.
    const std::string buttonText = claimed    ? "RESGATADO"
                                   : unlocked ? (completed ? "RESGATAR" : "EM PROGRESSO")
                                              : "BLOQUEADO";
    rewards
        .Add(CreateStyledButton(buttonText, ready ? CBurgundy : CPanelSoft, ready ? CIvory : CMuted, 10, 0.0f,
                                32.0f, std::move(onClaim)))
        .MarginTop(8.0f)
        .Enabled(ready && unlocked);
    return row;
}

}  // namespace Velmo::UI
