#pragma once

// The game's one window: an SDL window with a renderer to draw into, and the events that reach it.
//
// The window is resizable and asks for HiDPI, so its size in points (where input and layout live) may be
// smaller than its drawable in device pixels (where text is rasterised); PixelRatio() relates them. The
// renderer is an accelerated one with vsync, so Present() waits for the display, except where the only
// OpenGL is a software rasteriser (Mesa's llvmpipe or softpipe): there SDL's own software renderer draws
// the same frames about three times faster. Under SDL_VIDEODRIVER=dummy the window lives only in memory,
// which gives headless, repeatable screenshots.
//
// Opening the window starts text input, so dead keys and input methods compose before text arrives, and
// installs the quit-signal handlers. Use from the main thread, the one that opened it.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/result.h"
#include "engine/desktop/event_translator.h"
#include "engine/desktop/input_event.h"
#include "engine/desktop/window_size.h"

struct SDL_Window;
struct SDL_Renderer;

namespace Velmo::Engine {

struct WindowOptions {
    std::string title = "Orvandel";
    WindowSize size{1600, 900};
    // Present() never returns sooner than one display refresh after the last one where the renderer has no
    // vsync, and nine tenths of one where it claims to, so a driver that ignores vsync cannot spin the frame
    // loop. Off for headless runs that go as fast as they can.
    bool paceFrames = true;
};

class Window {
public:
    // Fails with "no display: ..." when there is no display to open on (no DISPLAY or WAYLAND_DISPLAY,
    // and SDL_VIDEODRIVER does not name another driver such as dummy), or when SDL cannot reach it.
    // SDL's offscreen and dummy drivers are used only when SDL_VIDEODRIVER asks for them.
    static Result<std::unique_ptr<Window>> Open(const WindowOptions& options);

    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Renderer* Renderer() const { return renderer_; }
    SDL_Window* Handle() const { return window_; }
    // SDL's name for the renderer ("opengl", "software", ...).
    std::string RendererName() const;
    bool SoftwareRenderer() const { return softwareRenderer_; }
    // Whether the renderer waits for the display on Present().
    bool VsyncRenderer() const { return vsync_; }

    // In points.
    WindowSize Size() const;
    // The drawable, in device pixels.
    WindowSize PixelSize() const;
    // Device pixels per point across; 1 while the window has no width.
    float PixelRatio() const;
    bool IsMinimised() const { return translator_.Minimised(); }

    // Straight (not premultiplied) RGBA, four bytes a pixel, rows top to bottom, sides 1..1024.
    Status SetIcon(int width, int height, std::span<const std::uint8_t> rgba);

    // Every event waiting, translated; a quit signal since the last call adds a Quit.
    std::vector<InputEvent> PollEvents();
    // Sleeps until an event is waiting, a quit signal came or the time is up; true unless the time ran out.
    // An idle frame loop calls this in place of drawing a frame that would show nothing new.
    bool WaitForEvent(double timeoutSeconds);

    // Shows the frame drawn into the renderer, waiting for the display where vsync works.
    void Present();

private:
    Window() = default;
    Status CreateRenderer();
    WindowMetrics Metrics() const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool softwareRenderer_ = false;
    bool vsync_ = false;
    bool paceFrames_ = true;
    double minimumFrameSeconds_ = 0.0;
    std::uint64_t lastPresentCounter_ = 0;
    EventTranslator translator_;
};

}  // namespace Velmo::Engine
