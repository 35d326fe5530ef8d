#pragma once

// The scene: every GameObject, the frame loop that drives their components, their routines and delayed
// calls, and scene loading.
//
// Destruction is deferred to the end of the current dispatch: the outermost call into the scene (a frame,
// an AddComponent, a SetActive...) or a Dispatch opened around outside events. Until then the target is
// out of every callback and its weak handles read as none, but its memory stays, so a handler may destroy
// its own button and go on.
//
// One frame (Tick): the clock advances by the real frame time; Start for components that became ready;
// Update by priority; due delayed calls; routines whose wait is over; then the deferred destruction.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/delayed_call.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"

namespace Velmo::Engine {

class RoutineRunner;

class Scene {
public:
    using Builder = std::function<void(Scene&)>;
    using Hook = std::function<void(Scene&)>;

    Scene();
    // Destroys every object, with their OnDisable and OnDestroy.
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Open one around every call into components from outside the scene (input events, replies), so that
    // what they destroy waits until they return. Nests freely.
    class Dispatch {
    public:
        explicit Dispatch(Scene& scene);
        ~Dispatch();
        Dispatch(const Dispatch&) = delete;
        Dispatch& operator=(const Dispatch&) = delete;

    private:
        Scene& scene_;
    };

    // A new active object; under a parent being destroyed it is born destroyed.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // Ends the object with its children and components, at the end of the current dispatch.
    void Destroy(GameObject& object);
    void Destroy(Component& component);

    // Root objects in creation order, those being destroyed left out.
    std::vector<GameObject*> RootObjects() const;
    // The first component that is a T over every object in creation order.
    template <typename T>
    T* FindComponent(bool includeInactive = false) const {
        T* found = nullptr;
        VisitComponents(includeInactive, [&found](Component& component) {
            found = dynamic_cast<T*>(&component);
            return found == nullptr;
        });
        return found;
    }
    template <typename T>
    std::vector<T*> FindComponents(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitComponents(includeInactive, [&found](Component& component) {
            if (auto* match = dynamic_cast<T*>(&component)) found.push_back(match);
            return true;
        });
        return found;
    }
    void VisitComponents(bool includeInactive, const std::function<bool(Component&)>& visit) const;

    // Runs one frame of `realDeltaSeconds` of real time. Does nothing after Quit, or from inside a frame.
    void Tick(double realDeltaSeconds);
    const FrameTime& Time() const { return time_; }

    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines(Component& owner);
    std::size_t RunningRoutineCount() const;
    std::size_t PendingDelayedCallCount() const { return delayed_.PendingCount(); }

    // Each calls the matching callback on every active, enabled component, by priority, when the state
    // changes. Quit then destroys everything, kept objects included; later frames do nothing.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    void Quit();
    bool Paused() const { return paused_; }
    bool Focused() const { return focused_; }
    bool HasQuit() const { return quit_; }

    // Destroys every object not kept across loads, runs the builder, wakes the new components by priority
    // (Awake and OnEnable, one component after the other), then calls the scene-loaded handlers. Asked
    // during a dispatch, it happens when the dispatch ends.
    void LoadScene(Builder builder);
    // Run once: before the first load destroys anything, and after its scene-loaded handlers.
    void AddBeforeFirstLoadHook(Hook hook);
    void AddAfterFirstLoadHook(Hook hook);
    // Called after every load; the id removes it.
    int AddSceneLoadedHandler(Hook handler);
    void RemoveSceneLoadedHandler(int id);

private:
    friend class Component;
    friend class GameObject;

    void EndOfDispatch();
    void MarkDestroying(GameObject& object, std::uint64_t order);
    void MarkDestroying(Component& component, std::uint64_t order);
    void FlushDestroyed();
    void Register(Component& component);
    void DoLoad(const Builder& builder);
    void WakeLoaded();
    template <typename Callback>
    void ForEachLive(Callback callback);

    std::vector<std::unique_ptr<GameObject>> objects_;
    // Every component, by priority, ties in creation order.
    std::vector<Component*> ordered_;
    std::unique_ptr<RoutineRunner> routines_;
    DelayedCallQueue delayed_;
    FrameTime time_;

    int depth_ = 0;
    bool ticking_ = false;
    bool destroyPending_ = false;
    bool wakeSuspended_ = false;  // while a builder runs: the scene wakes all at once afterwards
    bool paused_ = false;
    bool focused_ = true;
    bool quit_ = false;
    std::uint64_t nextSerial_ = 1;

    bool loadedOnce_ = false;
    Builder pendingLoad_;
    std::vector<Hook> beforeFirstLoad_;
    std::vector<Hook> afterFirstLoad_;
    std::vector<std::pair<int, Hook>> loadedHandlers_;
    int nextHandlerId_ = 1;
};

}  // namespace Velmo::Engine
