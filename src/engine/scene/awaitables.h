#pragma once

// What a routine can wait for, besides a nested routine and a Completion.
//
// WaitSeconds and WaitFrames are plain numbers and may be awaited in place (`co_await WaitFrames(1);`).
// WaitUntil owns a function, so, like every awaitable that owns something, it must be named first and
// awaited as an lvalue; awaiting it in place does not compile. See routine.h for why.

#include <cstdint>
#include <functional>

namespace Velmo::Engine {

// Resumes in the first frame after at least `seconds` of real time passed, never in the current frame.
class WaitSeconds {
public:
    explicit WaitSeconds(double seconds) : seconds_(seconds) {}
    double Seconds() const { return seconds_; }

private:
    double seconds_;
};

// Resumes `frames` frames later (at least one).
class WaitFrames {
public:
    explicit WaitFrames(std::int64_t frames = 1) : frames_(frames < 1 ? 1 : frames) {}
    std::int64_t Frames() const { return frames_; }

private:
    std::int64_t frames_;
};

// Goes on at once when the predicate already holds; otherwise checks it once a frame from the next one.
class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> predicate) : predicate_(std::move(predicate)) {}
    bool Holds() const { return predicate_ && predicate_(); }

private:
    std::function<bool()> predicate_;
};

}  // namespace Velmo::Engine
