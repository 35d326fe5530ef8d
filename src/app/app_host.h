#pragma once

// The running game without its main function: the scene, the panels of the window, sound, HTTP, the
// keyring and notifications, and the frame that drives them all. The game's window loop and the test
// driver both host the game through it, so the driver plays the same frames the player sees.
//
// One frame: the input queued since the last one goes to the panels (pause, resume, focus, resize and quit
// to the app itself); the scene ticks; the panels run their timers and lay out; sound follows the scene's
// audio sources; HTTP replies are handed over; due notifications show; and, when a canvas is attached and
// something changed, the world and the panels are painted. While the app is paused (in the background)
// frames stand still: only input, which may resume it, and due notifications are handled.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/core/result.h"
#include "engine/desktop/credential_vault.h"
#include "engine/desktop/input_event.h"
#include "engine/desktop/notifier.h"
#include "engine/desktop/window_size.h"
#include "engine/net/http_client.h"
#include "engine/scene/scene.h"
#include "engine/ui/panel.h"
#include "engine/ui/panel_stack.h"

namespace Velmo::Engine {
class AudioSystem;
class Canvas;
}  // namespace Velmo::Engine

namespace Velmo::App {

class HostPainter;

// The outside world as the host reaches it; the game picks the real ones, the driver doubles.
struct HostServices {
    std::unique_ptr<Engine::HttpClient> http;
    std::unique_ptr<Engine::CredentialVault> vault;
    std::unique_ptr<Engine::Notifier> notifier;
    Engine::AudioDevice audio = Engine::AudioDevice::Silent();
};

class AppHost {
public:
    // Builds the game's first scene; called inside the scene's load, so what it makes wakes together.
    using SceneAssembly = std::function<void(AppHost&)>;
    // The signed-in player's save document as JSON text, or nullopt when nobody is signed in.
    using SaveReader = std::function<std::optional<std::string>()>;

    AppHost(Engine::WindowSize windowSize, HostServices services);
    // Quits first if nothing did, so components always see the quit path.
    ~AppHost();
    AppHost(const AppHost&) = delete;
    AppHost& operator=(const AppHost&) = delete;

    Engine::Scene& GameScene() { return scene_; }
    Engine::PanelStack& Panels() { return panels_; }
    // The panel the game's screens live in; other panels may be added to Panels() beside it.
    Engine::Panel& MainPanel() { return mainPanel_; }
    Engine::HttpClient& Http() { return *services_.http; }
    // HTTP requests whose replies are still to come.
    std::size_t InFlight() const { return services_.http->InFlight(); }
    Engine::CredentialVault& Vault() { return *services_.vault; }
    Engine::Notifier& Notifications() { return *services_.notifier; }
    Engine::AudioDevice& Audio() { return services_.audio; }
    Engine::WindowSize WindowSize() const { return windowSize_; }

    void LoadGame(SceneAssembly assembly);
    void SetSaveReader(SaveReader reader) { saveReader_ = std::move(reader); }
    // The clipboard text fields of every panel copy to and paste from; null: each panel's own in memory.
    // It must outlive its use.
    void SetClipboard(Engine::Clipboard* clipboard);
    std::optional<std::string> SaveDocument() const;

    // Input for the next frame, in window pixels.
    void Queue(Engine::InputEvent event);
    // True when the frame painted the canvas, which the caller then presents.
    bool RunFrame(double seconds);
    bool Paused() const { return scene_.Paused(); }
    bool HasQuit() const { return scene_.HasQuit(); }

    // Drawing: the canvas must outlive the host or be detached (null) first. Attaching it gives every
    // panel the fonts of the screen for measuring. A window's canvas is painted by each frame that may
    // show something new while the app is not paused; an offscreen one only when Paint is called (a
    // screenshot), paused or not.
    enum class Painting : std::uint8_t { EveryFrame, OnRequest };
    void AttachCanvas(Engine::Canvas* canvas, Painting painting = Painting::EveryFrame);
    Engine::Canvas* AttachedCanvas() const;
    // Device pixels per window pixel (2 on a HiDPI screen), and the folder image paths start at.
    void SetPixelRatio(float ratio);
    void SetAssetRoot(const std::string& folder);
    Engine::Status Paint();

private:
    void Deliver(const Engine::InputEvent& event);
    void SetWindowSize(Engine::WindowSize size);
    void RenderLoopback(double seconds);

    Engine::WindowSize windowSize_;
    HostServices services_;
    // The scene goes before the panels it may hold handles into, and the audio system before its device.
    Engine::PanelStack panels_;
    Engine::Panel mainPanel_;
    std::unique_ptr<Engine::AudioSystem> audioSystem_;
    std::unique_ptr<HostPainter> painter_;
    Painting painting_ = Painting::EveryFrame;
    float pixelRatio_ = 1.0f;
    std::string assetRoot_;
    Engine::Scene scene_;
    std::deque<Engine::InputEvent> input_;
    SaveReader saveReader_;
    Engine::Clipboard* clipboard_ = nullptr;
    std::vector<float> loopbackMix_;
    double loopbackOwed_ = 0.0;
};

}  // namespace Velmo::App
