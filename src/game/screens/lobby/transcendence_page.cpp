/*
 * Builds the page where a player trades D20 for permanent points and spends those points on
 * skills. The page is a snapshot: texts, colours and button states are worked out from PlayerData
 * while it is built, and nothing here updates them afterwards. Each button therefore calls one of
 * the two public actions, which hands the change to the player or the lobby and then opens the
 * page again, so that the next build reads the new balance. A button's enabled state is only a
 * first filter; for a skill, the answer of the purchase call itself decides which feedback
 * appears.
 */
#include "game/screens/lobby/transcendence_page.h"

#include <limits>
#include <string>

#include "engine/core/text.h"
#include "engine/ui/text_element.h"
#include "game/definitions/transcendence_skill_catalog.h"
#include "game/player/player_data.h"
#include "game/screens/lobby/lobby_kit.h"

namespace Velmo::UI {

using namespace LobbyKit;
using Engine::Element;
using RPG::TranscendenceSkill;
using RPG::TranscendenceSkillCatalog;

namespace {

// The sacrifice takes five and always leaves one, so it opens only above five.
constexpr std::int32_t kD20Sacrificed = 5;
constexpr float kSkillCardWidth = 278.0f;

// Wraps and keeps the wide gaps the texts put around their bullets.
Engine::Label& WrappingWithGaps(Engine::Label& label) {
    label.WhiteSpaceMode(Engine::WhiteSpace::PreWrap);
    return label;
}

void BuildPointsCard(Element& content, LobbyView& lobby, const Player::PlayerData& player) {
    Element& card = content.Add(CreateWideInfoCard()).Class("transcendence-points").MarginBottom(16.0f);
    card.Add(CreateLabel("SEU PODER TRANSCENDENTAL", 11, CMuted, true));
    WrappingWithGaps(card.Add(
        CreateLabel(Num(player.TranscendencePoints()) + " PONTOS DISPONÍVEIS", 26, CGoldSoft, true)));
    WrappingWithGaps(
        card.Add(CreateLabel("Total conquistado: " + Num(player.TotalTranscendencePointsEarned()) +
                                 "   •   D20 atuais: " + Num(player.D20Count()),
                             12, CText, false)));
    // The handler captures the lobby by reference and leaves the player out, so the lobby has to
    // outlive the button.
    Engine::Button& sacrifice = card.Add(CreateCompactButton(
        "SACRIFICAR 5D20  →  +1 PONTO", CPanelSoft, [&lobby] { SacrificeD20ForTranscendence(lobby); }));
    // Six D20 open the button and leave one behind; exactly five keep it shut.
    sacrifice.Name("transcendence-sacrifice-button")
        .MarginTop(12.0f)
        .AlignSelf(Engine::Align::FlexStart)
        .Enabled(player.D20Count() > kD20Sacrificed);
}

void AddSkillCard(Element& row, LobbyView& lobby, const Player::PlayerData& player,
                  const TranscendenceSkill& skill) {
    const std::int32_t level = player.GetTranscendenceLevel(skill.Id());
    // The cost is asked for even at the top level, but a mastered card uses it neither in the
    // caption nor in the enabled test.
    const std::int32_t cost = skill.GetNextCost(level);
    const bool learned = level >= 1;
    const bool mastered = level >= skill.MaxLevel();

    Element& card = row.Add(CreateWideInfoCard())
                        .Class("transcendence-skill")
                        .Width(kSkillCardWidth)
                        .MarginRight(10.0f)
                        .MarginBottom(10.0f)
                        .BorderTopWidth(2.0f)
                        .BorderTopColor(learned ? CGoldSoft : CMuted);
    WrappingWithGaps(card.Add(
        CreateLabel(Engine::ToUpperInvariant(skill.Name()), 14, learned ? CGoldSoft : CIvory, true)));
    WrappingWithGaps(card.Add(CreateLabel(skill.Description(), 11, CText, false))).MarginTop(5.0f);
    WrappingWithGaps(card.Add(CreateLabel(TranscendenceLevelText(skill, level), 11, CGoldSoft, true)))
        .MarginTop(9.0f);
    // The card keeps its button at the bottom when a neighbour's description runs longer.
    card.Add(std::make_unique<Element>()).FlexGrow(1.0f);
    // The handler captures id by value, which copies the string although id itself is a reference,
    // so a later click depends on neither the skill nor this call.
    const std::string& id = skill.Id();
    Engine::Button& buy =
        card.Add(CreateCompactButton(mastered ? "DOMINADO" : "APRIMORAR • " + Num(cost) + " PT", CPanelSoft,
                                     [&lobby, id] { PurchaseTranscendenceSkill(lobby, id); }));
    buy.Name("transcendence-buy-" + skill.Id())
        .MarginTop(8.0f)
        .Enabled(!mastered && player.TranscendencePoints() >= cost);
}

}  // namespace

std::string TranscendenceLevelText(const TranscendenceSkill& skill, std::int32_t level) {
    // Both factors are widened before they are multiplied, so a product beyond 32 bits survives:
    // level 50,000 at 50,000 a level gives 2,500,000,000.
    const std::int64_t bonus = std::int64_t{level} * std::int64_t{skill.BonusPerLevel()};
    return "NÍVEL " + Num(level) + " / " + Num(skill.MaxLevel()) + "   •   +" + Num(bonus) + " " +
           skill.Unit();
}

// Reopens the page whatever came of the sacrifice, and gives no feedback of its own.
void SacrificeD20ForTranscendence(LobbyView& lobby) {
    lobby.OnSacrificeD20();
    lobby.OpenPage(LobbyPage::Transcendence);
}

// A missing player, an unknown id and a refused purchase all end in the same failure message. When
// called from a card, skillId views the string held by the clicked button's handler, so it is read
// only before the page is reopened, which may remove that button.
void PurchaseTranscendenceSkill(LobbyView& lobby, std::string_view skillId) {
    Player::PlayerData* player = lobby.Player();
    const TranscendenceSkill* skill = TranscendenceSkillCatalog::Get(skillId);
    if (player != nullptr && skill != nullptr && player->TryPurchaseTranscendenceSkill(skill->Id())) {
        lobby.ShowFeedback(skill->Name() + " aprimorado!", true);
    } else {
        lobby.ShowFeedback("Pontos insuficientes ou nível máximo.", false);
    }
    lobby.OpenPage(LobbyPage::Transcendence);
    lobby.RefreshEverything();
}

void BuildTranscendencePageV21(LobbyView& lobby) {
    lobby.SetPageHeading("ÁRVORE TRANSCENDENTAL",
                         "Cada 5D20 sacrificados concede 1 Ponto Transcendental. Poder permanente da conta.");
    const Player::PlayerData* player = lobby.Player();
    // Without a player only the heading is set and the content is left untouched.
    if (player == nullptr) return;
    Element& content = lobby.PageContent();
    BuildPointsCard(content, lobby, *player);

    const std::span<const TranscendenceSkill> catalogue = TranscendenceSkillCatalog::All();
    for (std::string_view category : TranscendenceSkillCatalog::kCategories) {
        content.Add(CreateLabel("◆ " + std::string(category), 16, CGoldSoft, true))
            .MarginTop(14.0f)
            .MarginBottom(9.0f);
        Element& row = content.Add(std::make_unique<Element>())
                           .Class("transcendence-category")
                           .Row()
                           .Wrap(Engine::FlexWrap::Wrap);
        // The whole catalogue is scanned once per category, so headings follow the order of
        // kCategories and cards follow the catalogue's order. A category with no skills still gets
        // its heading and an empty row.
        for (const TranscendenceSkill& skill : catalogue) {
            // Exactly the heading's name: a skill filed under any other category is shown nowhere.
            if (skill.Category() == category) AddSkillCard(row, lobby, *player, skill);
        }
    }
}

}  // namespace Velmo::UI
