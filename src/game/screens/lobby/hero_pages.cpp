/*
 * Builds the heroes page as a roster list beside a presentation of one hero, and handles the
 * clicks that change the hero shown or the active hero. One preview is resolved per build and
 * handed to both columns, so the focused row and the presentation agree. Picking a row stores its
 * id and opens the page again, which is how the choice reaches the next build. Ownership marks
 * come from the lobby's id list, while the player object decides whether a hero may become active.
 * Element names given while building are the keys the width-dependent layout uses later.
 */
#include "game/screens/lobby/hero_pages.h"

#include <memory>
#include <string>

#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "engine/ui/text_element.h"
#include "game/definitions/character_class_data.h"
#include "game/player/player_data.h"
#include "game/screens/lobby/hero_pages_shared.h"
#include "game/screens/lobby/lobby_kit.h"

namespace Velmo::UI {

using namespace LobbyKit;
using namespace HeroPagesShared;
using Engine::Element;
using Engine::Length;

namespace {

constexpr Color kRowFocused{0.15f, 0.10f, 0.18f, 0.98f};
constexpr Color kRowPlain{0.08f, 0.09f, 0.16f, 0.90f};

// Uses the lobby portrait, or the icon when there is none. The result can still be empty, and
// AddPresentation then draws text in its place.
const std::string& Portrait(const CharacterClassData& hero) {
    return hero.LobbyPortrait().Empty() ? hero.Icon().Text() : hero.LobbyPortrait().Text();
}

}  // namespace

// Compares ids, ignoring case, rather than objects. Ownership is not checked here, so both callers
// test it first. Without a player no hero is active.
bool HeroPages::IsActive(const CharacterClassData& hero) const {
    const Player::PlayerData* player = lobby_.Player();
    return player != nullptr && Engine::EqualsIgnoreCase(player->ActiveCharacterId(), hero.ClassId());
}

const CharacterClassData* HeroPages::ResolveCharacterPreviewV28(const std::vector<std::string>& owned) {
    const auto roster = lobby_.Roster();
    // A remembered id holds as long as the roster still has that hero. If the hero was withdrawn,
    // the search below starts over and replaces the id.
    if (!Engine::IsBlank(selectedCharacterPreviewIdV28_)) {
        for (const CharacterClassData* hero : roster) {
            if (hero != nullptr && Engine::EqualsIgnoreCase(hero->ClassId(), selectedCharacterPreviewIdV28_))
                return hero;
        }
    }
    const CharacterClassData* chosen = lobby_.ResolveActiveCharacter();
    // Both loops run only while nothing is chosen, so an active hero skips them.
    for (auto it = roster.begin(); chosen == nullptr && it != roster.end(); ++it) {
        if (*it != nullptr && InOwned(owned, (*it)->ClassId())) chosen = *it;
    }
    // A null entry leaves chosen null, so the loop goes on to the first real hero. The result
    // stays null for a roster that is empty or holds just null entries.
    for (auto it = roster.begin(); chosen == nullptr && it != roster.end(); ++it) chosen = *it;
    // Fallback choices are stored too, which keeps the same hero in view on later builds even if
    // another one becomes active meanwhile.
    if (chosen != nullptr) selectedCharacterPreviewIdV28_ = chosen->ClassId();
    return chosen;
}

void HeroPages::BuildCharactersPage() {
    lobby_.SetPageHeading(
        "PERSONAGENS",
        "Escolha um herói, veja a apresentação ao lado e defina quem dominará a próxima Fenda.");
    Element& content = lobby_.PageContent();
    // Fetched once per build and shared by the count, the rows and the presentation, so they
    // cannot disagree about who is owned.
    const std::vector<std::string> owned = lobby_.GetOwnedCharacterIds();
    const CharacterClassData* preview = ResolveCharacterPreviewV28(owned);

    Element& collection = content.Add(CreateWideInfoCard()).Class("heroes-collection");
    collection.Add(CreateLabel("COLEÇÃO", 13, CGoldSoft, true));
    collection.Add(
        CreateLabel(CollectionCount(owned.size(), lobby_.Roster().size()) + " personagens desbloqueados", 20,
                    CIvory, true));

    // ApplyCharactersLayout finds the parts below this element by name. A renamed part would drop
    // out of the layout switch without an error, since a lookup that finds nothing is skipped.
    Element& columns = content.Add(std::make_unique<Element>()).Name("heroes-columns").Row();
    // The width is a starting value: the geometry handler below replaces it with 330 px or the
    // full width.
    Element& list = columns.Add(CreatePanel())
                        .Name("heroes-list")
                        .Width(360.0f)
                        .FlexShrink(0.0f)
                        .MarginRight(12.0f)
                        .Padding(16.0f);
    list.Add(CreateLabel("ELENCO", 13, CPurpleSoft, true));
    Wrapping(
        list.Add(CreateLabel("Clique em um personagem para ver a apresentação e as informações completas.",
                             11, CMuted, false)))
        .MarginBottom(8.0f);
    for (const CharacterClassData* hero : lobby_.Roster()) {
        if (hero != nullptr) AddRosterRow(list, *hero, owned, preview);
    }

    Element& presentation = columns.Add(CreatePanel())
                                .Name("heroes-presentation")
                                .FlexGrow(1.0f)
                                .FlexShrink(1.0f)
                                .MinHeight(620.0f)
                                .Padding(18.0f);
    AddPresentation(presentation, preview, owned);

    // The handler keeps a pointer to the very element it is attached to. It measures this
    // container, not the window, whenever the geometry changes.
    Element* container = &columns;
    columns.On(Engine::EventType::GeometryChanged, [container](Engine::Event&) {
        ApplyCharactersLayout(*container, container->LayoutBox().width);
    });
}

// Both cases set the same properties, so switching back and forth leaves nothing of the other
// layout behind. At a width of 1050 the list is 330 px wide with 12 to its right; at 1049 it takes
// the full width with 12 below it.
void HeroPages::ApplyCharactersLayout(Element& columns, float width) {
    const bool wide = width >= kWideFrom;
    columns.Direction(wide ? Engine::FlexDirection::Row : Engine::FlexDirection::Column);
    if (Element* list = columns.Q("heroes-list")) {
        list->Width(wide ? Length::Px(330.0f) : Length::Percent(100.0f))
            .MarginRight(wide ? 12.0f : 0.0f)
            .MarginBottom(wide ? 0.0f : 12.0f);
    }
    if (Element* card = columns.Q("heroes-presentation")) {
        // The automatic width lets the flex growth set at build time fill the space beside the
        // list.
        card->Width(wide ? Length::Auto() : Length::Percent(100.0f));
    }
    // The portrait row and its frame do not exist when there is no hero to present, so the lookups
    // must be checked before use.
    if (Element* row = columns.Q("heroes-portrait-row")) {
        row->Direction(wide ? Engine::FlexDirection::Row : Engine::FlexDirection::Column);
    }
    if (Element* frame = columns.Q("heroes-portrait")) {
        frame->Width(wide ? Length::Px(320.0f) : Length::Percent(100.0f))
            .MarginRight(wide ? 14.0f : 0.0f)
            .MarginBottom(wide ? 0.0f : 12.0f);
    }
}

void HeroPages::AddRosterRow(Element& list, const CharacterClassData& hero,
                             const std::vector<std::string>& owned, const CharacterClassData* preview) {
    const bool isOwned = InOwned(owned, hero.ClassId());
    const bool active = isOwned && IsActive(hero);
    // Focus goes by object address, so a null preview leaves every row plain and with a VER
    // button.
    const bool focused = &hero == preview;

    Element& row = list.Add(CreateListRow())
                       .Class("hero-row")
                       .MinHeight(82.0f)
                       .AlignItems(Engine::Align::Center)
                       .BackgroundColor(focused ? kRowFocused : kRowPlain);
    if (focused) row.BorderLeftWidth(4.0f).BorderLeftColor(CGoldSoft);
    row.Add(CreateItemIcon(Picture(hero), 58.0f)).FlexShrink(0.0f).MarginRight(10.0f);

    Element& text =
        row.Add(std::make_unique<Element>()).FlexGrow(1.0f).FlexShrink(1.0f).MinWidth(0.0f).MarginRight(8.0f);
    Wrapping(text.Add(CreateLabel(hero.ClassName(), 16, isOwned ? CIvory : CMuted, true)));
    // The first true case wins: active, then owned, then whether a hero not owned can be drawn. An
    // owned hero that the gacha also gives therefore reads DISPONÍVEL, not GACHA.
    const char* status = active                     ? "ATIVO"
                         : isOwned                  ? "DISPONÍVEL"
                         : hero.ObtainableByGacha() ? "GACHA"
                                                    : "EXCLUSIVO";
    text.Add(CreateLabel(std::string(hero.RarityDisplayName()) + "  •  " + status, 10,
                         isOwned ? GetRarityColor(hero.Rarity()) : CMuted, true))
        .MarginTop(3.0f);

    // The button sits under the name, so a long name keeps the row's width.
    if (focused) {
        AddButton(text, "EM FOCO", CPurple, CIvory, 10, 96.0f, 32.0f, {})
            .Enabled(false)
            .AlignSelf(Engine::Align::FlexStart)
            .MarginTop(6.0f);
    } else {
        // The lambda copies the string behind this reference, so the click handler has its own id
        // and does not depend on the hero object.
        const std::string& id = hero.ClassId();
        AddButton(text, "VER", CPanelSoft, CIvory, 10, 96.0f, 32.0f,
                  [this, id] {
                      // Stored before the page opens, because ResolveCharacterPreviewV28 reads it
                      // when the page is built.
                      selectedCharacterPreviewIdV28_ = id;
                      lobby_.OpenPage(LobbyPage::Characters);
                  })
            .AlignSelf(Engine::Align::FlexStart)
            .MarginTop(6.0f);
    }
}

// Fills the large panel for one hero. Without one it shows the empty state and stops, so the
// portrait elements are not created.
void HeroPages::AddPresentation(Element& card, const CharacterClassData* preview,
                                const std::vector<std::string>& owned) {
    if (preview == nullptr) {
        card.Add(CreateEmptyState("Nenhum personagem configurado",
                                  "Adicione os CharacterClassData no Character Roster."));
        return;
    }
    const CharacterClassData& hero = *preview;
    const bool isOwned = InOwned(owned, hero.ClassId());
    const bool active = isOwned && IsActive(hero);
    const Color rarity = GetRarityColor(hero.Rarity());

    card.Add(CreateLabel("APRESENTAÇÃO", 12, CPurpleSoft, true));
    card.Add(CreateLabel(Engine::ToUpperInvariant(hero.ClassName()), 28, CIvory, true)).MarginTop(4.0f);
    // A blank short title gives way to the rarity name; either way the line takes the rarity
    // colour.
    card.Add(CreateLabel(Engine::IsBlank(hero.ShortTitle()) ? std::string(hero.RarityDisplayName())
                                                            : hero.ShortTitle(),
                         13, rarity, true))
        .MarginBottom(12.0f);

    Element& row = card.Add(std::make_unique<Element>()).Name("heroes-portrait-row").Row();
    Element& frame = row.Add(CreateInset())
                         .Name("heroes-portrait")
                         .Width(320.0f)
                         .MinHeight(320.0f)
                         .FlexShrink(0.0f)
                         .MarginRight(14.0f)
                         .AlignItems(Engine::Align::Center)
                         .JustifyContent(Engine::Justify::Center);
    const std::string& portrait = Portrait(hero);
    if (portrait.empty()) {
        // With neither portrait nor icon the hero's name fills the frame, or "?" while the hero is
        // not owned.
        frame.Add(CreateLabel(isOwned ? hero.ClassName() : "?", 40, CMuted, true))
            .AlignText(Engine::TextAlign::Center);
    } else {
        auto& image = frame.Add(std::make_unique<Engine::Image>(portrait));
        image.Fit(Engine::ImageFit::Contain);
        image.Height(290.0f).Width(Length::Percent(100.0f));
    }

    Element& info = row.Add(std::make_unique<Element>()).FlexGrow(1.0f).FlexShrink(1.0f);
    // Tests the cases in the same order as the status in AddRosterRow, so the row and the panel
    // describe a hero alike.
    const char* situation = active                     ? "PERSONAGEM ATIVO"
                            : isOwned                  ? "DESBLOQUEADO"
                            : hero.ObtainableByGacha() ? "OBTENHA NO GACHA"
                                                       : "EXCLUSIVO";
    info.Add(CreateStatRow("Raridade", std::string(hero.RarityDisplayName())));
    info.Add(CreateStatRow("Situação", situation));
    info.Add(CreateStatRow("Esquiva", Num(hero.Dodge())));
    info.Add(CreateStatRow("Contra", Num(hero.CounterAttack())));
    Wrapping(info.Add(CreateLabel(Engine::IsBlank(hero.Description())
                                      ? std::string("Sem descrição configurada para este personagem.")
                                      : hero.Description(),
                                  13, CText, false)))
        .MarginTop(10.0f)
        .MarginBottom(12.0f);

    // One button per situation, in the same order: disabled for the active hero, selection for an
    // owned one, and a way to the gacha or the profile page for the rest.
    if (active) {
        AddButton(info, "HERÓI EM USO", CGold.WithAlpha(0.18f), CGoldSoft, 12, 220.0f, 42.0f, {})
            .Enabled(false);
    } else if (isOwned) {
        // This handler keeps the pointer itself, unlike the VER button with its copied id, so the
        // hero has to live as long as the button.
        AddButton(info, "USAR ESTE PERSONAGEM", CBurgundy, CIvory, 12, 240.0f, 42.0f,
                  [this, preview] { SelectActiveCharacter(preview); });
    } else if (hero.ObtainableByGacha()) {
        AddButton(info, "OBTER PELO GACHA", CPurple, CIvory, 12, 240.0f, 42.0f,
                  [this] { lobby_.OpenPage(LobbyPage::Gacha); });
    } else {
        AddButton(info, "PERSONAGEM EXCLUSIVO", CPanelSoft, CIvory, 12, 240.0f, 42.0f,
                  [this] { lobby_.OpenPage(LobbyPage::Profile); });
    }

    Wrapping(card.Add(CreateLabel("Agora os personagens ficam apresentados em destaque, com foco no herói "
                                  "selecionado em vez de apenas uma grade fria.",
                                  11, CMuted, false)))
        .MarginTop(12.0f);
}

// Asks the player to make the hero active and reports the answer. The player's own check decides,
// even though the button is offered just for owned heroes; a refusal shows a message and leaves
// the page as it is. A null hero or a missing player ends the call without a message.
void HeroPages::SelectActiveCharacter(const CharacterClassData* hero) {
    Player::PlayerData* player = lobby_.Player();
    if (hero == nullptr || player == nullptr) return;
    if (!player->TrySetActiveCharacter(hero, true)) {
        lobby_.ShowFeedback("Este personagem ainda não foi desbloqueado.", false);
        return;
    }
    lobby_.ShowFeedback(hero->ClassName() + " agora é o personagem ativo.", true);
    // Reached only after a successful change. Opening the page again builds the rows and the
    // button anew, so the ATIVO mark moves to the new hero. The preview id is not touched, as the
    // button belongs to the hero already presented.
    lobby_.RefreshEverything();
    lobby_.OpenPage(LobbyPage::Characters);
}

}  // namespace Velmo::UI
