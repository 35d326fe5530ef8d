#pragma once

// Starts the Rift staging by itself: after the first scene has loaded, and after every later load, each
// combat manager gets a presentation director, and one signature showcase service is made for the process.
// Nothing else in the game calls either; the app only asks for this once, before its first load.

namespace Velmo::Engine {
class Scene;
}

namespace Velmo::RiftPresentation {

class RiftPresentationAutoInstaller {
public:
    // Registers the after-first-load hook that boots both layers.
    static void Register(Engine::Scene& scene);
    // Subscribes to the scene's later loads and installs at once; call it once a scene.
    static void Boot(Engine::Scene& scene);
    // A director for every manager in the scene, inactive ones included, that has none.
    static void InstallOnExistingManagers(Engine::Scene& scene);
};

}  // namespace Velmo::RiftPresentation
