#pragma once

// The controls every screen shares, as a phone game has them: a small toolbar with a back and a settings
// button on the document of whichever screen is on show, the back key (Escape), and a modal overlay with
// three panels: settings (the three volumes, back to the city, leave the game), abandoning the rift, and
// leaving the game. It also passes the app's pause, focus and quit events to the return reminders.
//
// The flow controller adds it to its own object. Every quarter of a second it checks that the toolbar,
// and an open panel, stand on the current screen's document, moving them when the screen changed and
// bringing them to the front of what others added since. Nothing passes through an open panel or the
// toolbar's buttons to the screen below: not a click, and not a key (the first-hero screen takes Enter
// as its confirmation). The toolbar's empty space lets taps through.

#include <cstdint>

#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/ui/element.h"
#include "game/screens/hero_select/blocking_panels.h"

namespace Velmo::Screens {
class ScreenDocument;
}

namespace Velmo::Core {

class GameFlowController;

class VelmoMobileExperience final : public Engine::Component, public Screens::BlockingPanels {
public:
    static constexpr int kPriority = 800;
    static constexpr double kAttachInterval = 0.25;

    enum class ShellPanel : std::uint8_t { None, Settings, Abandon, Exit };

    // The back action, shared by the back key and the toolbar's back button.
    void HandleBack();
    void OpenSettings();
    // Closes every panel.
    void CloseSettings();
    void ShowExitConfirmation();

    ShellPanel OpenPanel() const;
    bool BlockingPanelOpen() const override { return OpenPanel() != ShellPanel::None; }
    // The elements on show now; nullptr while there are none.
    Engine::Element* Toolbar() const { return toolbar_.Get(); }
    Engine::Element* Overlay() const { return overlay_.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    GameFlowController* Flow();
    // The screen root on show: the first active of rift, lobby, hero selection and start screen.
    Engine::GameObject* CurrentRoot();
    Screens::ScreenDocument* CurrentDocument();
    void AttachCheck();
    void Detach();
    void CreateToolbar();
    void BuildOverlay();
    void FillSettings(Engine::Element& panel);
    void FillAbandon(Engine::Element& panel);
    void FillExit(Engine::Element& panel);
    void GoToAbandon();
    void ConfirmAbandon();
    void ConfirmExit();
    // Keeps pointer and key events that reach `element` from going on to what lies below it; Escape is
    // taken as the back key on the way.
    void BlockInputBelow(Engine::Element& element);
    void ListenForBackKey(Engine::Element& documentRoot);

    Engine::Weak<GameFlowController> flow_;
    Engine::Weak<Engine::Component> activeDocument_;
    // The screen root the toolbar was last put on, so that a new screen gets it on its first frame.
    Engine::Weak<Engine::GameObject> attachedScreen_;
    Engine::Weak<Engine::Element> attachedRoot_;
    Engine::Weak<Engine::Element> toolbar_;
    Engine::Weak<Engine::Element> overlay_;
    Engine::EventHandle backKeyListener_;
    bool showingSettings_ = false;
    bool showingExit_ = false;
    bool showingAbandon_ = false;
    double nextAttach_ = 0.0;
    bool lastPaused_ = false;
    bool backPressed_ = false;
};

}  // namespace Velmo::Core
