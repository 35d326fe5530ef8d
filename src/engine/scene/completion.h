#pragma once

// A one-shot signal a routine can wait for, optionally carrying a value.
//
// This is how a routine awaits a request: the caller hands a copy to whoever finishes the work (an HTTP
// reply handler, a dialog), which completes it later; the waiting routine resumes in the next frame's
// routine pass. Copies share one signal. Main thread only, like the rest of the scene.
//
// The value is read with Value() after the wait: `co_await reply;` yields nothing, so that no co_await ever
// sits inside a condition or an initialiser (see routine.h).

#include <memory>
#include <optional>
#include <utility>

namespace Velmo::Engine {

struct CompletionSignal {
    bool done = false;
};

template <typename T = void>
class Completion {
public:
    Completion() : state_(std::make_shared<State>()) {}

    // Completes with a value; false (and the value dropped) when already complete.
    bool Complete(T value) {
        if (state_->done) return false;
        state_->value = std::move(value);
        state_->done = true;
        return true;
    }
    bool Done() const { return state_->done; }
    // The value once Done(); nullptr before.
    const T* Value() const { return state_->value ? &*state_->value : nullptr; }

    std::shared_ptr<const CompletionSignal> Signal() const { return state_; }

private:
    struct State : CompletionSignal {
        std::optional<T> value;
    };
    std::shared_ptr<State> state_;
};

template <>
class Completion<void> {
public:
    Completion() : state_(std::make_shared<CompletionSignal>()) {}

    bool Complete() {
        if (state_->done) return false;
        state_->done = true;
        return true;
    }
    bool Done() const { return state_->done; }
    std::shared_ptr<const CompletionSignal> Signal() const { return state_; }

private:
    std::shared_ptr<CompletionSignal> state_;
};

}  // namespace Velmo::Engine
