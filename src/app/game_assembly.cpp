#include "app/game_assembly.h"

namespace Velmo::App {

AppHost::SceneAssembly GameSceneAssembly(const GameSettings&) {
    return [](AppHost&) {};
}

}  // namespace Velmo::App
