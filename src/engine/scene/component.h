#pragma once

// The base class of behaviour: a component belongs to one GameObject and receives the scene's callbacks.
//
// Order of events, as common engines have it:
// - Awake once, when its object is first active in the hierarchy (inside AddComponent when it already is).
// - OnEnable each time it becomes enabled on an active object; OnDisable each time that ends.
// - Start once, at the beginning of the first frame in which it is enabled and active; then Update every
//   frame. Both in priority order (see below).
// - OnDestroy after Destroy, at the end of the dispatch, preceded by OnDisable when it was enabled.
//   Nothing else is called once Destroy was asked, and weak handles read as none from that moment.
// - OnApplicationPause / OnApplicationFocus / OnApplicationQuit on every active, enabled component.
//
// A kind declares its place in the start-up order with `static constexpr int kPriority = -900;` (lower
// first, 0 by default, ties in creation order). It orders Start and Update, and Awake and OnEnable when
// a whole scene wakes at load.
//
// The constructor only takes settings: the component is attached after it returns, so Object() is only
// usable from Awake on.

#include <cstdint>
#include <functional>

#include "engine/core/lifetime.h"
#include "engine/scene/delayed_call.h"
#include "engine/scene/routine.h"

namespace Velmo::Engine {

class FrameTime;
class GameObject;
class Scene;

class Component {
public:
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& Object() const { return *object_; }
    Scene& GetScene() const;
    const FrameTime& Time() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, awake and on an object active in the hierarchy: the state between OnEnable and OnDisable.
    bool ActiveAndEnabled() const { return live_ && !destroying_; }
    // True from the moment Destroy was asked for it or its object.
    bool Destroying() const { return destroying_; }
    LifetimeToken Token() const { return lifetime_.Token(); }

    // Routines owned by this component (see routine.h).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Runs `call` once after `seconds` of real time, or every `interval` seconds after a first `seconds`.
    // The call is dropped when this component is disabled, deactivated or destroyed; scheduled while it is
    // so, it is dropped at once and the handle is not pending.
    DelayedCall CallAfter(double seconds, std::function<void()> call);
    DelayedCall CallEvery(double seconds, double interval, std::function<void()> call);
    template <typename T>
    DelayedCall CallAfter(double seconds, void (T::*method)()) {
        T* self = dynamic_cast<T*>(this);
        if (self == nullptr) return {};
        return CallAfter(seconds, [self, method] { (self->*method)(); });
    }
    template <typename T>
    DelayedCall CallEvery(double seconds, double interval, void (T::*method)()) {
        T* self = dynamic_cast<T*>(this);
        if (self == nullptr) return {};
        return CallEvery(seconds, interval, [self, method] { (self->*method)(); });
    }

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Scene;

    // Lifecycle steps; each checks its own preconditions, so callers may ask freely.
    void Wake();
    void Enable();
    void Disable();
    bool CanSchedule() const;
    DelayedCall Schedule(double seconds, bool repeating, double interval, std::function<void()> call);

    GameObject* object_ = nullptr;
    int priority_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // OnEnable called, OnDisable not yet
    bool started_ = false;
    bool destroying_ = false;
    std::uint64_t destroyOrder_ = 0;
    Lifetime lifetime_;
};

// The priority a kind declared, or 0.
template <typename T>
constexpr int PriorityOf() {
    if constexpr (requires { T::kPriority; }) {
        return T::kPriority;
    } else {
        return 0;
    }
}

}  // namespace Velmo::Engine
