#pragma once

// Runs the routines of one scene: starts them, resumes those whose wait is over, stops them and frees
// their frames. A frame is freed only while it is not on the call stack; a routine stopped in the middle
// of its own step is ended when the step returns.

#include <memory>
#include <vector>

#include "engine/scene/routine.h"
#include "engine/scene/routine_state.h"

namespace Velmo::Engine {

class Component;
class GameObject;
class Scene;

class RoutineRunner {
public:
    explicit RoutineRunner(Scene& scene) : scene_(scene) {}
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(const Component& owner);
    void StopAll();
    // Resumes every routine whose wait is over, in the order they were started.
    void ResumeDue();
    // Frees the bookkeeping of finished routines; only between dispatches.
    void Sweep();
    std::size_t RunningCount() const;

    // Called from a parent's co_await: adopts the child and runs its first step. True when the parent
    // must stay suspended.
    bool RunNested(RoutineState& parent, Routine child);
    // What awaiting a wait needs from the scene's clock.
    std::int64_t FrameCount() const;
    double Realtime() const;

private:
    void Step(RoutineState& state);
    void Finish(RoutineState& state, bool completed);
    void StopChain(RoutineState& member);
    void FreeFrame(RoutineState& state);
    bool Due(const RoutineState& state) const;

    Scene& scene_;
    std::vector<std::unique_ptr<RoutineState>> routines_;
};

}  // namespace Velmo::Engine
