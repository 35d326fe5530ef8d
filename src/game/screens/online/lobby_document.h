#pragma once

// The lobby's document as the online add-ons on the lobby root find it: searched for below the root once,
// then remembered through a weak handle, so later looks skip the search and find none once it is gone.

#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "game/screens/screen_document.h"

namespace Velmo::Engine {
class GameObject;
}

namespace Velmo::Cloud {

// The remembered document while it lives, else the first one below `lobbyRoot` (then remembered); null
// when there is none.
Screens::ScreenDocument* FindLobbyDocument(Engine::GameObject& lobbyRoot,
                                           Engine::Weak<Engine::Component>& remembered);

}  // namespace Velmo::Cloud
