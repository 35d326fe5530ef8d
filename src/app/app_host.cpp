#include "app/app_host.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <variant>

#include "app/host_painter.h"
#include "app/input_routing.h"
#include "engine/audio/audio_system.h"
#include "engine/core/clock.h"
#include "engine/core/numbers.h"

namespace Velmo::App {

AppHost::AppHost(Engine::WindowSize windowSize, HostServices services)
    : windowSize_(windowSize),
      services_(std::move(services)),
      audioSystem_(std::make_unique<Engine::AudioSystem>(services_.audio)) {
    panels_.Add(mainPanel_);
    SetWindowSize(windowSize);
}

AppHost::~AppHost() {
    if (!scene_.HasQuit()) scene_.Quit();
}

void AppHost::LoadGame(SceneAssembly assembly) {
    scene_.LoadScene([this, assembly = std::move(assembly)](Engine::Scene&) {
        if (assembly) assembly(*this);
    });
}

std::optional<std::string> AppHost::SaveDocument() const {
    return saveReader_ ? saveReader_() : std::nullopt;
}

void AppHost::Queue(Engine::InputEvent event) { input_.push_back(std::move(event)); }

void AppHost::SetClipboard(Engine::Clipboard* clipboard) {
    clipboard_ = clipboard;
    for (Engine::Panel* panel : panels_.InDrawOrder()) panel->SetClipboard(clipboard_);
}

bool AppHost::RunFrame(double seconds) {
    if (scene_.HasQuit()) return false;
    // Panels the game added since the last frame measure with the screen's fonts before they lay out, and
    // share the window's clipboard.
    if (painter_) painter_->Adopt(panels_);
    for (Engine::Panel* panel : panels_.InDrawOrder()) panel->SetClipboard(clipboard_);
    {
        // What handlers destroy waits for the whole batch, as it would inside one frame of the scene.
        Engine::Scene::Dispatch dispatch(scene_);
        while (!input_.empty() && !scene_.HasQuit()) {
            const Engine::InputEvent event = std::move(input_.front());
            input_.pop_front();
            Deliver(event);
        }
    }
    if (scene_.HasQuit()) return false;
    if (scene_.Paused()) {
        // In the background the game stands still, as a phone's app does: no frames, no sound, no replies
        // handed over. Only the reminders it scheduled are due on the wall clock.
        services_.notifier->Update(Engine::Clock::Current().UtcNow());
        return false;
    }
    scene_.Tick(seconds);
    panels_.Update(seconds);
    audioSystem_->Update(scene_);
    RenderLoopback(seconds);
    {
        Engine::Scene::Dispatch dispatch(scene_);
        services_.http->Pump();
    }
    services_.notifier->Update(Engine::Clock::Current().UtcNow());
    if (painter_ && painting_ == Painting::EveryFrame && painter_->NeedsPaint(scene_, panels_)) {
        painter_->Paint(scene_, panels_);
        return true;
    }
    return false;
}

void AppHost::Deliver(const Engine::InputEvent& event) {
    if (RouteToPanels(event, panels_)) return;
    std::visit(
        [this](const auto& e) {
            using T = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<T, Engine::Pause>) {
                scene_.SetPaused(true);
            } else if constexpr (std::is_same_v<T, Engine::Resume>) {
                scene_.SetPaused(false);
            } else if constexpr (std::is_same_v<T, Engine::FocusGained>) {
                scene_.SetFocused(true);
            } else if constexpr (std::is_same_v<T, Engine::FocusLost>) {
                scene_.SetFocused(false);
            } else if constexpr (std::is_same_v<T, Engine::Resized>) {
                SetWindowSize({e.width, e.height});
            } else if constexpr (std::is_same_v<T, Engine::Quit>) {
                scene_.Quit();
            }
        },
        event);
}

void AppHost::SetWindowSize(Engine::WindowSize size) {
    if (size.width <= 0 || size.height <= 0) return;
    windowSize_ = size;
    panels_.SetWindowSize(static_cast<float>(size.width), static_cast<float>(size.height));
}

void AppHost::RenderLoopback(double seconds) {
    Engine::AudioDevice& device = services_.audio;
    if (!device.Loopback() || !(seconds > 0.0)) return;
    // The mix advances as far as the clock did, fractions of a sample carried to the next frame; a long
    // stall is not caught up beyond a second.
    loopbackOwed_ = std::min(loopbackOwed_ + seconds * device.SampleRate(), double(device.SampleRate()));
    const double whole = std::floor(loopbackOwed_);
    loopbackOwed_ -= whole;
    const auto frames = static_cast<std::size_t>(Engine::SaturatingCast<std::int64_t>(whole));
    loopbackMix_.resize(frames * Engine::AudioDevice::RenderChannels);
    if (!loopbackMix_.empty()) device.RenderInto(loopbackMix_);
}

void AppHost::AttachCanvas(Engine::Canvas* canvas, Painting painting) {
    painter_.reset();
    painting_ = painting;
    if (!canvas) return;
    painter_ = std::make_unique<HostPainter>(*canvas);
    painter_->SetPixelRatio(pixelRatio_);
    if (!assetRoot_.empty()) painter_->SetAssetRoot(assetRoot_);
    painter_->Adopt(panels_);
}

Engine::Canvas* AppHost::AttachedCanvas() const { return painter_ ? &painter_->Target() : nullptr; }

void AppHost::SetPixelRatio(float ratio) {
    pixelRatio_ = ratio > 0.0f ? ratio : 1.0f;
    if (painter_) painter_->SetPixelRatio(pixelRatio_);
}

void AppHost::SetAssetRoot(const std::string& folder) {
    assetRoot_ = folder;
    audioSystem_->SetAssetRoot(folder);
    if (painter_) painter_->SetAssetRoot(folder);
}

Engine::Status AppHost::Paint() {
    if (!painter_) return Engine::Fail("no canvas to paint on");
    painter_->Adopt(panels_);
    painter_->Paint(scene_, panels_);
    return {};
}

}  // namespace Velmo::App
