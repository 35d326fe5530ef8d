/*
 * Loads the layout document into the panel before adding the component that needs it, so a failed
 * load returns its error and leaves the root object without a lobby component.
 */
#include "game/screens/lobby/lobby_screen.h"

#include "engine/scene/game_object.h"
#include "engine/ui/document_preview.h"
#include "engine/ui/panel.h"

namespace Velmo::UI {

Engine::Result<CityRPGMenu*> AddLobbyScreen(Engine::GameObject& lobbyRoot, Engine::Panel& panel,
                                            const std::filesystem::path& contentRoot,
                                            CityRPGMenu::Settings settings) {
    Engine::Result<Engine::Element*> document =
        Engine::LoadDocumentInto(panel, contentRoot / kLobbyDocumentPath);
    if (!document) return Engine::Fail(document.Error());
    settings.document = *document;
    return lobbyRoot.AddComponent<CityRPGMenu>(std::move(settings));
}

}  // namespace Velmo::UI
