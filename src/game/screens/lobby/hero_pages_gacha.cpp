// The summon page of HeroPages: the pool of heroes not yet owned, each one's chance by rarity weight, and
// the draw that spends soul essence (refunded when the hero cannot be given).

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/number_format.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/ui/text_element.h"
#include "game/definitions/character_class_data.h"
#include "game/player/player_data.h"
#include "game/screens/lobby/hero_pages.h"
#include "game/screens/lobby/hero_pages_shared.h"
#include "game/screens/lobby/lobby_kit.h"

namespace Velmo::UI {

using namespace LobbyKit;
using namespace HeroPagesShared;
using Engine::Element;
using Engine::Length;

namespace {

constexpr Color kBannerBackground{0.10f, 0.045f, 0.18f, 0.96f};

}  // namespace

// Gives a relative weight, not a percentage: only the ratio to the other weights matters, so a
// Common at 100 comes up fifty times as often as a Rift at 2 when both are in the pool.
// BuildGachaPage and OnGachaSummon both take their weights from here, which keeps the chances
// shown in line with the draw.
float HeroPages::GetGachaWeight(const CharacterClassData* hero) {
    // Null and heroes outside the gacha weigh nothing, and OnGachaSummon drops a weight of zero
    // before it draws.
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
    // A rarity without a case of its own weighs the same as Rare, so it stays drawable instead of
    // falling to zero.
    return 40.0f;
}

// Turns a weight into its percentage of the sum, with at most two decimals and in the device's
// number format: 8 out of 128 gives 6.25, and 20 out of 40 gives 50 with no trailing zeros.
std::string HeroPages::ChanceText(float weight, float sum) {
    // The negated comparison catches NaN as well as zero, so an empty pool shows a dash and never
    // reaches the division.
    if (!(sum > 0.0f)) return "—";
    const float chance = weight / sum * 100.0f;
    return Engine::FormatNumber(static_cast<double>(chance), "0.##", Engine::NumberCulture::Device()) + "%";
}

// Builds the page from the player, the owned ids and the roster as they are at this moment. The
// labels hold finished text, so OnGachaSummon opens the page again after an unlock or a refund to
// show the new numbers.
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
        // These tests have to agree with the ones OnGachaSummon applies before its draw, or the
        // chances shown would belong to another pool. Ownership is looked up by id without regard
        // to case, and a hero with a blank id stays out.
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
    // The cast makes this a floating-point division, so a partial balance is not cut to zero. The
    // clamp keeps the fill inside its track: half the cost gives 0.5 and a width of 50 percent,
    // three times the cost still gives 1.
    const float filled = std::clamp(static_cast<float>(player->SoulEssence()) / kSummonCost, 0.0f, 1.0f);
    Element& fill = track.Add(std::make_unique<Element>())
                        .Name("gacha-progress-fill")
                        .Height(Length::Percent(100.0f))
                        .Width(Length::Percent(filled * 100.0f))
                        .BackgroundColor(CPurpleSoft);
    SetRound(fill, 5.0f);
    // The handler holds a plain this pointer, so the HeroPages has to outlive the button.
    auto& summon = AddButton(banner, "INVOCAR  •  " + Num(kSummonCost) + " ESSÊNCIAS", CPurple, CIvory, 13,
                             270.0f, 44.0f, [this] { OnGachaSummon(); });
    summon.Name("gacha-summon").MarginTop(16.0f).AlignSelf(Engine::Align::FlexStart);
    // This reflects the moment the page was built; OnGachaSummon tests the pool and the balance
    // again when the button is pressed.
    const bool canSummon = !pool.empty() && player->SoulEssence() >= kSummonCost;
    summon.Enabled(canSummon).Opacity(canSummon ? 1.0f : 0.5f);

    content.Add(CreateLabel("POOL DE INVOCAÇÃO", 13, CGoldSoft, true)).MarginBottom(6.0f);
    float sum = 0.0f;
    // Only the pool counts toward the sum, so each hero obtained raises the share of those left.
    // With weights 100, 20 and 8 the Legendary has 8 / 128 = 6.25%; once the Common is owned it
    // has 8 / 28 = 28.57%.
    for (const CharacterClassData* hero : pool) sum += GetGachaWeight(hero);
    // Walks the whole roster and not just the pool, so owned and exclusive heroes are listed too.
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
        // Ownership is tested first: an owned hero shows no chance even if the gacha could give
        // it, because the sum above leaves it out.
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

// Checks, draws, spends, unlocks and then registers, in that order. A refused spend therefore
// gives nothing away, and a refused unlock is paid back.
void HeroPages::OnGachaSummon() {
    Player::PlayerData* player = lobby_.Player();
    if (player == nullptr) {
        lobby_.ShowFeedback("PlayerData não encontrado.", false);
        return;
    }
    std::vector<const CharacterClassData*> candidates;
    float total = 0.0f;
    // The candidates are gathered afresh from the player's present state, because the page may
    // have been built before the last change.
    for (const CharacterClassData* hero : lobby_.Roster()) {
        if (hero == nullptr || Engine::IsBlank(hero->ClassId()) || player->OwnsCharacter(hero->ClassId()) ||
            !hero->ObtainableByGacha())
            continue;
        const float weight = GetGachaWeight(hero);
        // A zero weight has to go: as the first candidate it would leave the running sum at 0 and
        // still win a roll of exactly 0.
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
    // back() is valid here because an empty list has already returned above.
    const CharacterClassData* drawn = candidates.back();
    float running = 0.0f;
    for (const CharacterClassData* hero : candidates) {
        // Each hero covers a stretch of the range as long as its weight. With 100, 20 and 8 the
        // running sums are 100, 120 and 128, so a roll of 110 passes the first hero and stops at
        // the second.
        running += GetGachaWeight(hero);
        if (roll <= running) {
            drawn = hero;
            break;
        }
    }

    std::string message;
    // The player has the last word on the spend; when it refuses, the text put in message is what
    // the toast shows, and the drawn hero is dropped.
    if (!player->TrySpendSoulEssenceForGacha(message)) {
        lobby_.ShowFeedback(message, false);
        return;
    }
    if (!player->UnlockCharacter(drawn, false, false)) {
        // The essence is already gone at this point, so every exit between the spend and a
        // successful unlock has to give it back.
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
    // The reveal comes last, after the page has been opened again. drawn is still read here, so
    // the hero's definition has to survive both the refresh and the reopening.
    lobby_.ShowCharacterRewardRevealV28(drawn, "INVOCADO", "Uma nova alma atendeu ao chamado da Fenda.",
                                        LobbyPage::Gacha);
}

}  // namespace Velmo::UI
