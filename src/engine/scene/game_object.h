#pragma once

// A thing in the scene: a name, an active flag, a place in the hierarchy and the components that give it
// behaviour. The scene owns every object; create them with Scene::CreateObject and end them with
// Scene::Destroy.
//
// An object is active in the hierarchy when it and all its ancestors are active. Turning that on wakes
// and enables its components and those of its children; turning it off disables them and stops their
// routines. Only a root's "kept across loads" flag counts: children go wherever their root goes.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/scene/component.h"

namespace Velmo::Engine {

class Scene;

class GameObject {
public:
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    GameObject* Parent() const { return parent_; }
    // Includes children whose destruction waits for the end of the dispatch.
    const std::vector<GameObject*>& Children() const { return children_; }
    bool KeptAcrossLoads() const { return keptAcrossLoads_; }
    void SetKeptAcrossLoads(bool kept) { keptAcrossLoads_ = kept; }

    bool Destroying() const { return destroying_; }
    LifetimeToken Token() const { return lifetime_.Token(); }
    Scene& GetScene() const { return *scene_; }

    // Creates a T with the arguments and attaches it. On an object active in the hierarchy it wakes and is
    // enabled inside this call. Returns nullptr when it destroyed itself (or its object) while waking, or
    // when this object is being destroyed.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* component = owned.get();
        return Attach(std::move(owned), PriorityOf<T>()) ? component : nullptr;
    }

    // The first component that is a T (a T may be an interface the component also derives from).
    template <typename T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (component->Destroying()) continue;
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : components_) {
            if (component->Destroying()) continue;
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        return found;
    }

    // This object first, then its descendants depth first; objects inactive in the hierarchy are skipped
    // unless asked for.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitSubtree(includeInactive, [&found](Component& component) {
            found = dynamic_cast<T*>(&component);
            return found == nullptr;
        });
        return found;
    }

    // Calls `visit` on each component of the subtree until it returns false.
    void VisitSubtree(bool includeInactive, const std::function<bool(Component&)>& visit) const;

private:
    friend class Scene;
    GameObject(Scene& scene, std::string name);

    bool Attach(std::unique_ptr<Component> component, int priority);
    // Brings the cached hierarchy state up to date and runs the callbacks of the change.
    void RefreshActive();
    bool Visit(bool includeInactive, const std::function<bool(Component&)>& visit) const;

    Scene* scene_;
    std::string name_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool keptAcrossLoads_ = false;
    bool destroying_ = false;
    std::uint64_t destroyOrder_ = 0;
    Lifetime lifetime_;
};

}  // namespace Velmo::Engine
