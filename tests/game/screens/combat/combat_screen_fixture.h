#pragma once

// A combat screen on a panel of its own, in the scene of a signed-in player, bound and ready; a run can be
// added with Manager(). Frames tick the scene and the panel together, so layout and the screen's clock
// move as in the game.

#include <memory>

#include "engine/ui/panel.h"
#include "game/screens/combat/rift_combat_ui.h"
#include "rift_run_fixture.h"

namespace Velmo::UI::Testing {

class CombatScreenFixture : public Combat::Testing::RiftRunFixture {
protected:
    void TearDown() override {
        if (screenObject != nullptr) scene.Destroy(*screenObject);
        scene.Tick(0.0);
        RiftRunFixture::TearDown();
    }

    // The screen, bound after its first millisecond.
    RiftCombatUI& Screen() {
        screenObject = &scene.CreateObject("combat-screen");
        ui = screenObject->AddComponent<RiftCombatUI>(&panel.Root());
        Frames(0.002, 0.002);
        return *ui;
    }

    void Frames(double seconds, double frame = 1.0 / 60.0) {
        for (double t = 0.0; t < seconds - 1e-9; t += frame) {
            scene.Tick(frame);
            panel.Update(frame);
        }
    }

    // Frames until the routine ends; the seconds it took, or -1 when it ran past the limit.
    double TimeUntilDone(const Engine::RoutineHandle& handle, double limit = 5.0, double frame = 0.001) {
        double elapsed = 0.0;
        while (handle.Running()) {
            if (elapsed > limit) return -1.0;
            scene.Tick(frame);
            panel.Update(frame);
            elapsed += frame;
        }
        return elapsed;
    }

    template <typename T = Engine::Element>
    T& Named(std::string_view name) {
        T* found = panel.Root().Q<T>(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    std::string TextOf(std::string_view name) { return Named<Engine::TextElement>(name).Text(); }
    // Not hidden by its own style, whatever its ancestors do.
    bool Shown(std::string_view name) {
        const Engine::StyleValue* display = Named(name).CodeStyle().Find(Engine::StyleProperty::Display);
        return display == nullptr ||
               *display != Engine::StyleValue(static_cast<std::uint8_t>(Engine::Display::None));
    }
    bool Displayed(std::string_view name) {
        panel.UpdateLayout();
        return Named(name).DisplayedInHierarchy();
    }

    Engine::Panel panel;
    Engine::GameObject* screenObject = nullptr;
    RiftCombatUI* ui = nullptr;
};

}  // namespace Velmo::UI::Testing
