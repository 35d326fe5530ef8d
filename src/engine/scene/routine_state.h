#pragma once

// The bookkeeping behind one routine: its frame, its owner, what it waits for and the routines nested
// around it. Private to the scene's routine code.

#include <coroutine>
#include <cstdint>
#include <memory>

#include "engine/core/lifetime.h"
#include "engine/scene/completion.h"

namespace Velmo::Engine {

class Component;
class RoutineRunner;
class WaitUntil;

enum class RoutineWait { None, Frames, Seconds, Predicate, Signal, Nested };

struct RoutineState {
    RoutineState() = default;
    RoutineState(const RoutineState&) = delete;
    RoutineState& operator=(const RoutineState&) = delete;
    ~RoutineState() {
        if (frame) frame.destroy();
    }

    std::coroutine_handle<> frame;  // owned; empty once finished
    RoutineRunner* runner = nullptr;
    const Component* owner = nullptr;
    LifetimeToken ownerAlive;

    RoutineWait wait = RoutineWait::None;
    std::int64_t resumeFrame = 0;
    double resumeAt = 0.0;
    // The awaited WaitUntil lives in the suspended frame for as long as the wait lasts.
    const WaitUntil* predicate = nullptr;
    std::shared_ptr<const CompletionSignal> signal;

    RoutineState* parent = nullptr;  // waiting for this one
    RoutineState* child = nullptr;   // this one waits for it

    bool running = false;   // its frame is on the call stack
    bool stopped = false;   // ends at its next await, or now when not running
    bool finished = false;  // frame freed; the state goes at the end of the dispatch
    Lifetime lifetime;
};

}  // namespace Velmo::Engine
