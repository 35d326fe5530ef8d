#pragma once

// A component that wants a notice box drawn over every panel of the frame (a maintenance warning, say)
// implements this; the host's painter finds it by a scene search and draws what it describes, so the
// component itself needs no graphics.

#include <optional>
#include <string>

#include "engine/core/rect.h"

namespace Velmo::Engine {

struct ScreenNotice {
    // In the screen's pixels.
    Rect rect;
    std::string title;
    std::string body;

    bool operator==(const ScreenNotice&) const = default;
};

class ScreenNoticeSource {
public:
    virtual ~ScreenNoticeSource() = default;
    // The box for a screen of that size, or nullopt when none shows.
    virtual std::optional<ScreenNotice> NoticeFor(float screenWidth, float screenHeight) const = 0;
};

}  // namespace Velmo::Engine
