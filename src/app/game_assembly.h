#pragma once

// How the game's first scene is put together from its settings: the services it talks to, its content,
// and the screens. The game's window and the test driver both start from it.
//
// A GameWorld owns what outlives the scene: the data folder and its preference store, the loaded
// definitions every room refers to, and the local server when no other one is named. It must be made
// before the host whose scene it assembles and outlive it, so that nothing in the scene points at freed
// content; the local server stops when the world ends, after the scene has quit.

#include <filesystem>
#include <memory>

#include "app/app_host.h"
#include "app/game_settings.h"
#include "engine/core/result.h"

namespace Velmo::App {

class GameWorld {
public:
    // Finds the content and data folders and loads the definitions; fails when either folder or the
    // content cannot be had.
    static Engine::Result<std::unique_ptr<GameWorld>> Open(const GameSettings& settings);
    ~GameWorld();
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    // Without a keyring the start screen neither offers nor keeps remembered passwords.
    void SetVaultAvailable(bool available);

    const std::filesystem::path& ContentFolder() const;
    const std::filesystem::path& DataFolder() const;

    // Builds the scene into the host: the session and the local server it talks to when none is named,
    // then the player, the flow and the four screens. The world must outlive the host's scene.
    AppHost::SceneAssembly Assembly();

    struct Parts;

private:
    explicit GameWorld(std::unique_ptr<Parts> parts);
    void Assemble(AppHost& host);

    std::unique_ptr<Parts> parts_;
};

}  // namespace Velmo::App
