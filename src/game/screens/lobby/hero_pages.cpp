#include "game/screens/lobby/hero_pages.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/number_format.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "engine/ui/text_element.h"
#include "game/definitions/character_class_data.h"
#include "game/player/player_data.h"
#include "game/screens/lobby/lobby_kit.h"

namespace Velmo::UI {

using namespace LobbyKit;
using Engine::Element;
using Engine::Length;

namespace {

constexpr Color kRowFocused{0.15f, 0.10f, 0.18f, 0.98f};
constexpr Color kRowPlain{0.08f, 0.09f, 0.16f, 0.90f};
constexpr Color kBannerBackground{0.10f, 0.045f, 0.18f, 0.96f};

bool InOwned(const std::vector<std::string>& owned, std::string_view id) {
    return std::any_of(owned.begin(), owned.end(),
                       [id](const std::string& each) { return Engine::EqualsIgnoreCase(each, id); });
}

// The small picture prefers the icon, the large one the portrait; either falls back to the other.
const std::string& Picture(const CharacterClassData& hero) {
    return hero.Icon().Empty() ? hero.LobbyPortrait().Text() : hero.Icon().Text();
}
const std::string& Portrait(const CharacterClassData& hero) {
    return hero.LobbyPortrait().Empty() ? hero.Icon().Text() : hero.LobbyPortrait().Text();
}

std::string CollectionCount(std::size_t owned, std::size_t roster) {
    return Num(static_cast<std::int64_t>(owned)) + " / " +
           Num(static_cast<std::int64_t>(std::max(roster, owned)));
}

Engine::Button& AddButton(Element& parent, std::string text, Color background, Color textColor, int fontSize,
                          float width, float height, std::function<void()> action) {
    auto& button = parent.Add(CreateCompactButton(std::move(text), background, std::move(action)));
    StyleButton(button, background, textColor, fontSize, width, height);
    return button;
}

}  // namespace

float HeroPages::GetGachaWeight(const CharacterClassData* hero) {
    if (hero == nullptr || !hero->ObtainableByGacha()) return 0.0f;
    switch (hero->Rarity()) {
        case RPG::CharacterRarity::Common:
            return 100.0f;
        case RPG::CharacterRarity::Uncommon:
            return 70.0f;
        case RPG::CharacterRarity::Rare:
            return 40.0f;
        case RPG::CharacterRarity::Epic:
            return 20.0f;
        case RPG::CharacterRarity::Legendary:
            return 8.0f;
        case RPG::CharacterRarity::Rift:
            return 2.0f;
    }
    return 40.0f;
}

std::string HeroPages::ChanceText(float weight, float sum) {
    if (!(sum > 0.0f)) return "—";
    const float chance = weight / sum * 100.0f;
    return Engine::FormatNumber(static_cast<double>(chance), "0.##", Engine::NumberCulture::Device()) + "%";
}

bool HeroPages::IsActive(const CharacterClassData& hero) const {
    const Player::PlayerData* player = lobby_.Player();
    return player != nullptr && Engine::EqualsIgnoreCase(player->ActiveCharacterId(), hero.ClassId());
}

const CharacterClassData* HeroPages::ResolveCharacterPreviewV28(const std::vector<std::string>& owned) {
    const auto roster = lobby_.Roster();
    if (!Engine::IsBlank(selectedCharacterPreviewIdV28_)) {
        for (const CharacterClassData* hero : roster) {
            if (hero != nullptr && Engine::EqualsIgnoreCase(hero->ClassId(), selectedCharacterPreviewIdV28_))
                return hero;
        }
    }
    const CharacterClassData* chosen = lobby_.ResolveActiveCharacter();
    for (auto it = roster.begin(); chosen == nullptr && it != roster.end(); ++it) {
        if (*it != nullptr && InOwned(owned, (*it)->ClassId())) chosen = *it;
    }
    for (auto it = roster.begin(); chosen == nullptr && it != roster.end(); ++it) chosen = *it;
    if (chosen != nullptr) selectedCharacterPreviewIdV28_ = chosen->ClassId();
    return chosen;
}

void HeroPages::BuildCharactersPage() {
    lobby_.SetPageHeading(
        "PERSONAGENS",
        "Escolha um herói, veja a apresentação ao lado e defina quem dominará a próxima Fenda.");
    Element& content = lobby_.PageContent();
    const std::vector<std::string> owned = lobby_.GetOwnedCharacterIds();
    const CharacterClassData* preview = ResolveCharacterPreviewV28(owned);

    Element& collection = content.Add(CreateWideInfoCard()).Class("heroes-collection");
    collection.Add(CreateLabel("COLEÇÃO", 13, CGoldSoft, true));
    collection.Add(
        CreateLabel(CollectionCount(owned.size(), lobby_.Roster().size()) + " personagens desbloqueados", 20,
                    CIvory, true));

    Element& columns = content.Add(std::make_unique<Element>()).Name("heroes-columns").Row();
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

    Element* container = &columns;
    columns.On(Engine::EventType::GeometryChanged, [container](Engine::Event&) {
        ApplyCharactersLayout(*container, container->LayoutBox().width);
    });
}

void HeroPages::ApplyCharactersLayout(Element& columns, float width) {
    const bool wide = width >= kWideFrom;
    columns.Direction(wide ? Engine::FlexDirection::Row : Engine::FlexDirection::Column);
    if (Element* list = columns.Q("heroes-list")) {
        list->Width(wide ? Length::Px(330.0f) : Length::Percent(100.0f))
            .MarginRight(wide ? 12.0f : 0.0f)
            .MarginBottom(wide ? 0.0f : 12.0f);
    }
    if (Element* card = columns.Q("heroes-presentation")) {
        card->Width(wide ? Length::Auto() : Length::Percent(100.0f));
    }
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
        const std::string& id = hero.ClassId();
        AddButton(text, "VER", CPanelSoft, CIvory, 10, 96.0f, 32.0f,
                  [this, id] {
                      selectedCharacterPreviewIdV28_ = id;
                      lobby_.OpenPage(LobbyPage::Characters);
                  })
            .AlignSelf(Engine::Align::FlexStart)
            .MarginTop(6.0f);
    }
}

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
        frame.Add(CreateLabel(isOwned ? hero.ClassName() : "?", 40, CMuted, true))
            .AlignText(Engine::TextAlign::Center);
    } else {
        auto& image = frame.Add(std::make_unique<Engine::Image>(portrait));
        image.Fit(Engine::ImageFit::Contain);
        image.Height(290.0f).Width(Length::Percent(100.0f));
    }

    Element& info = row.Add(std::make_unique<Element>()).FlexGrow(1.0f).FlexShrink(1.0f);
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

    if (active) {
        AddButton(info, "HERÓI EM USO", CGold.WithAlpha(0.18f), CGoldSoft, 12, 220.0f, 42.0f, {})
            .Enabled(false);
    } else if (isOwned) {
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

void HeroPages::SelectActiveCharacter(const CharacterClassData* hero) {
    Player::PlayerData* player = lobby_.Player();
    if (hero == nullptr || player == nullptr) return;
    if (!player->TrySetActiveCharacter(hero, true)) {
        lobby_.ShowFeedback("Este personagem ainda não foi desbloqueado.", false);
        return;
    }
    lobby_.ShowFeedback(hero->ClassName() + " agora é o personagem ativo.", true);
    lobby_.RefreshEverything();
    lobby_.OpenPage(LobbyPage::Characters);
}

void HeroPages::BuildGachaPage() {
    lobby_.SetPageHeading(
        "GACHA DE PERSONAGENS",
        "100 Essências de Alma realizam uma invocação. O sorteio escolhe apenas personagens "
        "ainda não obtidos.");
    Element& content = lobby_.PageContent();
    Player::PlayerData* player = lobby_.Player();
    if (player == nullptr) {
        content.Add(CreateEmptyState("PlayerData não encontrado", "Verifique a referência do PlayerData."));
        return;
    }
    const std::vector<std::string> owned = lobby_.GetOwnedCharacterIds();
    const auto roster = lobby_.Roster();
    std::vector<const CharacterClassData*> pool;
    for (const CharacterClassData* hero : roster) {
        if (hero != nullptr && !Engine::IsBlank(hero->ClassId()) && hero->ObtainableByGacha() &&
            !InOwned(owned, hero->ClassId()))
            pool.push_back(hero);
    }

    Element& metrics =
        content.Add(std::make_unique<Element>()).Class("result-metrics-row").Row().MarginBottom(12.0f);
    metrics.Add(CreateMetricCard("ESSÊNCIA DE ALMA", Num(player->SoulEssence()) + " / " + Num(kSummonCost),
                                 CPurpleSoft));
    metrics.Add(CreateMetricCard("INVOCAÇÕES", Num(player->AvailableGachaRolls()), CGoldSoft));
    metrics.Add(CreateMetricCard("COLEÇÃO", CollectionCount(owned.size(), roster.size()), CIvory));
    metrics.Add(CreateMetricCard("OBTIDOS NO GACHA", Num(player->CharactersUnlockedByGacha()), CGreen))
        .MarginRight(0.0f);

    Element& banner = content.Add(CreatePanel())
                          .Class("gacha-banner")
                          .MinHeight(220.0f)
                          .Padding(22.0f, 24.0f)
                          .BackgroundColor(kBannerBackground)
                          .MarginBottom(14.0f);
    SetBorder(banner, CPurpleSoft.WithAlpha(0.65f), 1.0f);
    banner.Add(CreateLabel("ECO DA SELVAREN", 10, CPurpleSoft, true)).LetterSpacing(2.0f);
    banner.Add(CreateLabel("INVOCAÇÃO DE PERSONAGENS", 27, CIvory, true)).MarginTop(4.0f);
    Wrapping(banner.Add(CreateLabel(pool.empty()
                                        ? "Todos os personagens disponíveis já fazem parte da sua coleção."
                                        : "Cada invocação consome 100 Essências de Alma. Personagens já "
                                          "possuídos ficam fora do sorteio nesta versão, evitando "
                                          "duplicatas.",
                                    13, CText, false)))
        .MaxWidth(760.0f)
        .MarginTop(8.0f);
    Element& track = banner.Add(std::make_unique<Element>())
                         .Name("gacha-progress")
                         .Height(10.0f)
                         .MarginTop(16.0f)
                         .BackgroundColor(Color{1.0f, 1.0f, 1.0f, 0.09f});
    SetRound(track, 5.0f);
    const float filled = std::clamp(static_cast<float>(player->SoulEssence()) / kSummonCost, 0.0f, 1.0f);
    Element& fill = track.Add(std::make_unique<Element>())
                        .Name("gacha-progress-fill")
                        .Height(Length::Percent(100.0f))
                        .Width(Length::Percent(filled * 100.0f))
                        .BackgroundColor(CPurpleSoft);
    SetRound(fill, 5.0f);
    auto& summon = AddButton(banner, "INVOCAR  •  " + Num(kSummonCost) + " ESSÊNCIAS", CPurple, CIvory, 13,
                             270.0f, 44.0f, [this] { OnGachaSummon(); });
    summon.Name("gacha-summon").MarginTop(16.0f).AlignSelf(Engine::Align::FlexStart);
    const bool canSummon = !pool.empty() && player->SoulEssence() >= kSummonCost;
    summon.Enabled(canSummon).Opacity(canSummon ? 1.0f : 0.5f);

    content.Add(CreateLabel("POOL DE INVOCAÇÃO", 13, CGoldSoft, true)).MarginBottom(6.0f);
    float sum = 0.0f;
    for (const CharacterClassData* hero : pool) sum += GetGachaWeight(hero);
    for (const CharacterClassData* hero : roster) {
        if (hero == nullptr) continue;
        const bool isOwned = InOwned(owned, hero->ClassId());
        const bool obtainable = hero->ObtainableByGacha();
        Element& row = content.Add(CreateListRow()).Class("gacha-pool-row").AlignItems(Engine::Align::Center);
        row.Add(CreateItemIcon(Picture(*hero), 56.0f)).FlexShrink(0.0f).MarginRight(10.0f);
        Element& names = row.Add(std::make_unique<Element>()).FlexGrow(1.0f).FlexShrink(1.0f).MinWidth(0.0f);
        Wrapping(names.Add(CreateLabel(hero->ClassName(), 15, isOwned ? CIvory : CText, true)));
        names
            .Add(
                CreateLabel(std::string(hero->RarityDisplayName()), 10, GetRarityColor(hero->Rarity()), true))
            .MarginTop(3.0f);

        std::string chance;
        Color chanceColor = CMuted;
        if (isOwned) {
            chance = obtainable ? "FORA DO POOL" : "EXCLUSIVO • FORA DO GACHA";
        } else if (obtainable) {
            chance = "CHANCE ATUAL  " + ChanceText(GetGachaWeight(hero), sum);
            chanceColor = CPurpleSoft;
        } else {
            chance = "EXCLUSIVO • FORA DO GACHA";
            chanceColor = CPurpleSoft;
        }
        const char* status = isOwned ? "JÁ OBTIDO" : obtainable ? "DISPONÍVEL" : "EXCLUSIVO";
        row.Add(CreateLabel(chance, 10, chanceColor, true))
            .MinWidth(150.0f)
            .AlignText(Engine::TextAlign::Right)
            .MarginRight(12.0f);
        row.Add(CreateLabel(status, 11, isOwned ? CGreen : CGoldSoft, true))
            .MinWidth(100.0f)
            .AlignText(Engine::TextAlign::Right);
    }
}

void HeroPages::OnGachaSummon() {
    Player::PlayerData* player = lobby_.Player();
    if (player == nullptr) {
        lobby_.ShowFeedback("PlayerData não encontrado.", false);
        return;
    }
    std::vector<const CharacterClassData*> candidates;
    float total = 0.0f;
    for (const CharacterClassData* hero : lobby_.Roster()) {
        if (hero == nullptr || Engine::IsBlank(hero->ClassId()) || player->OwnsCharacter(hero->ClassId()) ||
            !hero->ObtainableByGacha())
            continue;
        const float weight = GetGachaWeight(hero);
        if (!(weight > 0.0f)) continue;
        candidates.push_back(hero);
        total += weight;
    }
    if (candidates.empty() || !(total > 0.0f)) {
        lobby_.ShowFeedback("Todos os personagens disponíveis já foram obtidos.", false);
        return;
    }
    if (player->SoulEssence() < kSummonCost) {
        lobby_.ShowFeedback("São necessárias " + Num(kSummonCost) + " Essências de Alma para invocar.",
                            false);
        return;
    }

    // A draw on a boundary goes to the earlier hero; rounding that leaves none goes to the last.
    const float roll = Engine::GlobalRandom().Range(0.0f, total);
    const CharacterClassData* drawn = candidates.back();
    float running = 0.0f;
    for (const CharacterClassData* hero : candidates) {
        running += GetGachaWeight(hero);
        if (roll <= running) {
            drawn = hero;
            break;
        }
    }

    std::string message;
    if (!player->TrySpendSoulEssenceForGacha(message)) {
        lobby_.ShowFeedback(message, false);
        return;
    }
    if (!player->UnlockCharacter(drawn, false, false)) {
        player->RefundFailedGachaSpend(true);
        lobby_.ShowFeedback("A invocação foi cancelada e as Essências foram devolvidas.", false);
        lobby_.OpenPage(LobbyPage::Gacha);
        return;
    }
    player->RegisterGachaCharacterUnlocked(true);
    lobby_.ShowFeedback(
        "INVOCAÇÃO CONCLUÍDA • " + drawn->ClassName() + " [" + std::string(drawn->RarityDisplayName()) + "]",
        true);
    lobby_.RefreshEverything();
    lobby_.OpenPage(LobbyPage::Gacha);
    lobby_.ShowCharacterRewardRevealV28(drawn, "INVOCADO", "Uma nova alma atendeu ao chamado da Fenda.",
                                        LobbyPage::Gacha);
}

}  // namespace Velmo::UI
