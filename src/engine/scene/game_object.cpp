/*
 * Carries changes of the active flag down the hierarchy and turns them into component callbacks.
 * SetActive flips the object's own flag, then RefreshActive recomputes the cached state, tells the
 * components and recurses into the children. Attach links a new component to the object and the
 * scene before waking it. Callbacks may change the lists being walked, so RefreshActive goes by
 * index or over a copy and rechecks state as it goes.
 */
#include "engine/scene/game_object.h"

#include "engine/scene/routine_runner.h"
#include "engine/scene/scene.h"

namespace Velmo::Engine {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (destroying_ || activeSelf_ == active) return;
    activeSelf_ = active;
    Scene::Dispatch dispatch(*scene_);
    RefreshActive();
}

bool GameObject::Attach(std::unique_ptr<Component> owned, int priority) {
    if (destroying_) return false;
    // Outlives the block below, whose end may free a component that destroyed itself while waking;
    // from then on only the token may be asked.
    LifetimeToken alive;
    {
        Scene::Dispatch dispatch(*scene_);
        Component& component = *owned;
        component.object_ = this;
        component.priority_ = priority;
        components_.push_back(std::move(owned));
        scene_->Register(component);
        alive = component.Token();
        if (!scene_->wakeSuspended_) component.Wake();
    }
    return alive.Alive();
}

void GameObject::RefreshActive() {
    const bool active = activeSelf_ && !destroying_ && (parent_ == nullptr || parent_->activeInHierarchy_);
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    // Callbacks may add components (by index: the vector may grow) or flip this object back.
    for (std::size_t i = 0; i < components_.size() && activeInHierarchy_ == active; ++i) {
        Component& component = *components_[i];
        if (!active) {
            component.Disable();
        } else if (component.awoken_) {
            component.Enable();
        } else if (!scene_->wakeSuspended_) {
            component.Wake();
        }
    }
    // Tests the member, not `active`: a callback may have switched the object back on, and its
    // routines then go on.
    if (!activeInHierarchy_) {
        for (std::size_t i = 0; i < components_.size(); ++i) scene_->routines_->StopAll(*components_[i]);
    }
    // A copy, since callbacks may reparent children; the parent check skips those that moved away.
    const std::vector<GameObject*> children = children_;
    for (GameObject* child : children) {
        if (child->parent_ == this) child->RefreshActive();
    }
}

void GameObject::VisitSubtree(bool includeInactive, const std::function<bool(Component&)>& visit) const {
    Visit(includeInactive, visit);
}

bool GameObject::Visit(bool includeInactive, const std::function<bool(Component&)>& visit) const {
    // True skips this subtree but lets the siblings go on; false ends the whole walk.
    if (destroying_ || (!includeInactive && !activeInHierarchy_)) return true;
    for (const auto& component : components_) {
        if (!component->Destroying() && !visit(*component)) return false;
    }
    for (const GameObject* child : children_) {
        if (!child->Visit(includeInactive, visit)) return false;
    }
    return true;
}

}  // namespace Velmo::Engine
