#pragma once

// Turns SDL's events into InputEvents, keeping the little state that needs: whether the window is
// minimised and which finger drives the pointer.
//
// Window::PollEvents feeds it; it is apart from the window so the mapping reads in one place.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/desktop/input_event.h"

union SDL_Event;

namespace Velmo::Engine {

// The window's size when an event arrives, for scaling touch and resize events.
struct WindowMetrics {
    int width = 0;
    int height = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
};

class EventTranslator {
public:
    // Appends what the event means, if anything, to `out`.
    void Translate(const SDL_Event& event, const WindowMetrics& metrics, std::vector<InputEvent>& out);

    bool Minimised() const { return minimised_; }

private:
    void TranslateWindowEvent(const SDL_Event& event, const WindowMetrics& metrics,
                              std::vector<InputEvent>& out);
    void TranslateFinger(const SDL_Event& event, const WindowMetrics& metrics, std::vector<InputEvent>& out);
    // Several SDL events mean each state, and they repeat: only a change is reported, as Pause or Resume.
    void SetMinimised(bool minimised, std::vector<InputEvent>& out);

    bool minimised_ = false;
    std::optional<std::int64_t> primaryFinger_;
};

}  // namespace Velmo::Engine
