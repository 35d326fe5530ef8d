#include "game/screens/showcase/rift_staging_installer.h"

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/rift/rift_combat_manager.h"
#include "game/screens/showcase/rift_presentation_director.h"
#include "game/screens/showcase/rift_showcase_service.h"

namespace Velmo::RiftPresentation {

namespace {
// The scene the subscription belongs to, and its id; one subscription at a time.
Engine::Scene* subscribedScene = nullptr;
int subscription = 0;
}  // namespace

void RiftPresentationAutoInstaller::Register(Engine::Scene& scene) {
    scene.AddAfterFirstLoadHook([](Engine::Scene& loaded) {
        Boot(loaded);
        RiftAAA::RiftShowcaseService::Bootstrap(loaded);
    });
}

void RiftPresentationAutoInstaller::Boot(Engine::Scene& scene) {
    if (subscribedScene == &scene && subscription != 0) scene.RemoveSceneLoadedHandler(subscription);
    subscribedScene = &scene;
    subscription =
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
