/*
 * Opens the game's content and data folders, then builds the whole game scene on a host. Open does
 * what can fail outright and yields no world on failure; Assemble later creates the session,
 * camera, player, screens, fighters and lobby, and logs what it cannot load instead of stopping.
 * Parts owns what the scene is wired to by pointer, so the GameWorld has to outlive the scene's
 * use of it. The order in Assemble matters: objects are created before those that receive pointers
 * to them, and the flow controller, which needs the roots, comes last.
 */
#include "app/game_assembly.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/content/content_folder.h"
#include "app/content/content_loader.h"
#include "app/content/game_definition_kinds.h"
#include "app/master_volume.h"
#include "app/rift_staging_resources.h"
#include "engine/core/data_directory.h"
#include "engine/core/file_system.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/core/text.h"
#include "engine/scene/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "engine/ui/panel.h"
#include "engine/ui/style_sheet.h"
#include "game/cloud/endpoint_discovery.h"
#include "game/cloud/velmo_cloud_client.h"
#include "game/definitions/battle_pass_definition.h"
#include "game/definitions/character_class_data.h"
#include "game/definitions/combat_sounds.h"
#include "game/definitions/enemy_data.h"
#include "game/definitions/item_data.h"
#include "game/definitions/loot_table_data.h"
#include "game/definitions/mission_board_definition.h"
#include "game/definitions/player_rank_definition.h"
#include "game/definitions/rift_balance_config.h"
#include "game/definitions/rift_catalog.h"
#include "game/definitions/shop_catalog_data.h"
#include "game/definitions/slot_machine_definition.h"
#include "game/player/player_data.h"
#include "game/rift/rift_combat_manager.h"
#include "game/rift/rift_enemy_combatant.h"
#include "game/rift/rift_player_combatant.h"
#include "game/save/save_system.h"
#include "game/save/velmo_audio_preferences.h"
#include "game/screens/combat/rift_combat_ui.h"
#include "game/screens/hero_select/character_select_screen.h"
#include "game/screens/lobby/lobby_screen.h"
#include "game/screens/online/velmo_cloud_lobby_ui.h"
#include "game/screens/online/velmo_live_client.h"
#include "game/screens/online/velmo_v20_hub.h"
#include "game/screens/showcase/rift_staging_installer.h"
#include "game/screens/start/start_screen.h"
#include "game/shell/game_flow_controller.h"
#include "game/shell/velmo_offline_reminders.h"
#include "server/local_server.h"

namespace Velmo::App {

namespace {

constexpr std::string_view kLogPrefix = "[Game] ";
constexpr const char* kPreferencesFile = "preferences.json";
constexpr const char* kServerFolder = "server";
// These ids are looked up word for word in the loaded content, so renaming a definition there
// means changing it here too.
constexpr std::string_view kHealingPotionId = "pocao_de_cura";
constexpr std::string_view kDefaultLootTableId = "saque_do_limiar";
// The heroes a new account chooses its first one from, in the order they stand.
constexpr std::array<std::string_view, 4> kStarterHeroIds = {"guarda_do_portao_velho", "cacadora_de_sombras",
                                                             "alquimista_das_mares", "oraculo_sem_olhos"};
// Panels above the main one, where the start screen and the hero selection live.
constexpr int kLobbySortingOrder = 50;
// Higher than the lobby's 50, which puts the run's screen above the lobby's.
constexpr int kCombatSortingOrder = 120;
constexpr float kCameraHalfHeight = 5.0f;
// A half height of 5 shows 10 world units from top to bottom, and a 24:10 window then shows 24
// across. A width of 24 at 16:9 gives 13.5 in height, more than the 10 needed.
constexpr Engine::Vector2 kArenaSize{24.0f, 13.5f};

// Empty when the working directory is gone.
std::filesystem::path CurrentFolder() {
    // The overload with an error code reports a failure through it, where the plain one would
    // throw.
    std::error_code error;
    std::filesystem::path folder = std::filesystem::current_path(error);
    return error ? std::filesystem::path() : folder;
}

}  // namespace

// What has to live as long as the world. Members are destroyed in reverse order, so the starters
// and the roster, which hold pointers obtained from the content database, go before it, and so do
// the panels and the Rift staging resources built from it.
struct GameWorld::Parts {
    GameSettings settings;
    std::filesystem::path contentFolder;
    std::filesystem::path dataFolder;
    ContentDatabase content;
    std::unique_ptr<Engine::PreferenceStore> preferences;
    std::unique_ptr<Server::LocalServer> server;
    std::vector<const UI::CharacterClassData*> starters;
    std::vector<const UI::CharacterClassData*> roster;
    Engine::Panel lobbyPanel;
    Engine::Panel combatPanel;
    std::unique_ptr<RiftStagingResources> riftStaging;
    bool vaultAvailable = true;
};

Engine::Result<std::unique_ptr<GameWorld>> GameWorld::Open(const GameSettings& settings) {
    auto parts = std::make_unique<Parts>();
    parts->settings = settings;
    // An empty setting means that no folder was given, which is passed on as nullopt and not as an
    // empty path.
    std::optional<std::filesystem::path> givenContent;
    if (!settings.contentDirectory.empty()) givenContent = settings.contentDirectory;
    // Besides the given folder, the search receives the executable's folder and the working
    // directory, in that order.
    auto content = FindContentFolder(givenContent, {ExecutablePath().parent_path(), CurrentFolder()});
    if (!content) return Engine::Fail(content.Error());
    parts->contentFolder = *content;

    std::optional<std::filesystem::path> givenData;
    if (!settings.dataDirectory.empty()) givenData = settings.dataDirectory;
    auto data = Engine::DataDirectory(givenData);
    if (!data) return Engine::Fail(data.Error());
    parts->dataFolder = *data;

    ContentLoad load = LoadContent(parts->contentFolder, GameDefinitionKinds());
    // The game plays with what could be read; `orvandel --check-content` lists each problem.
    if (!load.Ok()) {
        Engine::Log::Error(std::string(kLogPrefix) + std::to_string(load.issues.size()) +
                           " problems in the content; run orvandel --check-content to list them");
    }
    // The database moves to its final place before any pointer into it is taken below.
    parts->content = std::move(load.database);
    // A hero missing from the content is left out, so there may be fewer starters than ids; the
    // rest keep their order.
    for (std::string_view id : kStarterHeroIds) {
        if (const auto* hero = parts->content.Find<UI::CharacterClassData>(id))
            parts->starters.push_back(hero);
    }
    parts->roster = parts->content.All<UI::CharacterClassData>();
    parts->preferences = std::make_unique<Engine::PreferenceStore>(Engine::FileSystem::Real(),
                                                                   parts->dataFolder / kPreferencesFile);
    return std::unique_ptr<GameWorld>(new GameWorld(std::move(parts)));
}

GameWorld::GameWorld(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

GameWorld::~GameWorld() {
    // These hooks are static and would outlive the world, so they are cleared while the objects
    // they were given still exist. The parts themselves are destroyed only after this body ends,
    // and the server, if one was started, is stopped before that.
    Core::VelmoOfflineReminders::Install(nullptr, nullptr);
    Save::VelmoAudioPreferences::SetListener({});
    RiftAAA::RiftBuiltInResources::Install(nullptr);
    Save::VelmoAudioPreferences::SetStore(nullptr);
    if (parts_->server) parts_->server->Stop();
}

// The flag is read only while the start screen is being assembled, so it has to be set before the
// assembly runs.
void GameWorld::SetVaultAvailable(bool available) { parts_->vaultAvailable = available; }

const std::filesystem::path& GameWorld::ContentFolder() const { return parts_->contentFolder; }
const std::filesystem::path& GameWorld::DataFolder() const { return parts_->dataFolder; }

AppHost::SceneAssembly GameWorld::Assembly() {
    // The function captures this, so the world must still exist, at the same address, when the
    // host calls it.
    return [this](AppHost& host) { Assemble(host); };
}

void GameWorld::Assemble(AppHost& host) {
    Parts& p = *parts_;
    Engine::Scene& scene = host.GameScene();
    Engine::Panel& main = host.MainPanel();
    host.SetAssetRoot(p.contentFolder.string());
    // The audio preferences get their store before the master volume is installed. The destructor
    // takes the store away again.
    Save::VelmoAudioPreferences::SetStore(p.preferences.get());
    InstallMasterVolume(host);
    Core::VelmoOfflineReminders::Install(&host.Notifications(), p.preferences.get());
    // The save is loaded anew at each call and handed on as JSON. Without a save the answer is
    // nullopt, so callers can tell that from an empty document.
    host.SetSaveReader([]() -> std::optional<std::string> {
        std::optional<Save::PlayerSaveData> save = Save::SaveSystem::Load();
        if (!save) return std::nullopt;
        return Engine::ToJson(*save);
    });

    // The Rift staging starts by itself once this first scene has loaded; its assets come from content.
    if (!p.riftStaging) p.riftStaging = std::make_unique<RiftStagingResources>(p.contentFolder, p.content);
    // The resources are made on the first assembly and kept, so a later one installs the same
    // object again.
    RiftAAA::RiftBuiltInResources::Install(p.riftStaging.get());
    RiftPresentation::RiftPresentationAutoInstaller::Register(scene);

    // The session first: everything after it may look for it while waking.
    // The manifest address: the command line's, else the settings file's; a stored preference, which the
    // client reads itself, goes before both. With none of them the game runs its own server.
    std::optional<Cloud::VelmoCloudSettings> cloud;
    // The settings are copied because the address may be replaced below, and the content itself is
    // const here.
    if (const auto* file = p.content.Single<Cloud::VelmoCloudSettings>()) cloud = *file;
    std::string manifest = p.settings.manifestUrl;
    if (manifest.empty() && cloud) manifest = Engine::Trim(cloud->endpointManifestUrl);
    // A server starts only when neither the command line, the settings file nor a stored
    // preference names an address, and none is running from an earlier assembly.
    if (manifest.empty() && !p.preferences->HasKey(Cloud::kManifestPref) && !p.server) {
        auto started = Server::LocalServer::Start(
            {.dataDirectory = p.dataFolder / kServerFolder, .contentDirectory = p.contentFolder});
        if (started) {
            p.server = std::move(*started);
        } else {
            // A failed start is not fatal: the manifest stays empty and the assembly goes on
            // without a local server.
            Engine::Log::Error(std::string(kLogPrefix) +
                               "The local server did not start: " + started.Error());
        }
    }
    // This also picks up a server kept from an earlier assembly. With only a stored preference and
    // no server, the manifest stays empty and the settings pass through unchanged.
    if (p.server && manifest.empty()) manifest = p.server->ManifestUrl();
    if (!manifest.empty()) {
        // The content may hold no cloud settings at all; default ones are then made to carry the
        // address.
        if (!cloud) cloud.emplace();
        cloud->endpointManifestUrl = manifest;
    }
    // The add-ons are registered only if a client comes back; the rest of the scene is built
    // either way.
    if (Cloud::VelmoCloudClient* client = Cloud::CreateCloudSessionObject(
            scene, {host.Http(), Engine::FileSystem::Real(), *p.preferences, p.dataFolder}, cloud)) {
        client->AddLobbyAddOn(&Cloud::VelmoCloudLobbyUI::AttachTo);
        client->AddLobbyAddOn(&Cloud::VelmoV20Hub::AttachTo);
        // An add-on is called with nothing but the lobby's root, so the services this one needs
        // are bound into the lambda now.
        client->AddLobbyAddOn(
            [live = Cloud::VelmoLiveClient::Services{host.Http(), *p.preferences}](
                Engine::GameObject& lobbyRoot) { Cloud::VelmoLiveClient::AttachTo(lobbyRoot, live); });
    }

    // The world's camera: the hero selection's figures and the arena stand in front of it.
    Engine::GameObject& cameraObject = scene.CreateObject("main-camera");
    // The camera stands at z = -10, with the arena's backdrop at z = 1, so the backdrop lies
    // beyond the origin as seen from here.
    cameraObject.AddComponent<Engine::Transform>(Engine::Vector3{0.0f, 0.0f, -10.0f});
    if (auto* camera = cameraObject.AddComponent<Engine::Camera>()) {
        camera->orthographicSize = kCameraHalfHeight;
        camera->background = Engine::ParseHexColor("#0b1020").value_or(Engine::Color::Black());
    }

    Engine::GameObject& playerObject = scene.CreateObject("player-data");
    // The player is created before the screens, the combat manager and the flow controller, since
    // each of them is handed this pointer.
    Player::PlayerData* player = playerObject.AddComponent<Player::PlayerData>(
        Player::PlayerData::Settings{.playerRankDefinition = p.content.Single<RPG::PlayerRankDefinition>()});

    // The start screen and the hero selection share the main panel; the lobby and the run have their own.
    Engine::GameObject& startRoot = scene.CreateObject("start-screen");
    // The vault is passed as null when it was marked unavailable. If the screen cannot be built,
    // the error is logged and its root stays in the scene, because the flow controller still
    // refers to it.
    if (auto start = Core::AddStartScreen(
            startRoot, main, p.contentFolder,
            {.vault = p.vaultAvailable ? &host.Vault() : nullptr, .preferences = *p.preferences});
        !start) {
        Engine::Log::Error(std::string(kLogPrefix) + start.Error());
    }

    Engine::GameObject& heroRoot = scene.CreateObject("hero-select");
    if (auto heroes =
            UI::AddCharacterSelectScreen(heroRoot, main, p.contentFolder, p.starters, {.playerData = player});
        !heroes) {
        Engine::Log::Error(std::string(kLogPrefix) + heroes.Error());
    }

    Engine::GameObject& riftRoot = scene.CreateObject("rift");
    auto* playerFighter =
        scene.CreateObject("rift-player", &riftRoot).AddComponent<Combat::RiftPlayerCombatant>();
    // Each fighter's picture sits on a child object of its own, apart from the combatant
    // component. Being below the rift root, fighters and pictures are switched on and off together
    // with it.
    scene.CreateObject("rift-player-sprite", &playerFighter->Object()).AddComponent<Engine::SpriteRenderer>();
    auto* enemyFighter =
        scene.CreateObject("rift-enemy", &riftRoot).AddComponent<Combat::RiftEnemyCombatant>();
    scene.CreateObject("rift-enemy-sprite", &enemyFighter->Object()).AddComponent<Engine::SpriteRenderer>();
    Engine::GameObject& arena = scene.CreateObject("rift-arena", &riftRoot);
    arena.AddComponent<Engine::Transform>(Engine::Vector3{0.0f, 0.0f, 1.0f});
    auto* backdrop = arena.AddComponent<Engine::SpriteRenderer>();
    // The very low order draws the backdrop behind the fighters' sprites, whose order is left at
    // its default.
    backdrop->sortingOrder = -1000;
    // The arenas are drawn at 16:9; this size covers the camera's view of any window up to 24:10.
    backdrop->size = kArenaSize;
    auto* manager = riftRoot.AddComponent<Combat::RiftCombatManager>();
    manager->SetPlayerCombatant(playerFighter);
    manager->SetEnemyCombatant(enemyFighter);
    manager->SetPlayerData(player);
    manager->SetArenaBackground(backdrop);
    manager->SetItemDatabase(&p.content.Items());
    // Find and Single return null when the content has no such definition, and the setters here
    // receive that null as it is. Since the game also starts with incomplete content, this can
    // happen in an ordinary run.
    manager->SetHealingPotion(p.content.Find<RPG::ItemData>(kHealingPotionId));
    manager->SetBalanceConfig(p.content.Single<RPG::RiftBalanceConfig>());
    manager->SetEnemyDefinitions(p.content.All<RPG::EnemyData>());
    manager->SetDefaultLootTable(p.content.Find<RPG::LootTableData>(kDefaultLootTableId));

    // Panels added after the host's own take the window's size now; resizes reach every panel of the stack.
    const auto width = static_cast<float>(host.WindowSize().width);
    const auto height = static_cast<float>(host.WindowSize().height);
    p.combatPanel.SetSortingOrder(kCombatSortingOrder);
    p.combatPanel.SetWindowSize(width, height);
    host.Panels().Add(p.combatPanel);
    // The combat screen builds on the root of its own panel, which lives in the parts and not in
    // the scene, while its object hangs below the rift root.
    auto* combat =
        scene.CreateObject("rift-combat-ui", &riftRoot).AddComponent<UI::RiftCombatUI>(&p.combatPanel.Root());
    combat->SetCombatManager(manager);
    if (const auto* sounds = p.content.Single<RPG::CombatSounds>()) combat->Sounds().SetClips(*sounds);
    if (auto sheet = Engine::LoadStyleSheet(p.contentFolder / UI::RiftCombatUI::kStyleSheetPath)) {
        // The sheet is moved into a shared, constant object that the screen is given. If loading
        // fails, the error is logged and the screen is still connected to the manager.
        combat->SetStyleSheet(std::make_shared<const Engine::StyleSheet>(std::move(*sheet)));
    } else {
        Engine::Log::Error(std::string(kLogPrefix) + sheet.Error());
    }
    // Manager and screen refer to each other, so this second link can only be made once both
    // exist.
    manager->SetCombatScreen(combat);

    p.lobbyPanel.SetSortingOrder(kLobbySortingOrder);
    p.lobbyPanel.SetWindowSize(width, height);
    host.Panels().Add(p.lobbyPanel);
    Engine::GameObject& lobbyRoot = scene.CreateObject("lobby");
    // The lobby works on the same player, combat manager and definitions as the rest of the scene.
    // Its sorting order repeats the panel's through the same constant, so that the two cannot
    // drift apart.
    UI::CityRPGMenu::Settings lobby{
        .playerData = player,
        .riftCombatManager = manager,
        .shopCatalog = p.content.Single<RPG::ShopCatalogData>(),
        .itemDatabase = &p.content.Items(),
        .battlePassDefinition = p.content.Single<RPG::BattlePassDefinition>(),
        .missionBoardDefinition = p.content.Single<RPG::MissionBoardDefinition>(),
        .slotMachineDefinition = p.content.Single<RPG::SlotMachineDefinition>(),
        .riftCatalog = p.content.Single<Rifts::RiftCatalog>(),
        .characterRoster = p.roster,
        .sortingOrder = kLobbySortingOrder,
    };
    // The lobby shows its document while it is enabled; until the flow opens it, it stays out of sight.
    if (auto menu = UI::AddLobbyScreen(lobbyRoot, p.lobbyPanel, p.contentFolder, std::move(lobby)); !menu) {
        Engine::Log::Error(std::string(kLogPrefix) + menu.Error());
    } else if (Engine::Element* document = (*menu)->Document()) {
        // A lobby that was built but has no document needs no hiding, hence the separate check
        // after the error case.
        document->Hide();
    }
    // The player gets the same mission board and battle pass definitions as the lobby, so progress
    // and display rest on one set of data.
    player->SetMissionBoardDefinition(p.content.Single<RPG::MissionBoardDefinition>());
    player->SetActiveBattlePassDefinition(p.content.Single<RPG::BattlePassDefinition>());

    // Only the start screen's root stays active. The others are built in full first and then
    // switched off, ready for the flow controller to open.
    for (Engine::GameObject* root : {&heroRoot, &lobbyRoot, &riftRoot}) root->SetActive(false);
    // Created last, because its settings take the addresses of all four screen roots, which must
    // exist by now.
    scene.CreateObject("game-flow")
        .AddComponent<Core::GameFlowController>(Core::GameFlowSettings{
            .playerData = player,
            .startScreenRoot = &startRoot,
            .characterSelectRoot = &heroRoot,
            .lobbyRoot = &lobbyRoot,
            .riftRoot = &riftRoot,
            .attachCloudPanel = &Cloud::VelmoCloudLobbyUI::AttachTo,
        });
}

}  // namespace Velmo::App
