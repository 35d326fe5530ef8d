/*
 * Creates objects, takes destruction requests and carries them out when the outermost Dispatch
 * closes. Destroy only marks its target, gives the request a serial and raises destroyPending_.
 * When depth_ falls back to zero, EndOfDispatch has FlushDestroyed run the callbacks and free the
 * memory, sweeps the routines and then starts a load that was waiting. objects_ owns the objects
 * in creation order, while ordered_ and the child lists hold plain pointers that must go before
 * the memory does.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/log.h"
#include "engine/scene/routine_runner.h"

namespace Velmo::Engine {

// RoutineRunner is only declared in scene.h, so the constructor and destructor, which need its
// full type, are defined here.
Scene::Scene() : routines_(std::make_unique<RoutineRunner>(*this)) {}

Scene::~Scene() {
    // Set first, so that closing the dispatch below cannot start a pending load.
    quit_ = true;
    // Components added from here on never wake, so their OnDestroy cannot feed this loop forever.
    wakeSuspended_ = true;
    // An OnDestroy may create new root objects; the next pass takes those.
    while (!objects_.empty()) {
        Dispatch dispatch(*this);
        for (const auto& object : objects_) {
            if (object->parent_ == nullptr) Destroy(*object);
        }
    }
    routines_->StopAll();
    delayed_.Clear();
}

Scene::Dispatch::Dispatch(Scene& scene) : scene_(scene) { ++scene_.depth_; }

Scene::Dispatch::~Dispatch() {
    if (--scene_.depth_ == 0) scene_.EndOfDispatch();
}

void Scene::EndOfDispatch() {
    // Holds the depth above zero, so a Dispatch opened by a callback goes from 1 to 2 and back
    // without entering this method again.
    ++depth_;
    FlushDestroyed();
    routines_->Sweep();
    --depth_;
    if (pendingLoad_ && !quit_) {
        // Taken out of the member before loading: DoLoad closes dispatches of its own, and each
        // would find the same load still pending and start it again. A load requested by the
        // builder lands in the emptied member and runs afterwards.
        Builder builder = std::move(pendingLoad_);
        pendingLoad_ = nullptr;
        DoLoad(builder);
    }
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> owned(new GameObject(*this, std::move(name)));
    GameObject& object = *owned;
    if (parent != nullptr && parent->scene_ != this) {
        Log::Warning("[Scene] A parent from another scene was ignored.");
        parent = nullptr;
    }
    if (parent != nullptr) {
        object.parent_ = parent;
        parent->children_.push_back(&object);
        object.activeInHierarchy_ = parent->activeInHierarchy_;
        // The new object joins the parent's request by taking its serial. It is not a target of
        // its own in FlushDestroyed; it goes with the parent's subtree.
        if (parent->destroying_) {
            object.destroying_ = true;
            object.destroyOrder_ = parent->destroyOrder_;
            object.activeInHierarchy_ = false;
            object.lifetime_.End();
        }
    }
    objects_.push_back(std::move(owned));
    return object;
}

void Scene::Destroy(GameObject& object) {
    // A repeated request is ignored, so the first serial keeps its place in the order.
    if (object.destroying_ || object.scene_ != this) return;
    // With no other dispatch open, this one flushes as it closes, so the object may already be
    // freed when Destroy returns. The pending flag has to be set before that.
    Dispatch dispatch(*this);
    MarkDestroying(object, nextSerial_++);
    destroyPending_ = true;
}

void Scene::Destroy(Component& component) {
    if (component.destroying_ || component.object_ == nullptr || component.object_->scene_ != this) return;
    Dispatch dispatch(*this);
    MarkDestroying(component, nextSerial_++);
    destroyPending_ = true;
}

void Scene::MarkDestroying(GameObject& object, std::uint64_t order) {
    object.destroying_ = true;
    object.destroyOrder_ = order;
    object.lifetime_.End();
    // By index: stopping routines frees frames, whose locals may add to these lists.
    for (std::size_t i = 0; i < object.components_.size(); ++i) MarkDestroying(*object.components_[i], order);
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        // A child destroyed earlier keeps its own serial, but it now goes with its parent: child 5
        // under parent 7 is handled at 7's turn.
        if (!object.children_[i]->destroying_) MarkDestroying(*object.children_[i], order);
    }
}

void Scene::MarkDestroying(Component& component, std::uint64_t order) {
    if (component.destroying_) return;
    component.destroying_ = true;
    component.destroyOrder_ = order;
    // The flag and the handles change before the routines stop, so locals of a freed frame already
    // see the component as gone.
    component.lifetime_.End();
    delayed_.Drop(component);
    routines_->StopAll(component);
}

namespace {

// One request of destruction: an object with its subtree, or a lone component.
struct Doomed {
    // Serial of the Destroy call. Of the two pointers below, one is set and the other is null.
    std::uint64_t order;
    GameObject* object;
    Component* component;
};

// Lists a parent before its children, depth first.
void CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (GameObject* child : object.Children()) CollectSubtree(*child, out);
}

}  // namespace

void Scene::FlushDestroyed() {
    // OnDisable and OnDestroy may destroy more: each round takes what was asked before it started.
    while (destroyPending_) {
        // Cleared before collecting, so a Destroy made by a callback raises it again and earns
        // another round.
        destroyPending_ = false;
        std::vector<Doomed> doomed;
        for (const auto& object : objects_) {
            if (object->destroying_) {
                // Only the top of a doomed subtree becomes a target; the objects below are reached
                // through it.
                if (object->parent_ == nullptr || !object->parent_->destroying_) {
                    doomed.push_back({object->destroyOrder_, object.get(), nullptr});
                }
                continue;
            }
            for (const auto& component : object->components_) {
                if (component->destroying_)
                    doomed.push_back({component->destroyOrder_, nullptr, component.get()});
            }
        }
        // Callbacks follow the order of the requests, not of creation: if B was destroyed before
        // A, B goes first even when A is older.
        std::stable_sort(doomed.begin(), doomed.end(),
                         [](const Doomed& a, const Doomed& b) { return a.order < b.order; });

        // Every target is disabled before the first OnDestroy of the round runs.
        for (const Doomed& target : doomed) {
            if (target.object != nullptr) {
                target.object->RefreshActive();  // destroying_ makes it inactive: OnDisable down the tree
            } else {
                target.component->Disable();
            }
        }
        for (const Doomed& target : doomed) {
            // A separate list, because OnDestroy may add components or children and upset a walk
            // over the live ones.
            std::vector<Component*> notify;
            if (target.object != nullptr) {
                std::vector<GameObject*> subtree;
                CollectSubtree(*target.object, subtree);
                for (GameObject* object : subtree) {
                    for (const auto& component : object->components_) notify.push_back(component.get());
                }
            } else {
                notify.push_back(target.component);
            }
            for (Component* component : notify) {
                if (component->awoken_) component->OnDestroy();
            }
        }

        // Everything is moved out first and freed last, so no destructor runs against half-updated lists.
        std::unordered_set<const Component*> freedComponents;
        std::unordered_set<const GameObject*> freedObjects;
        std::vector<std::unique_ptr<Component>> dyingComponents;
        for (const Doomed& target : doomed) {
            if (target.object != nullptr) {
                std::vector<GameObject*> subtree;
                // Collected again, since the callbacks may have added objects to the subtree.
                CollectSubtree(*target.object, subtree);
                for (GameObject* object : subtree) {
                    freedObjects.insert(object);
                    for (const auto& component : object->components_) freedComponents.insert(component.get());
                }
                // Only the top is unlinked, as the links further down disappear with their owners.
                if (GameObject* parent = target.object->parent_) std::erase(parent->children_, target.object);
            } else {
                Component* component = target.component;
                freedComponents.insert(component);
                auto& list = component->object_->components_;
                for (auto& owned : list) {
                    if (owned.get() == component) dyingComponents.push_back(std::move(owned));
                }
                // Moving a unique_ptr out leaves null behind, so this closes the gaps.
                std::erase(list, nullptr);
            }
        }
        std::erase_if(ordered_,
                      [&](const Component* component) { return freedComponents.contains(component); });
        std::vector<std::unique_ptr<GameObject>> dyingObjects;
        for (auto& object : objects_) {
            if (freedObjects.contains(object.get())) dyingObjects.push_back(std::move(object));
        }
        std::erase(objects_, nullptr);
    }
}

void Scene::Register(Component& component) {
    // Finds the first larger priority, which puts a newcomer behind its equals: with 0, 0, 5 in
    // the list, another 0 goes to index 2.
    auto at =
        std::upper_bound(ordered_.begin(), ordered_.end(), component.priority_,
                         [](int priority, const Component* other) { return priority < other->priority_; });
    ordered_.insert(at, &component);
}

// The result is a copy, so a caller such as DoLoad can destroy objects while walking it.
std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : objects_) {
        if (object->parent_ == nullptr && !object->destroying_) roots.push_back(object.get());
    }
    return roots;
}

// Walks the live lists, so visit must not add objects or components. A disabled component on an
// active object is still visited; returning false ends the whole search.
void Scene::VisitComponents(bool includeInactive, const std::function<bool(Component&)>& visit) const {
    for (const auto& object : objects_) {
        if (object->destroying_ || (!includeInactive && !object->activeInHierarchy_)) continue;
        for (const auto& component : object->components_) {
            if (!component->destroying_ && !visit(*component)) return;
        }
    }
}

RoutineHandle Scene::StartRoutine(Component& owner, Routine routine) {
    return routines_->Start(owner, std::move(routine));
}

void Scene::StopRoutine(const RoutineHandle& handle) { routines_->Stop(handle); }

void Scene::StopAllRoutines(Component& owner) { routines_->StopAll(owner); }

std::size_t Scene::RunningRoutineCount() const { return routines_->RunningCount(); }

}  // namespace Velmo::Engine
