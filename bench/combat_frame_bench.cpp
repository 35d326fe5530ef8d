// The combat screen's frame at full tilt: an automatic battle at speed 1024 with the "INSANO" effect
// preset, so that every turn of the run fires its dice, popups, shakes, bursts, banners and fireworks.
// The figure is the 99th percentile of one frame's work before pixels are drawn (the scene's update,
// every routine, and the panel's styles and layout with the shipped style sheet, its texts measured by
// Pango as the window's are), over a minute of the game's time; a run that ends is followed by the next.

#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/content/content_folder.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/text_layout_cache.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphics_text_measurer.h"
#include "engine/ui/panel.h"
#include "engine/ui/style_sheet.h"
#include "game/definitions/item_data.h"
#include "game/definitions/item_database.h"
#include "game/player/player_data.h"
#include "game/rift/rift_combat_manager.h"
#include "game/save/player_save_data.h"
#include "game/screens/combat/rift_combat_ui.h"

namespace {

using namespace Velmo;

// The fixtures outside the loop (item, database, canvas, text measurer, style sheet) serve every
// pass, while each pass builds its own scene and panel, plays the game frame by frame and times
// each frame separately. The benchmark library's own timing covers the set-up too, so the reported
// figure comes from the samples taken inside.
void BM_CombatFrame(benchmark::State& state) {
    Velmo::RPG::ItemData potion;
    potion.itemId = "health_potion";
    const Velmo::RPG::ItemDatabase items(std::vector<const Velmo::RPG::ItemData*>{&potion});
    constexpr double kFrame = 1.0 / 60.0;
    // 3,600 frames of 1/60 s, one minute of game time however long the machine takes over it.
    constexpr int kFrames = 60 * 60;

    auto canvas = Engine::Canvas::Offscreen(1600, 900);
    if (!canvas) {
        state.SkipWithError(canvas.Error().c_str());
        return;
    }
    // The cache draws on the canvas and the measurer on the cache. All three are declared before
    // the loop, so they outlive each panel that is handed the measurer's address.
    Engine::TextLayoutCache texts(**canvas);
    Engine::GraphicsTextMeasurer measurer(texts);
    std::shared_ptr<const Engine::StyleSheet> sheet;
    if (auto folder = App::FindContentFolder(std::nullopt, {App::ExecutablePath().parent_path(), "."})) {
        if (auto loaded = Engine::LoadStyleSheet(*folder / UI::RiftCombatUI::kStyleSheetPath))
            sheet = std::make_shared<const Engine::StyleSheet>(std::move(*loaded));
    }
    // A missing content folder and a sheet that fails to load both leave the pointer null and end
    // here, since an unstyled panel would give a figure for a different layout.
    if (!sheet) {
        state.SkipWithError("the combat screen's style sheet was not found");
        return;
    }

    double p99 = 0.0;
    double turns = 0.0;
    double runs = 0.0;
    double speed = 0.0;
    for (auto _ : state) {
        Engine::Scene scene;
        Engine::Panel panel;
        panel.SetWindowSize(1600.0f, 900.0f);
        panel.SetTextMeasurer(&measurer);
        auto* player = scene.CreateObject("player").AddComponent<Player::PlayerData>(
            Player::PlayerData::Settings{.autoLoadSingleSaveOnAwake = false});
        Save::PlayerSaveData save;
        save.accountId = "bench-account";
        save.accountCreated = true;
        save.playerName = "Bench";
        save.autoBattleEnabled = true;
        save.v20AutoContinueFloors = true;
        save.riftSpeedMultiplier = 1024;
        save.guaranteedDamage = 40;
        // The id matches the potion defined above, the only item in the database.
        save.inventory.emplace_back("health_potion", 50);
        player->LoadFromSave(save);
        player->SetServerSpeedCeiling(1024);
        player->SetV20VfxPreset(static_cast<std::int32_t>(Player::RiftVfxPreset::Insane), false);

        auto& cameraObject = scene.CreateObject("camera");
        cameraObject.AddComponent<Engine::Transform>(Engine::Vector3{0.0f, 0.0f, -10.0f});
        auto* camera = cameraObject.AddComponent<Engine::Camera>();
        Engine::GameObject& root = scene.CreateObject("rift");
        auto* fighter = scene.CreateObject("fighter", &root).AddComponent<Combat::RiftPlayerCombatant>();
        auto* enemy = scene.CreateObject("enemy", &root).AddComponent<Combat::RiftEnemyCombatant>();
        fighter->SetSpriteRenderer(
            scene.CreateObject("fighter-sprite", &fighter->Object()).AddComponent<Engine::SpriteRenderer>());
        enemy->SetSpriteRenderer(
            scene.CreateObject("enemy-sprite", &enemy->Object()).AddComponent<Engine::SpriteRenderer>());
        // The manager and the screen refer to each other, so the manager is made first, given to
        // the screen, and then told about the screen.
        auto* manager = root.AddComponent<Combat::RiftCombatManager>();
        manager->SetPlayerCombatant(fighter);
        manager->SetEnemyCombatant(enemy);
        manager->SetPlayerData(player);
        manager->SetItemDatabase(&items);
        manager->SetHealingPotion(&potion);
        auto* screen = scene.CreateObject("combat-ui", &root).AddComponent<UI::RiftCombatUI>(&panel.Root());
        screen->SetCombatManager(manager);
        screen->SetWorldCamera(camera);
        screen->SetStyleSheet(sheet);
        manager->SetCombatScreen(screen);
        // Three untimed frames before the run, so that whatever the new components and the panel
        // do on their first updates stays out of the samples.
        for (int i = 0; i < 3; ++i) {
            scene.Tick(kFrame);
            panel.Update(kFrame);
        }
        manager->EnterRift();

        std::vector<double> frameMs;
        frameMs.reserve(kFrames);
        runs = 1;
        for (int frame = 0; frame < kFrames; ++frame) {
            // Re-entry happens before the clock is read, so starting a new run is not charged to a
            // frame. The count starts at 1 for the run entered above.
            if (!manager->RunActive() && manager->Phase() == Combat::RiftCombatPhase::Inactive) {
                manager->EnterRift();
                ++runs;
            }
            const auto started = std::chrono::steady_clock::now();
            scene.Tick(kFrame);
            // The panel follows the scene, so element changes made during this tick are styled and
            // laid out within the same sample.
            panel.Update(kFrame);
            frameMs.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
                    .count());
        }
        std::sort(frameMs.begin(), frameMs.end());
        // With 3,600 sorted samples the index is 0.99 × 3,599 = 3,563.01, cut to 3,563, which
        // leaves 36 slower frames above it.
        p99 = frameMs[static_cast<std::size_t>(0.99 * static_cast<double>(frameMs.size() - 1))];
        turns = manager->RunEnemiesDefeated();
        // Read back from the manager, so the report shows the speed really in force and not just
        // the one asked for.
        speed = manager->CombatSpeedMultiplier();
        // The panel is declared after the scene and so is destroyed before it. The screen must let
        // go of the panel's root first, and the rift's objects are destroyed while the panel still
        // exists.
        screen->SetDocumentRoot(nullptr);
        scene.Destroy(root);
        scene.Tick(0.0);
    }
    state.counters["kills_in_last_run"] = turns;
    state.counters["runs"] = runs;
    state.counters["speed"] = speed;
    // Only this counter carries the prefix that the reporter collects; the three above appear just
    // in the console report.
    state.counters["figure:combat_frame_ms"] = p99;
}
BENCHMARK(BM_CombatFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
