// Scene loading and the start-up hooks around the first load.

#include <utility>

#include "engine/scene/scene.h"

namespace Velmo::Engine {

void Scene::LoadScene(Builder builder) {
    if (quit_ || !builder) return;
    // Inside a dispatch the caller's own object may be among those to go: wait until it returns.
    if (depth_ > 0) {
        pendingLoad_ = std::move(builder);
        return;
    }
    DoLoad(builder);
}

void Scene::DoLoad(const Builder& builder) {
    const bool first = !loadedOnce_;
    loadedOnce_ = true;
    if (first) {
        Dispatch dispatch(*this);
        const std::vector<Hook> hooks = beforeFirstLoad_;
        for (const Hook& hook : hooks) hook(*this);
    }
    {
        Dispatch dispatch(*this);
        for (GameObject* root : RootObjects()) {
            if (!root->KeptAcrossLoads()) Destroy(*root);
        }
    }
    Dispatch dispatch(*this);
    wakeSuspended_ = true;
    builder(*this);
    wakeSuspended_ = false;
    WakeLoaded();
    const auto handlers = loadedHandlers_;
    for (const auto& entry : handlers) entry.second(*this);
    if (first) {
        const std::vector<Hook> hooks = afterFirstLoad_;
        for (const Hook& hook : hooks) hook(*this);
    }
}

void Scene::WakeLoaded() {
    // ordered_ is by priority with ties in creation order, which is the waking order.
    const std::vector<Component*> snapshot = ordered_;
    for (Component* component : snapshot) component->Wake();
}

void Scene::AddBeforeFirstLoadHook(Hook hook) { beforeFirstLoad_.push_back(std::move(hook)); }

void Scene::AddAfterFirstLoadHook(Hook hook) { afterFirstLoad_.push_back(std::move(hook)); }

int Scene::AddSceneLoadedHandler(Hook handler) {
    const int id = nextHandlerId_++;
    loadedHandlers_.emplace_back(id, std::move(handler));
    return id;
}

void Scene::RemoveSceneLoadedHandler(int id) {
    std::erase_if(loadedHandlers_, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace Velmo::Engine
