// A new account's first runs with the shipped content: a starter hero, automatic battle and the real
// combat manager in the level-1 rift. The first run must win some fights and pay gold and battle points,
// and within a handful of runs the lobby's cheapest purchases must come within reach.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "app/content/content_loader.h"
#include "app/content/game_definition_kinds.h"
#include "engine/core/random.h"
#include "game/definitions/character_class_data.h"
#include "game/definitions/rift_balance_config.h"
#include "game/definitions/rift_catalog.h"
#include "game/definitions/shop_catalog_data.h"
#include "game/definitions/slot_machine_definition.h"
#include "game/player/player_data.h"
#include "game/rift/rift_combat_manager.h"
#include "game/rift/rift_screen_flow.h"
#include "player_fixture.h"

namespace Velmo::App {
namespace {

std::filesystem::path ShippedContent() {
    const char* source = std::getenv("ORVANDEL_SOURCE_DIR");
    return std::filesystem::path(source != nullptr ? source : ".") / "content";
}

// A handful of runs: what a new player plays before judging whether the game pays.
constexpr int kHandfulOfRuns = 5;

// What one run left behind, read from the player's record of it.
struct RunOutcome {
    std::int32_t enemies = 0;
    std::int32_t gold = 0;
    std::int32_t battlePoints = 0;
    std::int32_t powerLevel = 0;
};

// Stands in for the screen flow, so that a finished run hands back to a lobby that is not there.
class LobbyFlow : public Engine::Component, public Combat::RiftScreenFlow {
public:
    void ShowRift() override {}
    void OnRiftReturnedToLobby() override { ++returns; }
    int returns = 0;
};

class FirstRunsTest : public Player::Testing::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        load = LoadContent(ShippedContent(), GameDefinitionKinds());
        ASSERT_TRUE(load.Ok());
        SignIn("4f1c9a7e-player", "Iara");
        catalog = load.database.Single<Rifts::RiftCatalog>();
        balance = load.database.Single<RPG::RiftBalanceConfig>();
        ASSERT_NE(catalog, nullptr);
        ASSERT_NE(balance, nullptr);
        ASSERT_FALSE(catalog->Rifts().empty());
        firstRift = catalog->Rifts().front().Get();
        ASSERT_NE(firstRift, nullptr);
        ASSERT_EQ(firstRift->RequiredPlayerLevel(), 1);
    }

    // A fresh account that picked the starter and switched the automatic battle on.
    Player::PlayerData& NewAccount(const UI::CharacterClassData& starter) {
        Save::PlayerSaveData save = *Save::SaveSystem::MakeFreshCloudSave(session.username, session.playerId);
        save.autoBattleEnabled = true;
        save.autoDodgeEnabled = true;
        Player::PlayerData& player = Load(save);
        EXPECT_TRUE(player.UnlockCharacter(&starter, true, false));
        player.SetServerSpeedCeiling(1024);
        player.SetRiftSpeedMultiplier(1024, false);

        if (root != nullptr) scene.Destroy(*root);
        root = &scene.CreateObject("rift");
        auto* fighter = scene.CreateObject("player", root).AddComponent<Combat::RiftPlayerCombatant>();
        auto* enemy = scene.CreateObject("enemy", root).AddComponent<Combat::RiftEnemyCombatant>();
        flow = scene.CreateObject("flow", root).AddComponent<LobbyFlow>();
        manager = root->AddComponent<Combat::RiftCombatManager>(Combat::RiftCombatManager::Settings{});
        manager->SetPlayerCombatant(fighter);
        manager->SetEnemyCombatant(enemy);
        manager->SetItemDatabase(&load.database.Items());
        manager->SetHealingPotion(load.database.Items().GetById("pocao_de_cura"));
        manager->SetBalanceConfig(balance);
        return player;
    }

    // One automatic run in the first rift, played until the hero falls.
    RunOutcome PlayRun(Player::PlayerData& player) {
        EXPECT_TRUE(manager->ConfigureNextRiftV26(firstRift, 1));
        manager->EnterRift();
        bool ended = false;
        for (double t = 0.0; t < 3600.0 && !ended; t += 0.05) {
            scene.Tick(0.05);
            ended = !manager->RunActive();
        }
        EXPECT_TRUE(ended) << "a first-rift run at power " << manager->PowerLevel() << " never ended";
        if (!ended) manager->AbandonRun();
        for (int frame = 0; frame < 40; ++frame) scene.Tick(0.05);
        const Save::RiftRunSummarySaveData& last = player.LastRiftRun();
        return {last.enemiesDefeated, last.goldEarned, last.battlePointsEarned, last.powerLevel};
    }

    ContentLoad load;
    const Rifts::RiftCatalog* catalog = nullptr;
    const RPG::RiftBalanceConfig* balance = nullptr;
    const Rifts::RiftDefinition* firstRift = nullptr;
    Engine::GameObject* root = nullptr;
    Combat::RiftCombatManager* manager = nullptr;
    LobbyFlow* flow = nullptr;
};

// The price of the cheapest thing the market sells at the level; the largest int when it sells nothing.
std::int32_t CheapestMarketPrice(const RPG::ShopCatalogData& shop, std::int32_t playerLevel) {
    std::int32_t cheapest = std::numeric_limits<std::int32_t>::max();
    for (const RPG::ShopCatalogEntry& entry : shop.entries) {
        if (entry.item.Get() == nullptr || entry.minPlayerLevel > playerLevel) continue;
        cheapest = std::min(cheapest, entry.GetPrice());
    }
    return cheapest;
}

TEST_F(FirstRunsTest, AStarterWinsFightsAtOnceAndCanBuyTheLobbysCheapestThingsWithinAHandfulOfRuns) {
    const auto* shop = load.database.Single<RPG::ShopCatalogData>();
    const auto* slot = load.database.Single<RPG::SlotMachineDefinition>();
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(slot, nullptr);

    // The starters of the two lowest rarities, the weakest first heroes a new account can pick.
    for (const char* starterId : {"guarda_do_portao_velho", "cacadora_de_sombras"}) {
        const auto* starter = load.database.Find<UI::CharacterClassData>(starterId);
        ASSERT_NE(starter, nullptr) << starterId;
        for (std::uint64_t seed = 1; seed <= 5; ++seed) {
            SCOPED_TRACE(std::string(starterId) + ", seed " + std::to_string(seed));
            Engine::SeedGlobalRandom(seed);
            Player::PlayerData& player = NewAccount(*starter);

            const RunOutcome first = PlayRun(player);
            EXPECT_GE(first.enemies, 3) << "the first run wins a few fights";
            EXPECT_GT(first.gold, 0);
            EXPECT_GT(first.battlePoints, 0);

            int runs = 1;
            int d4At = 0, ticketAt = 0, marketAt = 0;
            const auto note = [&] {
                if (d4At == 0 && player.CanPurchaseD4()) d4At = runs;
                if (ticketAt == 0 && player.Gold() >= slot->TicketGoldPrice()) ticketAt = runs;
                if (marketAt == 0 && player.Gold() >= CheapestMarketPrice(*shop, player.PlayerLevel())) {
                    marketAt = runs;
                }
            };
            note();
            while (runs < kHandfulOfRuns && (d4At == 0 || ticketAt == 0 || marketAt == 0)) {
                PlayRun(player);
                ++runs;
                note();
            }
            std::cout << "[ first runs ] " << starterId << " seed " << seed << ": first run " << first.enemies
                      << " kills to power " << first.powerLevel << ", " << first.gold << " gold, "
                      << first.battlePoints << " PB; market at run " << marketAt << ", ticket at run "
                      << ticketAt << ", D4 at run " << d4At << "; after " << runs << " runs level "
                      << player.PlayerLevel() << ", " << player.Gold() << " gold, " << player.BattlePoints()
                      << " PB\n";
            EXPECT_EQ(flow->returns, runs) << "every run hands back to the lobby";
            EXPECT_NE(marketAt, 0) << "a market item within " << kHandfulOfRuns << " runs";
            EXPECT_NE(ticketAt, 0) << "a slot ticket within " << kHandfulOfRuns << " runs";
            EXPECT_NE(d4At, 0) << "a D4 within " << kHandfulOfRuns << " runs";

            // What the lobby would let the player do with it.
            std::string message;
            EXPECT_TRUE(player.TryPurchaseD4());
            EXPECT_TRUE(player.TryBuySlotTickets(1, slot, message)) << message;
        }
    }
}

}  // namespace
}  // namespace Velmo::App
