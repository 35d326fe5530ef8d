/*
 * Turns desktop input events into calls on a PanelStack. RouteToPanels picks the call from the
 * event's type, and converts key and button codes through ToolkitKey and ToolkitButton on the way.
 * Its result says whether that kind of event belongs to the panels, not whether a panel reacted to
 * it.
 */
#include "app/input_routing.h"

#include <type_traits>

namespace Velmo::App {

using Engine::Key;

// Looks at the key code first and at the character only for a Character press. The letters are
// matched in lower case, so a press carrying U'a' gives Key::A while one carrying U'A' gives
// nullopt.
std::optional<Key> ToolkitKey(const Engine::KeyDown& press) {
    using Desktop = Engine::KeyCode;
    switch (press.key) {
        case Desktop::Escape:
            return Key::Escape;
        case Desktop::Enter:
            return Key::Enter;
        case Desktop::Tab:
            return Key::Tab;
        case Desktop::Backspace:
            return Key::Backspace;
        case Desktop::Delete:
            return Key::Delete;
        case Desktop::Left:
            return Key::Left;
        case Desktop::Right:
            return Key::Right;
        case Desktop::Up:
            return Key::Up;
        case Desktop::Down:
            return Key::Down;
        case Desktop::Home:
            return Key::Home;
        case Desktop::End:
            return Key::End;
        case Desktop::Character:
            // Leaves this switch only, so that the character decides below.
            break;
    }
    switch (press.character) {
        case U' ':
            return Key::Space;
        case U'a':
            return Key::A;
        case U'c':
            return Key::C;
        case U'v':
            return Key::V;
        case U'x':
            return Key::X;
        case U'z':
            return Key::Z;
        default:
            return std::nullopt;
    }
}

int ToolkitButton(Engine::PointerButton button) {
    switch (button) {
        case Engine::PointerButton::Left:
            return Engine::kPrimaryButton;
        case Engine::PointerButton::Middle:
            return 1;
        case Engine::PointerButton::Right:
            return 2;
    }
    // Reached by a value that none of the cases names; it counts as the primary button.
    return Engine::kPrimaryButton;
}

bool RouteToPanels(const Engine::InputEvent& event, Engine::PanelStack& panels) {
    return std::visit(
        [&panels](const auto& e) {
            using T = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<T, Engine::PointerMove>) {
                panels.PointerMove(e.x, e.y);
            } else if constexpr (std::is_same_v<T, Engine::PointerDown>) {
                panels.PointerDown(e.x, e.y, ToolkitButton(e.button));
            } else if constexpr (std::is_same_v<T, Engine::PointerUp>) {
                panels.PointerUp(e.x, e.y, ToolkitButton(e.button));
                // A finger that lifts leaves everything it was over; a mouse stays where it is.
                if (e.touch) panels.PointerExit();
            } else if constexpr (std::is_same_v<T, Engine::Wheel>) {
                // Wheel takes offsets but no position, so the pointer is moved first to tell the
                // stack where the scroll happens.
                panels.PointerMove(e.x, e.y);
                // The desktop counts a notch away from the player as up; the toolkit counts offsets, which
                // grow towards what lies further down.
                panels.Wheel(e.dx, -e.dy);
            } else if constexpr (std::is_same_v<T, Engine::KeyDown>) {
                // A key without a toolkit counterpart is dropped here, yet the event still counts
                // as one for the panels and the result is true.
                if (const auto key = ToolkitKey(e)) {
                    panels.KeyDown(*key, Engine::KeyModifiers{.shift = e.shift, .control = e.ctrl});
                }
            } else if constexpr (std::is_same_v<T, Engine::TextInput>) {
                panels.TextInput(e.text);
            } else {
                // Every other kind of event leaves the panels untouched, and the caller learns
                // that it has to deal with it.
                return false;
            }
            return true;
        },
        event);
}

}  // namespace Velmo::App
