#include "engine/desktop/window.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <thread>

#include <SDL.h>

#include "engine/core/numbers.h"
#include "engine/desktop/quit_signals.h"

namespace Velmo::Engine {
namespace {

bool EnvironmentSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

std::string SdlError() {
    const char* error = SDL_GetError();
    return error != nullptr && *error != '\0' ? error : "unknown error";
}

// Mesa's software rasterisers, under the names their GL_RENDERER strings use.
bool IsSoftwareGl(std::string_view glRenderer) {
    for (const std::string_view name : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"}) {
        if (glRenderer.find(name) != std::string_view::npos) return true;
    }
    return false;
}

// The GL_RENDERER string of the current context, read through SDL so we link no GL library.
std::string CurrentGlRenderer() {
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    auto* getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (getString == nullptr) return {};
    const unsigned char* text = getString(kGlRenderer);
    return text != nullptr ? reinterpret_cast<const char*>(text) : std::string();
}

}  // namespace

Result<std::unique_ptr<Window>> Window::Open(const WindowOptions& options) {
    if (!EnvironmentSet("SDL_VIDEODRIVER") && !EnvironmentSet("DISPLAY") &&
        !EnvironmentSet("WAYLAND_DISPLAY")) {
        return Fail(
            "no display: neither DISPLAY nor WAYLAND_DISPLAY is set (SDL_VIDEODRIVER=dummy runs without "
            "one)");
    }
    // Ours go in first, so SDL finds the signals taken and leaves them be.
    InstallQuitSignalHandlers();
    // A game in a window should not switch off the desktop's compositor, nor keep the screen awake while
    // it sits idle on a menu. These yield to the same settings made in the environment.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Fail("no display: " + SdlError());
    // When no real display answers, SDL falls back to its offscreen driver unasked, and the player would
    // face a game running in a window nobody can see.
    const std::string_view driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    if (!EnvironmentSet("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return Fail("no display: the display named by DISPLAY or WAYLAND_DISPLAY cannot be reached");
    }

    std::unique_ptr<Window> window(new Window());
    window->paceFrames_ = options.paceFrames;
    window->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.size.width, options.size.height,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window->window_ == nullptr) return Fail("window: " + SdlError());
    if (auto status = window->CreateRenderer(); !status) return Fail(status.Error());

    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window->window_);
    const int refresh =
        display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
    // Where vsync paces the frames, a floor just under the refresh never makes a frame miss its vblank.
    window->minimumFrameSeconds_ = (window->vsync_ ? 0.9 : 1.0) / (refresh > 0 ? refresh : 60);
    window->lastPresentCounter_ = SDL_GetPerformanceCounter();
    SDL_StartTextInput();
    return window;
}

Status Window::CreateRenderer() {
    constexpr Uint32 vsync = SDL_RENDERER_PRESENTVSYNC;
    // A renderer the player chose by SDL_RENDER_DRIVER is taken as it is.
    const bool chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    renderer_ = SDL_CreateRenderer(window_, -1, chosen ? vsync : SDL_RENDERER_ACCELERATED | vsync);
    SDL_RendererInfo info{};
    if (renderer_ != nullptr && !chosen && SDL_GetRendererInfo(renderer_, &info) == 0 &&
        std::string_view(info.name).starts_with("opengl") && IsSoftwareGl(CurrentGlRenderer())) {
        SDL_DestroyRenderer(renderer_);
        // The software renderer would otherwise hand each frame to that same slow GL to reach the window.
        // Drawn straight into the window's own framebuffer (shared memory on X11) it skips GL, and vsync.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | vsync);
        if (renderer_ == nullptr) {
            // Wayland has no such framebuffer: through GL after all.
            SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | vsync);
        }
    }
    // Whatever SDL has; under the dummy driver that is its software renderer.
    if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, vsync);
    if (renderer_ == nullptr || SDL_GetRendererInfo(renderer_, &info) != 0) {
        return Fail("renderer: " + SdlError());
    }
    softwareRenderer_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // The software renderer claims vsync, but only a framebuffer that goes through GL can give it.
    const char* driverName = SDL_GetCurrentVideoDriver();
    const std::string_view driver = driverName != nullptr ? driverName : "";
    const bool directFramebuffer = !SDL_GetHintBoolean(SDL_HINT_FRAMEBUFFER_ACCELERATION, SDL_TRUE) ||
                                   driver == "dummy" || driver == "offscreen";
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && !(softwareRenderer_ && directFramebuffer);
    return Status::Success();
}

Window::~Window() {
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) {
        SDL_StopTextInput();
        SDL_DestroyWindow(window_);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string Window::RendererName() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "";
}

WindowSize Window::Size() const {
    WindowSize size;
    SDL_GetWindowSize(window_, &size.width, &size.height);
    return size;
}

WindowSize Window::PixelSize() const {
    WindowSize size;
    if (SDL_GetRendererOutputSize(renderer_, &size.width, &size.height) != 0) return Size();
    return size;
}

float Window::PixelRatio() const {
    const WindowSize points = Size();
    if (points.width <= 0) return 1.0f;
    return static_cast<float>(PixelSize().width) / static_cast<float>(points.width);
}

WindowMetrics Window::Metrics() const {
    const WindowSize points = Size();
    const WindowSize pixels = PixelSize();
    return {points.width, points.height, pixels.width, pixels.height};
}

Status Window::SetIcon(int width, int height, std::span<const std::uint8_t> rgba) {
    constexpr int kMaxSide = 1024;
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
        return Fail("window icon: each side must be 1 to 1024 pixels");
    }
    if (rgba.size() != std::size_t(width) * std::size_t(height) * 4) {
        return Fail("window icon: the pixels do not match the size");
    }
    // SDL copies the pixels into an icon of its own, so the surface only borrows ours for the call.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width,
                                                              height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return Fail("window icon: " + SdlError());
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
    return Status::Success();
}

std::vector<InputEvent> Window::PollEvents() {
    std::vector<InputEvent> events;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) translator_.Translate(event, Metrics(), events);
    if (TakeQuitSignal() && (events.empty() || !std::holds_alternative<Quit>(events.back()))) {
        events.push_back(Quit{});
    }
    return events;
}

bool Window::WaitForEvent(double timeoutSeconds) {
    // SDL retries its wait when a signal interrupts it, so the wait goes in slices to notice quit signals.
    constexpr double kSliceSeconds = 0.1;
    // NaN waits not at all, and no wait outlasts a day.
    const double seconds = timeoutSeconds > 0.0 ? std::min(timeoutSeconds, 86'400.0) : 0.0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (true) {
        if (QuitSignalPending()) return true;
        const double left =
            std::chrono::duration<double>(deadline - std::chrono::steady_clock::now()).count();
        const int milliseconds = CeilToInt(std::clamp(left, 0.0, kSliceSeconds) * 1000.0);
        if (SDL_WaitEventTimeout(nullptr, milliseconds) != 0) return true;
        if (left <= kSliceSeconds) return QuitSignalPending();
    }
}

void Window::Present() {
    SDL_RenderPresent(renderer_);
    if (!paceFrames_) return;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - lastPresentCounter_) / frequency;
    if (elapsed < minimumFrameSeconds_) {
        std::this_thread::sleep_for(std::chrono::duration<double>(minimumFrameSeconds_ - elapsed));
    }
    lastPresentCounter_ = SDL_GetPerformanceCounter();
}

}  // namespace Velmo::Engine
