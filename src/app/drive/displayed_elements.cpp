/*
 * Flattens the panels' element trees into one list and reads an element's text and window box for
 * its entries. The entries are plain pointers that own nothing, so they can be used only while
 * their elements and panels exist. Each entry carries its panel because WindowBound needs that
 * panel's scale.
 */
#include "app/drive/displayed_elements.h"

#include "engine/ui/dropdown.h"
#include "engine/ui/text_element.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"

namespace Velmo::App {
namespace {

void Collect(Engine::Element& element, Engine::Panel& panel, std::vector<DisplayedElement>& out) {
    // Hidden hides the whole subtree, in this toolkit, as display: none does.
    const Engine::ComputedStyle& style = element.Style();
    if (style.display == Engine::Display::None || style.visibility == Engine::Visibility::Hidden) return;
    // A parent is added before its children, which keeps the list in drawing order.
    out.push_back({&element, &panel});
    for (const auto& child : element.Children()) Collect(*child, panel, out);
}

}  // namespace

std::vector<DisplayedElement> ListDisplayedElements(Engine::PanelStack& panels) {
    std::vector<DisplayedElement> found;
    for (Engine::Panel* panel : panels.InDrawOrder()) {
        panel->UpdateLayout();
        for (Engine::Element* layer : {&panel->Root(), &panel->TopLayer()}) {
            // The layers are the panel's own scaffolding; what they hold is the screen.
            if (layer->Style().display == Engine::Display::None) continue;
            for (const auto& child : layer->Children()) Collect(*child, *panel, found);
        }
    }
    return found;
}

std::string ShownText(Engine::Element& element) {
    // The first matching type decides, so the order of the casts matters for a class that fits
    // several.
    if (auto* text = dynamic_cast<Engine::TextElement*>(&element)) return text->Text();
    if (auto* field = dynamic_cast<Engine::TextFieldBase*>(&element)) return field->DisplayText();
    if (auto* toggle = dynamic_cast<Engine::Toggle*>(&element)) return toggle->Text();
    if (auto* dropdown = dynamic_cast<Engine::DropDown*>(&element)) return dropdown->Value();
    return {};
}

Engine::Rect WindowBound(const DisplayedElement& displayed) {
    const Engine::Rect box = displayed.element->WorldBound();
    const float scale = displayed.panel->Scale();
    // Position and size scale alike: at scale 1.5, x 10 and width 100 become 15 and 150.
    return {box.x * scale, box.y * scale, box.width * scale, box.height * scale};
}

}  // namespace Velmo::App
