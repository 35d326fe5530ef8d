/*
 * Writes the player's current numbers, the active hero and the state of the action buttons into
 * the bound lobby elements. RefreshLobbyHeader is the entry point: it fills the plain labels
 * itself and leaves the portrait, the dice buttons and the start and market buttons to helpers.
 * Nothing is remembered between calls, so it has to run again after each change that should show.
 * Every element is reached through a weak reference and skipped when it is gone.
 */
#include "game/screens/lobby/lobby_header.h"

#include <string>

#include "engine/core/text.h"
#include "game/definitions/character_class_data.h"
#include "game/player/player_data.h"
#include "game/rift/rift_combat_manager.h"
#include "game/screens/lobby/lobby_kit.h"

namespace Velmo::UI {
namespace {

using Engine::Label;
using LobbyKit::Num;

void SetText(const Engine::Weak<Label>& label, std::string text) {
    if (Label* shown = label.Get()) shown->SetText(std::move(text));
}

// Tries the portrait, then the rift sprite, then the icon, and answers null when the hero has none
// of them. The pointer leads into the hero's own data, so it is good only as long as the hero is.
const Engine::AssetPath* HeroPicture(const CharacterClassData* hero) {
    if (hero == nullptr) return nullptr;
    if (!hero->LobbyPortrait().Empty()) return &hero->LobbyPortrait();
    if (!hero->RiftSprite().Empty()) return &hero->RiftSprite();
    if (!hero->Icon().Empty()) return &hero->Icon();
    return nullptr;
}

// Shows either the picture or the fallback text, never both. It needs both elements, since each
// branch shows one and hides the other.
void RefreshHero(const LobbyElements& e, const CharacterClassData* active) {
    Engine::Image* portrait = e.heroPortrait.Get();
    Label* fallback = e.heroFallback.Get();
    if (portrait == nullptr || fallback == nullptr) return;
    if (const Engine::AssetPath* picture = HeroPicture(active)) {
        portrait->Source(picture->Text()).Tint(Engine::Color::White());
        portrait->Opacity(1.0f).Show();
        fallback->Hide();
        return;
    }
    // The old source is cleared as well as hidden, so the previous hero's picture is not left
    // behind in the element.
    portrait->Source("");
    portrait->Hide();
    // A hero without any picture is named in the text; with no active hero a general caption
    // stands in.
    fallback
        ->Text(active ? "SPRITE NÃO CONFIGURADO\n" + Engine::ToUpperInvariant(active->ClassName())
                      : "PERSONAGEM ATIVO")
        .Show();
}

void RefreshDiceButtons(const LobbyElements& e, const Player::PlayerData& player) {
    if (Engine::Button* buy = e.buyD4.Get()) {
        buy->Text("+1D4  •  " + Num(player.D4BattlePointCost()) + " PB  [" + Num(player.BattlePoints()) +
                  " PB]")
            .Enabled(player.CanPurchaseD4());
    }
    if (Engine::Button* convert = e.convertD4.Get()) {
        // The count shown is the full stock and not capped: 7 D4 read 7/5 and the button is
        // enabled, 4 read 4/5 and it is not.
        convert->Text("5D4  →  +1D20  [" + Num(player.D4Count()) + "/5]").Enabled(player.D4Count() >= 5);
    }
    // One D20 always stays, so five go only from six.
    if (Engine::Button* sacrifice = e.sacrificeD20.Get()) {
        // The label and the test both use 6 although 5 are spent: with 5 D20 it reads 5/6 and
        // stays disabled, with 6 it is enabled and one is left.
        sacrifice->Text("5D20  →  +1 PT  [" + Num(player.D20Count()) + "/6]").Enabled(player.D20Count() >= 6);
    }
}

void RefreshActionAvailability(const LobbyElements& e, const LobbyHeaderInput& in) {
    if (Engine::Button* start = e.startRift.Get()) {
        // The player must have a character and the lobby must have resolved its definition; a
        // saved choice without a definition does not count as ready.
        const bool heroReady = in.player != nullptr && in.player->HasCharacter() && in.activeHero != nullptr;
        const bool running = in.combatManager != nullptr && in.combatManager->RunActive();
        start->Enabled(in.combatManager != nullptr && !running && heroReady);
        // The tooltip names the first obstacle in this order: no combat manager, no ready hero, a
        // run in progress. The last branch is reached just when the button is enabled.
        if (in.combatManager == nullptr) {
            start->Tooltip("Configure o RiftCombatManager no CityRPGMenu.");
        } else if (!heroReady) {
            start->Tooltip("Escolha um personagem ativo antes de entrar na Fenda.");
        } else if (running) {
            start->Tooltip("Uma Fenda já está em andamento.");
        } else {
            start->Tooltip("Iniciar uma nova incursão.");
        }
    }
    if (Engine::Button* market = e.quickMarket.Get()) {
        market->Enabled(in.player != nullptr && in.hasShopCatalog)
            .Tooltip(in.hasShopCatalog ? "Abrir o Mercado." : "Configure o ShopCatalogData no CityRPGMenu.");
    }
}

}  // namespace

// Accepts null and then shows a dash in place of the level, so a caller need not check for a
// player first.
std::string LevelHeaderText(const Player::PlayerData* player) {
    if (player == nullptr) return "Nv. —";
    // The rank table always answers a tier, so the rank's code always follows the level.
    return "Nv. " + Num(player->PlayerLevel()) + "  •  " + player->GetCurrentPlayerRank().ShortName();
}

std::string ActiveStatsText(const Player::PlayerData& player) {
    return "♥  HP máximo     " + Num(player.BaseMaxHealth()) + "\n◇  Esquiva       " +
           Num(player.DodgeAttribute()) + "\n⚔  Contra-ataque " + Num(player.CounterAttackAttribute()) +
           "\n◆  Dano fixo      " + Num(player.GuaranteedDamage());
}

std::string RunSummaryText(const Player::PlayerData& player) {
    const Save::RiftRunSummarySaveData& run = player.LastRiftRun();
    if (!run.hasData) return "Nenhuma incursão registrada ainda.";
    // The flags are tested in order, so victory wins over died and died over abandoned if more
    // than one is set; with none set the text stays neutral.
    const char* status = run.victory     ? "Última Fenda: vitória"
                         : run.died      ? "Última Fenda: derrotado"
                         : run.abandoned ? "Última Fenda: abandonada"
                                         : "Última Fenda registrada";
    return std::string(status) + "  •  Power " + Num(run.powerLevel) + "  •  " + Num(run.enemiesDefeated) +
           " abates";
}

// Without a player it returns before touching anything, so the labels and buttons keep what they
// last showed.
void RefreshLobbyHeader(const LobbyElements& e, const LobbyHeaderInput& in) {
    if (in.player == nullptr) return;
    Player::PlayerData& player = *in.player;
    const CharacterClassData* active = in.activeHero;

    SetText(e.playerName,
            Engine::IsBlank(player.PlayerName()) ? "JOGADOR" : Engine::ToUpperInvariant(player.PlayerName()));
    SetText(e.level, LevelHeaderText(&player));
    SetText(e.xp,
            Num(player.PlayerExperience()) + " / " + Num(player.GetExperienceRequiredForNextLevel()) + " XP");
    SetText(e.battlePoints, Num(player.BattlePoints()) + " PB");
    SetText(e.battlePass, "Nv. " + Num(player.GetBattlePassUnlockedLevel()));
    SetText(e.gold, Num(player.Gold()));
    SetText(e.health, Num(player.BaseMaxHealth()) + " HP");
    SetText(e.d20, Num(player.D20Count()));
    SetText(e.d4, Num(player.D4Count()));
    SetText(e.activeName, active ? Engine::ToUpperInvariant(active->ClassName()) : "SEM PERSONAGEM");
    // A missing hero and a hero with a blank title both end in the same caption; the null test has
    // to come first because the title is read through the pointer.
    SetText(e.activeTitle,
            active && !Engine::IsBlank(active->ShortTitle()) ? active->ShortTitle() : "Personagem ativo");
    SetText(e.activeStats, ActiveStatsText(player));
    SetText(e.activeDescription,
            active ? active->Description() : "Abra Personagens e escolha quem será usado na próxima Fenda.");

    RefreshHero(e, active);
    SetText(e.collectionSummary,
            LobbyKit::CollectionCount(in.ownedHeroCount, in.roster.size()) + " personagens");
    SetText(e.runSummary, RunSummaryText(player));
    RefreshDiceButtons(e, player);
    RefreshActionAvailability(e, in);
    if (Engine::Button* missions = e.missions.Get()) {
        const std::int32_t claimable = player.GetMissionClaimableCount();
        // The count is added only when something can be claimed: 3 gives "MISSÕES  •  3", while
        // zero or less gives the bare word.
        missions->Text(claimable <= 0 ? "MISSÕES" : "MISSÕES  •  " + Num(claimable));
    }
}

}  // namespace Velmo::UI
