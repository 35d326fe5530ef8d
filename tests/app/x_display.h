#pragma once

// The test's own connection to the X server a real window runs on: what the window shows, and closing it
// as a window manager's close button does. Input goes through xdotool, as a person's would.

#include <cstdint>
#include <string>

#include "engine/core/result.h"
#include "engine/graphics/rgba_image.h"

namespace Velmo::Testing {

class XDisplay {
public:
    // The display of $DISPLAY.
    static Engine::Result<XDisplay> Open();
    XDisplay(XDisplay&& other) noexcept;
    XDisplay& operator=(XDisplay&&) = delete;
    ~XDisplay();

    // The window's pixels as they are now.
    Engine::Result<Engine::RgbaImage> Capture(std::uint64_t window);
    // Asks the window to close (WM_DELETE_WINDOW), as a close button does.
    Engine::Status Close(std::uint64_t window);

private:
    explicit XDisplay(void* display) : display_(display) {}
    void* display_ = nullptr;
};

// How far apart two pictures look, from 0 (alike) to 255: the mean difference of their colours over a grid
// of 32 × 18 blocks laid on each, whatever its size, so the small differences of two renderers, two sizes
// or an animation do not count and a different screen does.
float PictureDistance(const Engine::RgbaImage& a, const Engine::RgbaImage& b);

}  // namespace Velmo::Testing
