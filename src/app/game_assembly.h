#pragma once

// How the game's first scene is put together from its settings: content, the screens and the services
// they talk to. The game's window and the test driver both start from it.

#include "app/app_host.h"
#include "app/game_settings.h"

namespace Velmo::App {

// The game's screens are not assembled yet: the scene starts empty and the main panel shows nothing.
AppHost::SceneAssembly GameSceneAssembly(const GameSettings& settings);

}  // namespace Velmo::App
