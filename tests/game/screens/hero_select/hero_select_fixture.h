/*
 * Sets up a hero selection that tests can drive. The constructor prepares the account and the
 * world, Open adds the screen and runs it until it is bound, and the input helpers send events
 * inside a dispatch scope and then run a frame, so a test reads the state after the screen has
 * reacted. Figure lookups and everything that goes through the screen need Open to have run,
 * because their pointers are null until then.
 */
#pragma once

// The hero selection on the real document, with figures in a world seen by a camera at the origin, a
// signed-in account whose save is held, a PlayerData and a screen flow that only counts. Pointer input
// goes through the panel at the reference size, so window pixels are panel units.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/manual_clock.h"
#include "engine/graphics/world_projection.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/ui/panel.h"
#include "fake_cloud_session.h"
#include "game/player/player_data.h"
#include "game/save/save_system.h"
#include "game/screens/hero_select/blocking_panels.h"
#include "game/screens/hero_select/character_select_screen.h"
#include "screens/fake_screen_flow.h"
#include "screens/panel_input.h"

namespace Velmo::UI::Testing {

// The shell's overlay, as far as the screen asks.
class FakeShell final : public Engine::Component, public Screens::BlockingPanels {
public:
    bool open = false;
    bool BlockingPanelOpen() const override { return open; }
};

// Gives a complete definition, so a test names only the values it is about. Nothing is clamped
// here: a dodge of 0 or an empty name reaches the screen as given.
inline CharacterClassData Hero(std::string id, std::string name, std::int32_t dodge = 40,
                               std::int32_t counter = 60) {
    CharacterClassData hero;
    hero.classId = std::move(id);
    hero.className = std::move(name);
    hero.shortTitle = "Título";
    hero.description = "Uma descrição.";
    hero.dodge = dodge;
    hero.counterAttack = counter;
    hero.rarity = RPG::CharacterRarity::Epic;
    return hero;
}

class HeroSelectTest : public ::testing::Test {
protected:
    HeroSelectTest() : clockScope_(clock), registration_(session) {
        // The save system's session is static and outlives a single test, so it is emptied before
        // the new save goes in and again at the end.
        Save::SaveSystem::ClearSession();
        // The save is made for the session's own user and player id, so it matches the signed-in
        // account.
        Save::SaveSystem::InstallCloudSave(
            *Save::SaveSystem::MakeFreshCloudSave(session.username, session.playerId));
        Engine::GameObject& eye = scene->CreateObject("camera");
        eye.AddComponent<Engine::Transform>(Engine::Vector3{0.0f, 0.0f, -10.0f});
        camera = eye.AddComponent<Engine::Camera>();
        player = scene->CreateObject("player").AddComponent<Player::PlayerData>();
        shell = scene->CreateObject("shell").AddComponent<FakeShell>();
    }
    ~HeroSelectTest() override {
        // The scene goes first so that its components are gone before the session is cleared; left
        // to the members' destruction, it would go after.
        scene.reset();
        Save::SaveSystem::ClearSession();
    }

    // The screen with one figure per hero, bound.
    CharacterSelectScreen& Open(std::vector<const CharacterClassData*> classes,
                                CharacterSelectScreen::Settings settings = {}) {
        root = &scene->CreateObject("hero-select");
        auto added = AddCharacterSelectScreen(*root, panel, Screens::Testing::ContentFolder(), classes,
                                              std::move(settings));
        EXPECT_TRUE(added) << (added ? "" : added.Error());
        screen = *added;
        // Two frames pass before the check, so a test begins with the screen bound and the
        // document laid out.
        Frames(2);
        EXPECT_TRUE(screen->Bound());
        return *screen;
    }

    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            // The panel goes first, so the scene's components tick against that frame's input and
            // layout.
            panel.Update(0.05);
            scene->Tick(0.05);
        }
    }

    // The point must be one the camera can project, as the result is used without a check.
    Engine::Vector2 ScreenPointOf(Engine::Vector3 world) const {
        return *Engine::WorldToScreen(*camera, world, panel.Size());
    }
    // Aims at the position of the figure object itself, so a figure's hit box has to cover that
    // point.
    Engine::Vector2 ScreenPointOf(const std::string& figure) const {
        return ScreenPointOf(Engine::WorldPositionOf(*Figure(figure)));
    }
    Engine::GameObject* Figure(const std::string& name) const {
        // Looks only at direct children; the objects below a figure are not searched.
        for (Engine::GameObject* child : root->Children()) {
            if (child->Name() == name) return child;
        }
        ADD_FAILURE() << "no figure " << name;
        return nullptr;
    }
    CharacterSelectable* Selectable(const std::string& name) const {
        return Figure(name)->GetComponent<CharacterSelectable>();
    }

    void PointAt(Engine::Vector2 point) {
        {
            // The inner block ends the dispatch before the frame runs, so the tick is not part of
            // it.
            Engine::Scene::Dispatch dispatch(*scene);
            panel.PointerMove(point.x, point.y);
        }
        Frames(1);
    }
    void ClickAt(Engine::Vector2 point) {
        {
            Engine::Scene::Dispatch dispatch(*scene);
            // The move comes first so that the press and the release find the pointer already over
            // the target.
            panel.PointerMove(point.x, point.y);
            panel.PointerDown(point.x, point.y);
            panel.PointerUp(point.x, point.y);
        }
        Frames(1);
    }
    void PressEnter() {
        {
            Engine::Scene::Dispatch dispatch(*scene);
            panel.KeyDown(Engine::Key::Enter);
        }
        Frames(1);
    }

    template <typename T = Engine::Element>
    T& Get(std::string_view name) {
        T* found = panel.Root().Q<T>(name);
        if (found == nullptr) ADD_FAILURE() << "no element " << name;
        return *found;
    }
    std::string Text(std::string_view label) { return Get<Engine::Label>(label).Text(); }

    // The order of these members matters: each scope or registration refers to the object declared
    // above it, so it is built after that object and destroyed before it.
    Engine::ManualClock clock;
    Engine::ScopedClock clockScope_;
    Save::Testing::FakeCloudSession session;
    Save::CloudSessionRegistration registration_;
    Screens::Testing::FakeScreenFlow flow;
    Engine::Panel panel;
    std::unique_ptr<Engine::Scene> scene = std::make_unique<Engine::Scene>();
    // The scene owns what these point to; root and screen stay null until Open.
    Engine::Camera* camera = nullptr;
    Player::PlayerData* player = nullptr;
    FakeShell* shell = nullptr;
    Engine::GameObject* root = nullptr;
    CharacterSelectScreen* screen = nullptr;
};

}  // namespace Velmo::UI::Testing
