#pragma once

// A screen component that shows a layout document. Overlays that several screens share (the shell's
// toolbar and panels) find the document of the screen on show by a search for this interface below the
// screen's root object, and add their elements to the document's root element.

namespace Velmo::Engine {
class Element;
}

namespace Velmo::Screens {

class ScreenDocument {
public:
    virtual ~ScreenDocument() = default;
    // The root element of the screen's document while it is built and on a panel, else nullptr.
    virtual Engine::Element* DocumentRoot() const = 0;
};

}  // namespace Velmo::Screens
