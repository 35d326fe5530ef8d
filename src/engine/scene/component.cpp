/*
 * Moves a component through its life and passes its routines and delayed calls to the scene. Wake,
 * Enable and Disable each test the flags themselves and set their own before calling out, so a
 * repeated or nested request does nothing twice.
 */
#include "engine/scene/component.h"

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace Velmo::Engine {

Component::~Component() = default;

Scene& Component::GetScene() const { return object_->GetScene(); }

const FrameTime& Component::Time() const { return GetScene().Time(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled || destroying_) return;
    enabled_ = enabled;
    if (object_ == nullptr) return;  // still being constructed
    Scene::Dispatch dispatch(GetScene());
    // Before Awake this has no effect beyond the flag; Wake calls Enable later.
    if (enabled) {
        Enable();
    } else {
        Disable();
    }
}

void Component::Wake() {
    if (awoken_ || destroying_ || !object_->ActiveInHierarchy()) return;
    awoken_ = true;
    Awake();
    // Enable checks again because Awake may have disabled or destroyed the component, in which
    // case OnEnable is not called.
    Enable();
}

void Component::Enable() {
    if (live_ || !awoken_ || !enabled_ || destroying_ || !object_->ActiveInHierarchy()) return;
    live_ = true;
    OnEnable();
}

void Component::Disable() {
    if (!live_) return;
    // Cleared first, so ActiveAndEnabled() is already false inside OnDisable.
    live_ = false;
    GetScene().delayed_.Drop(*this);
    OnDisable();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (object_ == nullptr) return {};
    return GetScene().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (object_ != nullptr) GetScene().StopRoutine(handle);
}

void Component::StopAllRoutines() {
    if (object_ != nullptr) GetScene().StopAllRoutines(*this);
}

DelayedCall Component::CallAfter(double seconds, std::function<void()> call) {
    return Schedule(seconds, false, 0.0, std::move(call));
}

DelayedCall Component::CallEvery(double seconds, double interval, std::function<void()> call) {
    return Schedule(seconds, true, interval, std::move(call));
}

// Tests enabled_ rather than live_, so Awake can already schedule calls although OnEnable has not
// run.
bool Component::CanSchedule() const {
    return object_ != nullptr && !destroying_ && enabled_ && object_->ActiveInHierarchy();
}

DelayedCall Component::Schedule(double seconds, bool repeating, double interval, std::function<void()> call) {
    if (!CanSchedule() || !call) return {};
    // The negated test turns NaN into 0 as well as negative delays.
    if (!(seconds >= 0.0)) seconds = 0.0;
    Scene& scene = GetScene();
    // The queue stores a moment, not a delay: 1.5 seconds asked for at 12.0 is due at 13.5.
    return scene.delayed_.Schedule(*this, Token(), scene.Time().RealtimeSinceStart() + seconds, repeating,
                                   interval, std::move(call));
}

}  // namespace Velmo::Engine
