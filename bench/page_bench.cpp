// Opening a lobby page for a rich late-game account on the shipped content, in a 1600 x 900 panel: the page
// built from scratch and laid out, its texts measured by Pango as the window's are, as opening it and
// every action on it do.
//
// Figure: page_open_ms, the median of the heaviest page. Each page's own median goes to standard error.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/content/content_database.h"
#include "app/content/content_folder.h"
#include "app/content/content_loader.h"
#include "app/content/game_definition_kinds.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/text_layout_cache.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphics_text_measurer.h"
#include "engine/ui/panel.h"
#include "game/definitions/battle_pass_definition.h"
#include "game/definitions/character_class_data.h"
#include "game/definitions/item_data.h"
#include "game/definitions/mission_board_definition.h"
#include "game/definitions/rift_catalog.h"
#include "game/definitions/shop_catalog_data.h"
#include "game/definitions/slot_machine_definition.h"
#include "game/player/player_data.h"
#include "game/save/player_save_data.h"
#include "game/screens/lobby/city_rpg_menu.h"
#include "game/screens/lobby/lobby_screen.h"

namespace {

using namespace Velmo;

// Ten digits, yet still under the signed 32-bit maximum of 2,147,483,647, so a balance has room
// for about 147 million more before it would overflow.
constexpr std::int32_t kRich = 2'000'000'000;

// Ten-digit balances, every item in the backpack, every hero owned, a season half claimed, a full slot
// history and some transcendence bought.
Save::PlayerSaveData RichSave(const App::ContentDatabase& content) {
    Save::PlayerSaveData save;
    save.accountId = "bench-account";
    save.accountCreated = true;
    save.playerName = "Bench";
    save.metaProgressionV16Migrated = true;
    save.playerLevel = 99;
    save.gold = kRich;
    save.battlePoints = kRich;
    save.slotTickets = kRich;
    save.soulEssence = kRich;
    save.skillFragments = kRich;
    save.d4Count = kRich;
    save.d20Count = kRich;
    save.transcendencePoints = kRich;
    save.missionLevel = 60;
    // One entry for each item, worth three full stacks: a maxStack of 20 gives 60, and a maxStack
    // of zero or less is taken as 1 and gives 3, so no entry is empty.
    for (const RPG::ItemData* item : content.All<RPG::ItemData>())
        save.inventory.emplace_back(item->ItemId(), std::max(item->maxStack, 1) * 3);
    for (const UI::CharacterClassData* hero : content.All<UI::CharacterClassData>())
        save.ownedCharacterIds.push_back(hero->classId);
    // The first hero of the content becomes both the class and the active character. Without
    // heroes, front() would have nothing to read, so these fields keep their defaults.
    if (!save.ownedCharacterIds.empty()) {
        save.classId = save.activeCharacterId = save.ownedCharacterIds.front();
        save.characterCreated = true;
    }
    if (const auto* pass = content.Single<RPG::BattlePassDefinition>()) {
        Save::BattlePassSeasonSaveData& season = save.battlePassSeasons.emplace_back();
        season.seasonId = pass->SeasonId();
        // More than a signed 32-bit integer can hold, so the total needs a wider type wherever it
        // is passed on.
        season.totalXp = 4'000'000'000;
        for (std::int32_t level = 1; level <= 25; ++level) season.basicClaimedLevels.push_back(level);
    }
    for (int line = 0; line < 12; ++line)
        save.slotHistory.push_back("Giro " + std::to_string(line + 1) + ": 1.500 Ouro");
    return save;
}

// Counts in floating point, so fractions of a millisecond survive: 2,500 microseconds come out as
// 2.5.
double Milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Sets up the content, the account and the lobby once, outside the timed loop, then opens each
// page 40 times and reports the largest of the pages' medians. A failed step ends the run with its
// error and no figure.
void BM_PageOpen(benchmark::State& state) {
    auto folder = App::FindContentFolder(std::nullopt, {App::ExecutablePath().parent_path(), "."});
    if (!folder) {
        state.SkipWithError(folder.Error().c_str());
        return;
    }
    // Declared before the scene and the panel, and so destroyed after them: the lobby's settings
    // hold pointers into this database.
    App::ContentLoad load = App::LoadContent(*folder, App::GameDefinitionKinds());
    App::ContentDatabase& content = load.database;

    auto canvas = Engine::Canvas::Offscreen(1600, 900);
    if (!canvas) {
        state.SkipWithError(canvas.Error().c_str());
        return;
    }
    // The cache lives through all the samples, so a page's first opening may cost more than its
    // later ones. The median of 40 is hardly moved by that one.
    Engine::TextLayoutCache texts(**canvas);
    Engine::GraphicsTextMeasurer measurer(texts);

    Engine::Scene scene;
    Engine::Panel panel;
    panel.SetWindowSize(1600.0f, 900.0f);
    // The panel is given only the measurer's address. The measurer is declared first, so it
    // outlives the panel.
    panel.SetTextMeasurer(&measurer);
    Player::PlayerData::Settings playerSettings;
    // Turned off because the account comes from LoadFromSave below.
    playerSettings.autoLoadSingleSaveOnAwake = false;
    Player::PlayerData* player =
        scene.CreateObject("player").AddComponent<Player::PlayerData>(playerSettings);
    player->LoadFromSave(RichSave(content));

    Engine::GameObject& lobbyRoot = scene.CreateObject("lobby");
    UI::CityRPGMenu::Settings settings{
        .playerData = player,
        .shopCatalog = content.Single<RPG::ShopCatalogData>(),
        .itemDatabase = &content.Items(),
        .battlePassDefinition = content.Single<RPG::BattlePassDefinition>(),
        .missionBoardDefinition = content.Single<RPG::MissionBoardDefinition>(),
        .slotMachineDefinition = content.Single<RPG::SlotMachineDefinition>(),
        .riftCatalog = content.Single<Rifts::RiftCatalog>(),
        .characterRoster = content.All<UI::CharacterClassData>(),
    };
    auto added = UI::AddLobbyScreen(lobbyRoot, panel, *folder, std::move(settings));
    if (!added) {
        state.SkipWithError(added.Error().c_str());
        return;
    }
    UI::CityRPGMenu& lobby = **added;
    // Five frames pass before any timing, so that work the lobby and the panel do in their first
    // frames does not fall on the first page measured.
    for (int frame = 0; frame < 5; ++frame) {
        scene.Tick(1.0 / 60.0);
        panel.Update(1.0 / 60.0);
    }

    using UI::LobbyPage;
    // The names are only labels for the lines on standard error; the order is the order of
    // measuring.
    const std::pair<LobbyPage, const char*> pages[] = {
        {LobbyPage::Characters, "characters"},
        {LobbyPage::Inventory, "inventory"},
        {LobbyPage::Market, "market"},
        {LobbyPage::BattlePass, "battle pass"},
        {LobbyPage::Missions, "missions"},
        {LobbyPage::StoryMissions, "story missions"},
        {LobbyPage::MissionBoard, "mission board"},
        {LobbyPage::Slots, "slots"},
        {LobbyPage::Gacha, "summon"},
        {LobbyPage::Profile, "profile"},
        {LobbyPage::Transcendence, "transcendence"},
        {LobbyPage::RiftSelection, "rift selection"},
    };
    constexpr int kSamples = 40;
    double heaviest = 0.0;
    for (auto _ : state) {
        for (const auto& [page, name] : pages) {
            std::vector<double> samples;
            for (int sample = 0; sample < kSamples; ++sample) {
                // The clock covers the opening and the layout that follows, not a scene tick or
                // any drawing. Without UpdateLayout inside, the cost of laying out the new page
                // would be missed.
                const auto start = std::chrono::steady_clock::now();
                lobby.OpenPage(page);
                panel.UpdateLayout();
                samples.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
            }
            // Puts the value of rank 20, counted from zero, in its sorted place: the upper of the
            // two middle values of 40. The other samples are left in no useful order.
            std::nth_element(samples.begin(), samples.begin() + kSamples / 2, samples.end());
            const double median = samples[kSamples / 2];
            std::fprintf(stderr, "page %-15s %.3f ms\n", name, median);
            // Compares medians, not single samples: medians of 3.1, 7.4 and 5.0 ms report 7.4, and
            // one slow opening does not set the figure.
            heaviest = std::max(heaviest, median);
        }
    }
    lobby.ClosePage();
    state.counters["figure:page_open_ms"] = heaviest;
}
// A single iteration is enough, as its body takes 480 timings of its own: 12 pages by 40 samples.
BENCHMARK(BM_PageOpen)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
