#pragma once

// The game's four screens as the shell sees them: a root object for each with a screen component showing
// a document on one panel, the rift root carrying a real combat manager, a signed-in player, and the flow
// controller with its mobile shell. Reminders go to a notifier in memory and every setting to a store in
// memory. Frames are ticked on the scene and the panel together.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/preferences.h"
#include "engine/desktop/memory_notifier.h"
#include "engine/ui/panel.h"
#include "engine/ui/text_element.h"
#include "game/rift/rift_lobby.h"
#include "game/save/velmo_audio_preferences.h"
#include "game/screens/lobby_back_key.h"
#include "game/screens/screen_document.h"
#include "game/shell/game_flow_controller.h"
#include "game/shell/velmo_mobile_experience.h"
#include "game/shell/velmo_offline_reminders.h"
#include "rift_run_fixture.h"

namespace Velmo::Core::Testing {

// A screen that puts its document on the panel while it is enabled, with one button in its middle, and
// counts what reaches it.
class FakeScreen : public Engine::Component, public Screens::ScreenDocument {
public:
    explicit FakeScreen(Engine::Panel& panel) : panel_(&panel) {}
    // Where the document goes at the next enabling.
    void UsePanel(Engine::Panel& panel) { panel_ = &panel; }

    Engine::Element* DocumentRoot() const override { return document_.Get(); }

    int enables = 0;
    int disables = 0;
    int buttonClicks = 0;
    int enterKeys = 0;
    int documentClicks = 0;
    Engine::Button* button = nullptr;

protected:
    void OnEnable() override {
        ++enables;
        auto& document = panel_->Root().Emplace<Engine::Element>().Name(Object().Name()).FlexGrow(1);
        document.AlignItems(Engine::Align::Center).JustifyContent(Engine::Justify::Center);
        button = &document.Add(std::make_unique<Engine::Button>("CONFIRMAR")).Size(400, 300);
        button->OnClick([this] { ++buttonClicks; });
        document.OnClick([this] { ++documentClicks; });
        document_ = document.Handle();
    }
    void OnDisable() override {
        ++disables;
        if (auto* document = document_.Get()) document->RemoveFromHierarchy();
        document_ = {};
        button = nullptr;
    }

private:
    Engine::Panel* panel_;
    Engine::Weak<Engine::Element> document_;
};

// The lobby: a screen that may have a page open, which the back key closes, and that counts the reports.
class FakeLobby : public FakeScreen, public Screens::LobbyBackKey, public Combat::RiftLobby {
public:
    using FakeScreen::FakeScreen;
    bool TryHandleBackV23() override {
        const bool closed = pageOpen;
        pageOpen = false;
        return closed;
    }
    void ShowLastRiftResult() override { ++reports; }
    bool pageOpen = false;
    int reports = 0;
};

class ShellFixture : public Combat::Testing::RiftRunFixture {
protected:
    void SetUp() override {
        RiftRunFixture::SetUp();
        Save::VelmoAudioPreferences::SetStore(&preferences);
        Save::VelmoAudioPreferences::SetListener([this](float volume) { listenerVolumes.push_back(volume); });
        VelmoOfflineReminders::Install(&notifier, &preferences);
        panel.SetWindowSize(1600, 900);
    }
    void TearDown() override {
        Save::VelmoAudioPreferences::SetStore(nullptr);
        Save::VelmoAudioPreferences::SetListener({});
        VelmoOfflineReminders::Install(nullptr, nullptr);
        RiftRunFixture::TearDown();
    }

    // The four screens, each root inactive but the start screen's, and the run's manager on the rift root.
    void BuildScreens() {
        Player();
        Manager({}, false, false);
        riftRoot = root;
        riftScreen = scene.CreateObject("rift-screen", riftRoot).AddComponent<FakeScreen>(panel);
        startRoot = &scene.CreateObject("start");
        startScreen = startRoot->AddComponent<FakeScreen>(panel);
        characterRoot = &scene.CreateObject("character-select");
        characterScreen = characterRoot->AddComponent<FakeScreen>(panel);
        lobbyRoot = &scene.CreateObject("lobby");
        lobby = scene.CreateObject("lobby-menu", lobbyRoot).AddComponent<FakeLobby>(panel);
        for (auto* other : {riftRoot, characterRoot, lobbyRoot}) other->SetActive(false);
    }

    GameFlowController& Flow(GameFlowSettings settings = {}) {
        settings.startScreenRoot = startRoot;
        settings.characterSelectRoot = characterRoot;
        if (settings.lobbyRoot == nullptr) settings.lobbyRoot = lobbyRoot;
        settings.riftRoot = riftRoot;
        flowController = scene.CreateObject("flow").AddComponent<GameFlowController>(std::move(settings));
        shell = flowController->Object().GetComponent<VelmoMobileExperience>();
        return *flowController;
    }

    // Which roots are active, in the order start, hero selection, lobby, rift.
    std::vector<bool> ActiveRoots() const {
        return {startRoot->ActiveSelf(), characterRoot->ActiveSelf(), lobbyRoot->ActiveSelf(),
                riftRoot->ActiveSelf()};
    }

    void Frames(double seconds) {
        for (double t = 0.0; t < seconds; t += 1.0 / 60.0) {
            scene.Tick(1.0 / 60.0);
            panel.Update(1.0 / 60.0);
        }
    }

    // A press and release in the middle of the element, as the pointer does it.
    void Tap(const Engine::Element& element) {
        panel.UpdateLayout();
        const auto box = element.WorldBound();
        TapAt(box.x + box.width / 2, box.y + box.height / 2);
    }
    // At a point in panel units; the pointer speaks window pixels.
    void TapAt(float x, float y) {
        const float scale = panel.Scale();
        panel.PointerDown(x * scale, y * scale);
        panel.PointerUp(x * scale, y * scale);
    }
    void Press(Engine::Key key) {
        panel.KeyDown(key);
        Frames(1.0 / 60.0);
    }

    // The panel's button with the text, or nullptr.
    Engine::Button* ButtonNamed(const std::string& text) {
        for (auto* button : panel.Root().QueryAll<Engine::Button>()) {
            if (button->Text() == text) return button;
        }
        return nullptr;
    }
    std::vector<std::string> PanelButtons() {
        std::vector<std::string> texts;
        if (auto* overlay = shell->Overlay()) {
            for (auto* button : overlay->QueryAll<Engine::Button>()) texts.push_back(button->Text());
        }
        return texts;
    }

    Engine::PreferenceStore preferences;
    Engine::MemoryNotifier notifier;
    std::vector<float> listenerVolumes;
    Engine::Panel panel;
    Engine::GameObject* startRoot = nullptr;
    Engine::GameObject* characterRoot = nullptr;
    Engine::GameObject* lobbyRoot = nullptr;
    Engine::GameObject* riftRoot = nullptr;
    FakeScreen* startScreen = nullptr;
    FakeScreen* characterScreen = nullptr;
    FakeScreen* riftScreen = nullptr;
    FakeLobby* lobby = nullptr;
    GameFlowController* flowController = nullptr;
    VelmoMobileExperience* shell = nullptr;
};

}  // namespace Velmo::Core::Testing
