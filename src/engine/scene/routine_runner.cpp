/*
 * Owns the states of started routines and drives their coroutine frames. Start and RunNested adopt
 * a state and run its first step; ResumeDue later steps those whose wait is over. Step resumes a
 * frame up to its next await, and Finish frees an ended one and resumes the parent that waited for
 * it. Stopping goes through StopChain, which ends a whole line of nested routines together.
 * Finished states stay in the list until Sweep, so references to them hold during a dispatch.
 */
#include "engine/scene/routine_runner.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine_state.h"
#include "engine/scene/scene.h"

namespace Velmo::Engine {

RoutineRunner::~RoutineRunner() = default;

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
    if (!routine.Valid()) return {};
    if (owner.Destroying() || !owner.Object().ActiveInHierarchy()) {
        Log::Warning("[Scene] A routine cannot start on an inactive or destroyed object.");
        return {};
    }
    std::unique_ptr<RoutineState> owned = routine.Release();
    if (owned->stopped) return {};  // stopped through its handle before it ever ran
    RoutineState& state = *owned;
    state.runner = this;
    state.owner = &owner;
    state.ownerAlive = owner.Token();
    // The list holds pointers, so `state` stays valid when the step below starts more routines and
    // the vector grows.
    routines_.push_back(std::move(owned));
    // Made before the step, as the routine may already be over when Step returns; the handle then
    // reads as not running.
    RoutineHandle handle(Weak<RoutineState>(&state, state.lifetime.Token()));
    Step(state);
    return handle;
}

bool RoutineRunner::RunNested(RoutineState& parent, Routine child) {
    std::unique_ptr<RoutineState> owned = child.Release();
    if (!owned) return false;
    if (owned->stopped) {
        // The parent is inside its own step here, so this only marks it; its frame is freed once
        // that step returns.
        StopChain(parent);
        return true;
    }
    RoutineState& state = *owned;
    state.runner = this;
    state.owner = parent.owner;
    state.ownerAlive = parent.ownerAlive;
    state.parent = &parent;
    parent.child = &state;
    // Due never reports a nested wait as over, so the parent resumes only through Finish of its
    // child.
    parent.wait = RoutineWait::Nested;
    routines_.push_back(std::move(owned));
    Step(state);
    if (parent.stopped) return true;
    // FreeFrame clears this link when the child ends, so a link still set means the child is
    // waiting.
    if (parent.child != nullptr) return true;
    parent.wait = RoutineWait::None;  // the child ran to its end in its first step
    return false;
}

void RoutineRunner::Stop(const RoutineHandle& handle) {
    RoutineState* state = handle.state_.Get();
    if (state == nullptr) return;
    if (state->runner == nullptr) {
        // Not started yet: it will be dropped when someone tries.
        state->stopped = true;
        // Makes the handles read as not running although the frame still exists.
        state->lifetime.End();
        return;
    }
    if (state->runner != this) return state->runner->Stop(handle);
    Scene::Dispatch dispatch(scene_);
    StopChain(*state);
}

void RoutineRunner::StopAll(const Component& owner) {
    Scene::Dispatch dispatch(scene_);
    // Fixed before the loop: routines that destructors start meanwhile are left alone, whereas the
    // overload without an owner rereads the size and stops those too.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineState& state = *routines_[i];
        if (!state.stopped && state.owner == &owner) StopChain(state);
    }
}

void RoutineRunner::StopAll() {
    Scene::Dispatch dispatch(scene_);
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        if (!routines_[i]->stopped) StopChain(*routines_[i]);
    }
}

void RoutineRunner::ResumeDue() {
    // Routines started during this pass wait for the next frame.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineState& state = *routines_[i];
        if (state.stopped || state.running) continue;
        if (!state.ownerAlive) {
            StopChain(state);
            continue;
        }
        // Due may run a predicate, which is free to stop this very routine, hence the second look
        // at `stopped`.
        if (Due(state) && !state.stopped) Step(state);
    }
}

void RoutineRunner::Sweep() {
    std::erase_if(routines_, [](const std::unique_ptr<RoutineState>& state) {
        return state->finished && !state->running;
    });
}

std::size_t RoutineRunner::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(),
                                                  [](const auto& state) { return !state->finished; }));
}

std::int64_t RoutineRunner::FrameCount() const { return scene_.Time().FrameCount(); }
double RoutineRunner::Realtime() const { return scene_.Time().RealtimeSinceStart(); }

void RoutineRunner::Step(RoutineState& state) {
    Scene::Dispatch dispatch(scene_);
    // The old wait is cleared before resuming because the frame records its next one during the
    // resume; clearing afterwards would lose it.
    state.wait = RoutineWait::None;
    state.predicate = nullptr;
    state.signal.reset();
    state.running = true;
    state.frame.resume();
    state.running = false;
    // A routine that stopped itself and then ran to its end still counts as not completed, so no
    // parent is resumed on its account.
    if (state.frame.done() || state.stopped) Finish(state, !state.stopped);
}

void RoutineRunner::Finish(RoutineState& state, bool completed) {
    // Read first, since FreeFrame cuts the link.
    RoutineState* parent = state.parent;
    // Set after a normal end too, so that ResumeDue and both StopAll overloads pass over the state
    // until it is swept.
    state.stopped = true;
    FreeFrame(state);
    // A parent still inside its own step (it started this child there) carries on by itself.
    if (parent != nullptr && completed && !parent->stopped && !parent->running) Step(*parent);
}

// Stops the whole chain whichever member is given: if A waits for B and B for C, stopping B climbs
// to A and collects A, B, C. The list is taken up front because FreeFrame cuts the links. All are
// marked before the first frame is freed, so destructors that call back find no member still live.
void RoutineRunner::StopChain(RoutineState& member) {
    RoutineState* root = &member;
    while (root->parent != nullptr) root = root->parent;
    std::vector<RoutineState*> chain;
    for (RoutineState* state = root; state != nullptr; state = state->child) chain.push_back(state);
    for (RoutineState* state : chain) {
        state->stopped = true;
        state->lifetime.End();
    }
    // A member on the call stack is freed when its step returns.
    for (RoutineState* state : chain) {
        if (!state->running && !state->finished) FreeFrame(*state);
    }
}

void RoutineRunner::FreeFrame(RoutineState& state) {
    if (state.parent != nullptr) state.parent->child = nullptr;
    if (state.child != nullptr) state.child->parent = nullptr;
    state.parent = nullptr;
    state.child = nullptr;
    state.lifetime.End();
    state.finished = true;
    state.wait = RoutineWait::None;
    state.predicate = nullptr;
    state.signal.reset();
    // Freeing runs the destructors of the routine's locals, which may call back into the scene.
    std::coroutine_handle<> frame = std::exchange(state.frame, {});
    if (frame) frame.destroy();
}

bool RoutineRunner::Due(const RoutineState& state) const {
    const std::int64_t frame = FrameCount();
    switch (state.wait) {
        case RoutineWait::Frames:
            return frame >= state.resumeFrame;
        case RoutineWait::Seconds:
            // Half a second awaited in frame 10 at 2.0 s sets frame 11 and 2.5 s: frame 11 at 2.3
            // s is too early, frame 12 at 2.6 s resumes.
            return frame >= state.resumeFrame && Realtime() >= state.resumeAt;
        case RoutineWait::Predicate:
            return frame >= state.resumeFrame && state.predicate->Holds();
        case RoutineWait::Signal:
            return state.signal->done;
        case RoutineWait::None:
        case RoutineWait::Nested:
            return false;
    }
    return false;
}

}  // namespace Velmo::Engine
