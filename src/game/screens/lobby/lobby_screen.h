#pragma once

// How the lobby joins a scene: its layout document is built into a panel, and the lobby component is
// added to the lobby root object with that document as its own.

#include <filesystem>

#include "engine/core/result.h"
#include "game/screens/lobby/city_rpg_menu.h"

namespace Velmo::Engine {
class GameObject;
class Panel;
}  // namespace Velmo::Engine

namespace Velmo::UI {

// Below the content folder.
inline constexpr const char* kLobbyDocumentPath = "ui/lobby.xml";

// Loads contentRoot/ui/lobby.xml into the panel and adds a CityRPGMenu for it to the object; the
// settings' document is replaced by the loaded one.
Engine::Result<CityRPGMenu*> AddLobbyScreen(Engine::GameObject& lobbyRoot, Engine::Panel& panel,
                                            const std::filesystem::path& contentRoot,
                                            CityRPGMenu::Settings settings = {});

}  // namespace Velmo::UI
