#pragma once

// A component that writes each callback it receives to a shared journal ("a:Awake", "b:Update"), with
// optional actions run inside a callback, so tests can act from within a dispatch.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Velmo::Testing {

using Journal = std::vector<std::string>;

class Recorder : public Engine::Component {
public:
    using Action = std::function<void(Recorder&)>;

    Recorder(std::string name, Journal& journal) : name_(std::move(name)), journal_(&journal) {}

    Action onAwake, onEnable, onStart, onUpdate, onDisable, onDestroy;

protected:
    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", onEnable); }
    void Start() override { Note("Start", onStart); }
    void Update() override { Note("Update", onUpdate); }
    void OnDisable() override { Note("OnDisable", onDisable); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause:1" : "Pause:0", {}); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus:1" : "Focus:0", {}); }
    void OnApplicationQuit() override { Note("Quit", {}); }

private:
    void Note(const char* event, const Action& action) {
        journal_->push_back(name_ + ":" + event);
        if (action) action(*this);
    }

    std::string name_;
    Journal* journal_;
};

// Recorders of fixed priorities, for ordering tests.
template <int Rank>
class RankedRecorder : public Recorder {
public:
    static constexpr int kPriority = Rank;
    using Recorder::Recorder;
};

}  // namespace Velmo::Testing
