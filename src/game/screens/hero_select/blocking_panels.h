#pragma once

// What a screen needs to know of the shell's overlay, which the shell (a room above the screens) draws on
// top of whichever screen is shown: whether one of its panels (settings, abandon, exit) is open and
// should take every input. A screen that acts on clicks in its world or on keys read from the whole window
// asks before acting. The shell implements it on a component; a scene search for this interface finds it.

namespace Velmo::Screens {

class BlockingPanels {
public:
    virtual ~BlockingPanels() = default;
    // True while a panel of the shell is open over the screen.
    virtual bool BlockingPanelOpen() const = 0;
};

}  // namespace Velmo::Screens
