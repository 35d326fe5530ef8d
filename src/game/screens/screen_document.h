#pragma once

// A screen component that shows a layout document. Overlays that several screens share (the shell's
// toolbar and panels) find the document of the screen on show by a search for this interface below the
// screen's root object, and add their elements to the document's root element.

namespace Velmo::Engine {
class Element;
}

namespace Velmo::Screens {

// Where the shell's toolbar stands on every document, in reference units: at the bottom right corner,
// its bottom edge kToolbarBottom above the document's and its right edge kToolbarRight in from the side,
// kToolbarHeight high and at most kToolbarWidth wide. A screen keeps that corner free of anything a
// player reads or clicks.
inline constexpr float kToolbarRight = 14.0f;
inline constexpr float kToolbarBottom = 86.0f;
inline constexpr float kToolbarHeight = 48.0f;
inline constexpr float kToolbarWidth = 230.0f;

class ScreenDocument {
public:
    virtual ~ScreenDocument() = default;
    // The root element of the screen's document while it is built and on a panel, else nullptr.
    virtual Engine::Element* DocumentRoot() const = 0;
};

}  // namespace Velmo::Screens
