/*
 * Keeps the toolbar and at most one panel on whichever screen is showing, and turns the back key
 * into navigation. Update watches for a change of screen and lets AttachCheck move the shell to
 * the new document root. The showing flags survive that move, so an open panel is rebuilt there.
 * Key listeners just raise backPressed_, which Update passes to HandleBack, while the toolbar's
 * back button calls it directly. Pausing schedules the offline reminder; resuming cancels it.
 */
#include "game/shell/velmo_mobile_experience.h"

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/weak_handle.h"
#include "engine/ui/panel.h"
#include "game/rift/rift_combat_manager.h"
#include "game/save/velmo_audio_preferences.h"
#include "game/screens/lobby_back_key.h"
#include "game/screens/screen_document.h"
#include "game/shell/game_flow_controller.h"
#include "game/shell/velmo_offline_reminders.h"

namespace Velmo::Core {
namespace {

bool ActiveRoot(const Engine::GameObject* root) { return root != nullptr && root->ActiveInHierarchy(); }

}  // namespace

void VelmoMobileExperience::Awake() {
    // May be empty when the shell sits on another object; Flow then falls back to the live
    // controller.
    flow_ = Engine::MakeWeak(Object().GetComponent<GameFlowController>());
    Save::VelmoAudioPreferences::Apply();
    VelmoOfflineReminders::RequestPermissionOnLaunch();
}

void VelmoMobileExperience::OnEnable() {
    VelmoOfflineReminders::CancelPending();
    // Zero lies in the past for any clock reading, so the next Update checks at once.
    nextAttach_ = 0.0;
}

void VelmoMobileExperience::Update() {
    const double now = Time().RealtimeSinceStart();
    // The back key is heard through the attached document's panel, so a screen on a panel of its own must
    // not wait for the next check to have it.
    if (now >= nextAttach_ || CurrentRoot() != attachedScreen_.Get()) {
        // A screen whose document is not ready leaves attachedScreen_ as it was, so the comparison
        // above keeps failing and the check repeats each frame until the document can be used.
        nextAttach_ = now + kAttachInterval;
        AttachCheck();
    }
    if (backPressed_) {
        // Cleared before the call, so several presses within one frame count as one step. Handling
        // it here also keeps HandleBack from rebuilding elements while their key event is still
        // being delivered.
        backPressed_ = false;
        HandleBack();
    }
}

void VelmoMobileExperience::OnApplicationPause(bool paused) {
    // Stored first because OnApplicationFocus reads it: gaining focus while still paused must not
    // cancel the reminder just scheduled.
    lastPaused_ = paused;
    if (paused) {
        VelmoOfflineReminders::ScheduleIfAllowed();
        return;
    }
    VelmoOfflineReminders::CancelPending();
    nextAttach_ = 0.0;
}

void VelmoMobileExperience::OnApplicationFocus(bool focused) {
    if (focused && !lastPaused_) VelmoOfflineReminders::CancelPending();
}

// A phone keeps its reminder after the game has quit; the desktop's schedule ends with the process, so the
// reminder goes with it rather than linger as a stored id.
void VelmoMobileExperience::OnApplicationQuit() { VelmoOfflineReminders::CancelPending(); }

// The listeners capture this component, so they must leave the document with it.
void VelmoMobileExperience::OnDestroy() { Detach(); }

VelmoMobileExperience::ShellPanel VelmoMobileExperience::OpenPanel() const {
    if (showingAbandon_) return ShellPanel::Abandon;
    if (showingExit_) return ShellPanel::Exit;
    if (showingSettings_) return ShellPanel::Settings;
    return ShellPanel::None;
}

GameFlowController* VelmoMobileExperience::Flow() {
    if (!flow_) flow_ = Engine::MakeWeak(GameFlowController::Instance());
    return flow_.Get();
}

Engine::GameObject* VelmoMobileExperience::CurrentRoot() {
    auto* flow = Flow();
    if (flow == nullptr) return nullptr;
    // The first active root wins, so the rift outranks the lobby if both happen to be on.
    for (auto* candidate :
         {flow->RiftRoot(), flow->LobbyRoot(), flow->CharacterSelectRoot(), flow->StartScreenRoot()}) {
        if (ActiveRoot(candidate)) return candidate;
    }
    return nullptr;
}

Screens::ScreenDocument* VelmoMobileExperience::CurrentDocument() {
    Engine::GameObject* root = CurrentRoot();
    // The search includes inactive objects, so the result may be a hidden document; AttachCheck
    // turns that down.
    return root != nullptr ? root->GetComponentInChildren<Screens::ScreenDocument>(true) : nullptr;
}

void VelmoMobileExperience::AttachCheck() {
    Engine::GameObject* screen = CurrentRoot();
    auto* document = CurrentDocument();
    auto* component = dynamic_cast<Engine::Component*>(document);
    // Returning here keeps the old attachment until the new document is enabled and has a root.
    if (component == nullptr || !component->ActiveAndEnabled()) return;
    Engine::Element* root = document->DocumentRoot();
    if (root == nullptr) return;
    attachedScreen_ = Engine::MakeWeak(screen);

    // Both are compared, since the same component can come back with a different root. The
    // toolbar, and the overlay if a panel is open, must also still be children of that root.
    if (activeDocument_.Get() == component && attachedRoot_.Get() == root) {
        auto* toolbar = toolbar_.Get();
        auto* overlay = overlay_.Get();
        const bool panelOpen = OpenPanel() != ShellPanel::None;
        if (toolbar != nullptr && toolbar->Parent() == root &&
            (!panelOpen || (overlay != nullptr && overlay->Parent() == root))) {
            // The overlay is raised last, so its veil covers the toolbar as well.
            toolbar->BringToFront();
            if (overlay != nullptr) overlay->BringToFront();
            return;
        }
    }
    // Detach clears attachedRoot_, so the new root is stored after it, and before CreateToolbar
    // and BuildOverlay, which read it.
    Detach();
    activeDocument_ = Engine::MakeWeak(component);
    attachedRoot_ = root->Handle();
    ListenForBackKey(*root);
    CreateToolbar();
    if (OpenPanel() != ShellPanel::None) BuildOverlay();
}

void VelmoMobileExperience::Detach() {
    if (auto* toolbar = toolbar_.Get()) toolbar->RemoveFromHierarchy();
    if (auto* overlay = overlay_.Get()) overlay->RemoveFromHierarchy();
    // This listener may sit on the panel's root, outside the shell's own elements, so removing
    // those would not end it.
    backKeyListener_.Remove();
    activeDocument_ = {};
    attachedRoot_ = {};
    toolbar_ = {};
    overlay_ = {};
}

// The back key reaches the panel's root from wherever the focus is, unless something on the way keeps it.
void VelmoMobileExperience::ListenForBackKey(Engine::Element& documentRoot) {
    Engine::Element& listener =
        documentRoot.OwnerPanel() != nullptr ? documentRoot.OwnerPanel()->Root() : documentRoot;
    backKeyListener_ = listener.On(Engine::EventType::KeyDown, [this](Engine::Event& event) {
        if (event.key == Engine::Key::Escape) backPressed_ = true;
    });
}

void VelmoMobileExperience::BlockInputBelow(Engine::Element& element) {
    using Engine::EventType;
    // The buttons and sliders inside get these events first; the events stop here on their way up
    // to the screen.
    for (auto type : {EventType::PointerDown, EventType::PointerUp, EventType::Click, EventType::Wheel,
                      EventType::TextInput}) {
        element.On(type, [](Engine::Event& event) { event.StopPropagation(); });
    }
    element.On(EventType::KeyDown, [this](Engine::Event& event) {
        // Propagation ends in this handler, so the listener on the panel's root never hears this
        // Escape and the flag has to be raised here too.
        if (event.key == Engine::Key::Escape) backPressed_ = true;
        // Tab would walk the focus out to the fields of the screen below.
        if (event.key == Engine::Key::Tab) event.PreventDefault();
        event.StopPropagation();
    });
}

// Goes back one step at a time. In the rift, the abandon question returns to the settings, the
// next press closes them, and another opens them again.
void VelmoMobileExperience::HandleBack() {
    if (showingAbandon_) {
        showingAbandon_ = false;
        showingSettings_ = true;
        BuildOverlay();
        return;
    }
    if (showingSettings_ || showingExit_) {
        CloseSettings();
        return;
    }
    auto* flow = Flow();
    if (flow == nullptr) return;
    if (ActiveRoot(flow->LobbyRoot())) {
        auto* lobby = flow->LobbyRoot()->GetComponentInChildren<Screens::LobbyBackKey>(true);
        // The lobby may use up the key for something of its own; the exit question comes up when
        // it declines.
        if (lobby != nullptr && lobby->TryHandleBackV23()) return;
        ShowExitConfirmation();
    } else if (ActiveRoot(flow->RiftRoot())) {
        OpenSettings();
    } else if (ActiveRoot(flow->CharacterSelectRoot())) {
        // Just the roots are switched here; the session is not touched.
        flow->SetMainRoots(true, false, false, false);
    } else {
        ShowExitConfirmation();
    }
}

void VelmoMobileExperience::OpenSettings() {
    showingSettings_ = true;
    showingExit_ = false;
    showingAbandon_ = false;
    BuildOverlay();
}

void VelmoMobileExperience::ShowExitConfirmation() {
    showingSettings_ = false;
    showingExit_ = true;
    showingAbandon_ = false;
    BuildOverlay();
}

// Reached from the settings panel, which is built when showingExit_ is false, so that flag needs
// no reset.
void VelmoMobileExperience::GoToAbandon() {
    showingSettings_ = false;
    showingAbandon_ = true;
    BuildOverlay();
}

void VelmoMobileExperience::CloseSettings() {
    // With the flags left set, the next AttachCheck would find its overlay missing and build the
    // panel again.
    showingSettings_ = false;
    showingExit_ = false;
    showingAbandon_ = false;
    if (auto* overlay = overlay_.Get()) overlay->RemoveFromHierarchy();
    overlay_ = {};
}

void VelmoMobileExperience::ConfirmAbandon() {
    Combat::RiftCombatManager* manager = nullptr;
    if (auto* flow = Flow(); flow != nullptr && flow->RiftRoot() != nullptr) {
        manager = flow->RiftRoot()->GetComponentInChildren<Combat::RiftCombatManager>(true);
    }
    // The panel closes before the run is abandoned, so it is not carried over to the screen that
    // follows. The run may have ended while the question was open, hence the check below.
    CloseSettings();
    if (manager != nullptr && manager->RunActive()) manager->AbandonRun();
}

// Nothing is saved here: the player state saves on its own, and quitting reaches every component.
void VelmoMobileExperience::ConfirmExit() { GetScene().Quit(); }

}  // namespace Velmo::Core
