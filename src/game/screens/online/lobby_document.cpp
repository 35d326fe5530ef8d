/*
 * Resolves the lobby's screen document from a weak handle the caller owns, falling back to a child
 * search that refills it.
 */
#include "game/screens/online/lobby_document.h"

#include "engine/scene/game_object.h"
#include "engine/scene/weak_handle.h"

namespace Velmo::Cloud {

Screens::ScreenDocument* FindLobbyDocument(Engine::GameObject& lobbyRoot,
                                           Engine::Weak<Engine::Component>& remembered) {
    auto* document = dynamic_cast<Screens::ScreenDocument*>(remembered.Get());
    // Null covers a handle never set, a component since destroyed and one of another type.
    if (document == nullptr) {
        document = lobbyRoot.GetComponentInChildren<Screens::ScreenDocument>(true);
        if (auto* component = dynamic_cast<Engine::Component*>(document))
            remembered = Engine::MakeWeak(*component);
    }
    return document;
}

}  // namespace Velmo::Cloud
