#include "game/screens/showcase/rift_staging_installer.h"

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/rift/rift_combat_manager.h"
#include "game/screens/showcase/rift_presentation_director.h"
#include "game/screens/showcase/rift_showcase_service.h"

namespace Velmo::RiftPresentation {

void RiftPresentationAutoInstaller::Register(Engine::Scene& scene) {
    scene.AddAfterFirstLoadHook([](Engine::Scene& loaded) {
        Boot(loaded);
        RiftAAA::RiftShowcaseService::Bootstrap(loaded);
    });
}

// A scene's after-first-load hooks run once, so the subscription made here is never doubled; and the
// install itself skips managers that already have a director.
void RiftPresentationAutoInstaller::Boot(Engine::Scene& scene) {
    scene.AddSceneLoadedHandler([](Engine::Scene& loaded) { InstallOnExistingManagers(loaded); });
    InstallOnExistingManagers(scene);
}

void RiftPresentationAutoInstaller::InstallOnExistingManagers(Engine::Scene& scene) {
    for (Combat::RiftCombatManager* manager : scene.FindComponents<Combat::RiftCombatManager>(true)) {
        if (manager->Object().GetComponent<RiftPresentationDirector>() == nullptr)
            manager->Object().AddComponent<RiftPresentationDirector>();
    }
}

}  // namespace Velmo::RiftPresentation
