#pragma once

// The parts the combat screen's tree is made of: labels, the night-blue panels and insets, the dividers,
// the fighters' and the floating panels, the full-screen overlay and the action buttons, each in the
// combat palette. Every element the layout builds comes from here.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/ui/element.h"
#include "engine/ui/text_element.h"

namespace Velmo::UI {

class RiftCombatKit {
public:
    // A label asked for below size 15 is drawn 3 larger (LabelFontSize).
    static std::unique_ptr<Engine::Label> CreateLabel(std::string_view text, float size, Engine::Color colour,
                                                      bool bold);
    static std::unique_ptr<Engine::Label> CreateNamedLabel(std::string name, std::string_view text,
                                                           float size, Engine::Color colour, bool bold);
    static std::unique_ptr<Engine::Element> CreatePanel();
    static std::unique_ptr<Engine::Element> CreateInset();
    static std::unique_ptr<Engine::Element> CreateDivider();
    static std::unique_ptr<Engine::Element> CreateCombatantPanel(std::string name, float width);
    static std::unique_ptr<Engine::Element> CreateFloatingPanel(std::string name, float width);
    static std::unique_ptr<Engine::Element> CreateOverlay(std::string name);
    static std::unique_ptr<Engine::Button> CreateButton(std::string name, std::string_view text,
                                                        Engine::Color background, Engine::Color textColour,
                                                        float width);
    static float LabelFontSize(float requested) { return requested < 15.0f ? requested + 3.0f : requested; }
    // Stretches the element over the whole of its parent.
    static void SetAbsoluteFill(Engine::Element& element);
};

}  // namespace Velmo::UI
