// The frame loop and the application events: what the scene does each frame and when the app is paused,
// loses focus or quits.

#include "engine/core/log.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/scene.h"

namespace Velmo::Engine {

// Calls `callback` on every active, enabled component, by priority. Works on a copy of the order, so
// components added meanwhile wait for the next pass and destroyed ones drop out.
template <typename Callback>
void Scene::ForEachLive(Callback callback) {
    const std::vector<Component*> snapshot = ordered_;
    for (Component* component : snapshot) {
        if (component->ActiveAndEnabled()) callback(*component);
    }
}

void Scene::Tick(double realDeltaSeconds) {
    if (quit_) return;
    if (ticking_) {
        Log::Error("[Scene] A frame cannot start inside another.");
        return;
    }
    ticking_ = true;
    {
        Dispatch dispatch(*this);
        time_.BeginFrame(realDeltaSeconds);
        ForEachLive([](Component& component) {
            if (component.started_) return;
            component.started_ = true;
            component.Start();
        });
        // Those that became ready during the Start pass start next frame and only then update.
        ForEachLive([](Component& component) {
            if (component.started_) component.Update();
        });
        delayed_.RunDue(time_.RealtimeSinceStart());
        routines_->ResumeDue();
    }
    ticking_ = false;
}

void Scene::SetPaused(bool paused) {
    if (paused_ == paused || quit_) return;
    paused_ = paused;
    Dispatch dispatch(*this);
    ForEachLive([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Scene::SetFocused(bool focused) {
    if (focused_ == focused || quit_) return;
    focused_ = focused;
    Dispatch dispatch(*this);
    ForEachLive([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void Scene::Quit() {
    if (quit_) return;
    quit_ = true;
    {
        Dispatch dispatch(*this);
        ForEachLive([](Component& component) { component.OnApplicationQuit(); });
    }
    Dispatch dispatch(*this);
    for (GameObject* root : RootObjects()) Destroy(*root);
}

}  // namespace Velmo::Engine
