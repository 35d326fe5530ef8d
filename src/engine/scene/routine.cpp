/*
 * Turns each co_await of a routine into a wait recorded in its RoutineState, which the runner
 * checks on later frames. The returned awaiter says whether to suspend at all. Awaiting a nested
 * routine hands the child to the runner, which decides whether the parent goes on. A stopped
 * routine records nothing and suspends, so the runner can end it. The waits read the runner's
 * clock, so the state needs its runner before the first resume.
 */
#include "engine/scene/routine.h"

#include <exception>

#include "engine/scene/routine_runner.h"
#include "engine/scene/routine_state.h"

namespace Velmo::Engine {

Routine Routine::promise_type::get_return_object() {
    auto owned = std::make_unique<RoutineState>();
    owned->frame = std::coroutine_handle<promise_type>::from_promise(*this);
    // The state owns the frame and the promise in it points back; moving a Routine moves only the
    // unique_ptr, so both pointers stay good.
    state = owned.get();
    return Routine(std::move(owned));
}

// Nothing here throws on purpose; an exception escaping a routine is a bug that must not pass silently.
void Routine::promise_type::unhandled_exception() noexcept { std::terminate(); }

RoutineAwaiter Routine::promise_type::await_transform(WaitSeconds wait) {
    if (state->stopped) return {false};
    double seconds = wait.Seconds();
    if (!(seconds >= 0.0)) seconds = 0.0;  // NaN and negative lengths wait one frame
    state->wait = RoutineWait::Seconds;
    // Both limits must pass: zero seconds awaited in frame 7 resumes in frame 8 at the earliest.
    state->resumeFrame = state->runner->FrameCount() + 1;
    state->resumeAt = state->runner->Realtime() + seconds;
    return {false};
}

RoutineAwaiter Routine::promise_type::await_transform(WaitFrames wait) {
    if (state->stopped) return {false};
    state->wait = RoutineWait::Frames;
    state->resumeFrame = state->runner->FrameCount() + wait.Frames();
    return {false};
}

RoutineAwaiter Routine::promise_type::await_transform(WaitUntil& wait) {
    if (state->stopped) return {false};
    const bool holds = wait.Holds();
    // The predicate is our caller's code and may have stopped this routine.
    if (state->stopped) return {false};
    // Goes straight on without suspending, so a condition that already holds costs no frame.
    if (holds) return {true};
    state->wait = RoutineWait::Predicate;
    state->predicate = &wait;
    state->resumeFrame = state->runner->FrameCount() + 1;
    return {false};
}

RoutineAwaiter Routine::promise_type::AwaitSignal(std::shared_ptr<const CompletionSignal> signal) {
    if (state->stopped) return {false};
    if (signal->done) return {true};
    state->wait = RoutineWait::Signal;
    state->signal = std::move(signal);
    return {false};
}

// An empty child counts as already over; a stopped parent must not be ready, or it would run past
// the await.
bool NestedRoutineAwaiter::await_ready() const noexcept { return !parent->stopped && !child->Valid(); }

bool NestedRoutineAwaiter::await_suspend(std::coroutine_handle<>) const {
    if (parent->stopped) return true;
    // True keeps the parent suspended; false resumes it at once, within the same step.
    return parent->runner->RunNested(*parent, std::move(*child));
}

Routine::Routine(std::unique_ptr<RoutineState> state) : state_(std::move(state)) {}
Routine::Routine(Routine&& other) noexcept = default;
Routine& Routine::operator=(Routine&& other) noexcept = default;
Routine::~Routine() = default;

std::unique_ptr<RoutineState> Routine::Release() { return std::move(state_); }

RoutineHandle Routine::Handle() const {
    if (!state_) return {};
    return RoutineHandle(Weak<RoutineState>(state_.get(), state_->lifetime.Token()));
}

}  // namespace Velmo::Engine
