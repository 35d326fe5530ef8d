#pragma once

// Waiting routines: C++20 coroutines that run across frames on behalf of a component.
//
//     Routine Fader::FadeOut(double seconds) {
//         auto pause = WaitSeconds(seconds);
//         co_await pause;
//         auto settle = Settle(0.25);  // a nested routine: runs inside this step, this one waits for it
//         co_await settle;
//     }
//     StartRoutine(FadeOut(0.5));
//
// StartRoutine runs the first step inside the call, up to the first wait. Later steps run in the frame
// loop's routine pass. A routine stops when its component's object is deactivated or destroyed, or through
// StopRoutine / StopAllRoutines; disabling only the component does not stop it. It may deactivate or
// destroy its own object, or stop itself, in the middle of a step: it runs on to its next co_await (its
// object's memory lives until the step ends) and is then ended without resuming.
//
// A nested routine shares its parent's fate. Stopping the parent stops it; stopping it (through a handle
// taken with Handle() before awaiting it) stops the parent too, and every routine waiting above it. The
// parent's code after `co_await child` relies on the child having run to its end, so resuming it would
// run that code on half-done work, and leaving it waiting would keep it alive for nothing.
//
// Rules that keep the coroutines sound (g++ 12 has known coroutine bugs):
// - Parameters are taken by value, never by reference: the frame outlives the caller's arguments.
//   A member function routine may use its component's members, since the routine dies with it; so start
//   it on that same component, never on another.
// - A co_await expression holds no capturing lambda, aggregate temporary or string ternary: g++ 12 frees
//   those twice. Name the awaitable first: `auto step = Make(...); co_await step;`. Awaiting a Routine,
//   WaitUntil or Completion in place does not compile, which enforces this for everything that owns memory.
// - Never `if (co_await ...)`, which g++ 12 miscompiles; awaits here yield nothing anyway.
// - No capturing lambda is itself a coroutine (its captures die with the lambda object); write a member
//   or free function taking its values as parameters.
//
// Only the awaitables of awaitables.h, completion.h and nested Routines can be awaited.

#include <coroutine>
#include <memory>

#include "engine/core/lifetime.h"
#include "engine/scene/awaitables.h"
#include "engine/scene/completion.h"

namespace Velmo::Engine {

struct RoutineState;
class Routine;

// Weak handle to a routine; reads as not running once it finished or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool Running() const { return static_cast<bool>(state_); }

private:
    friend class RoutineRunner;
    friend class Routine;
    explicit RoutineHandle(Weak<RoutineState> state) : state_(std::move(state)) {}
    Weak<RoutineState> state_;
};

// What co_await turns our awaitables into. Suspends unless the wait is already over; a stopped routine
// always suspends, so it never runs past the await.
struct RoutineAwaiter {
    bool ready = false;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
};

struct NestedRoutineAwaiter {
    RoutineState* parent;
    Routine* child;
    bool await_ready() const noexcept;
    bool await_suspend(std::coroutine_handle<>) const;
    void await_resume() const noexcept {}
};

// Owns a routine's coroutine frame until StartRoutine (or an enclosing co_await) takes it. A Routine that
// is never started frees its frame without running any of it.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;

        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        RoutineAwaiter await_transform(WaitSeconds wait);
        RoutineAwaiter await_transform(WaitFrames wait);
        RoutineAwaiter await_transform(WaitUntil& wait);
        void await_transform(WaitUntil&& wait) = delete;
        template <typename T>
        RoutineAwaiter await_transform(Completion<T>& completion) {
            return AwaitSignal(completion.Signal());
        }
        template <typename T>
        void await_transform(Completion<T>&& completion) = delete;
        NestedRoutineAwaiter await_transform(Routine& child) { return {state, &child}; }
        void await_transform(Routine&& child) = delete;

    private:
        RoutineAwaiter AwaitSignal(std::shared_ptr<const CompletionSignal> signal);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // False once started or moved from.
    bool Valid() const { return state_ != nullptr; }
    // A handle that follows the routine once it is started, directly or as a nested routine.
    RoutineHandle Handle() const;

private:
    friend class RoutineRunner;
    explicit Routine(std::unique_ptr<RoutineState> state);
    std::unique_ptr<RoutineState> Release();
    std::unique_ptr<RoutineState> state_;
};

}  // namespace Velmo::Engine
