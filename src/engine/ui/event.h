#pragma once

// What the toolkit tells handlers: pointer, click, wheel, key, text, focus, value and geometry events.
//
// Pointer, click, wheel, key and text events go to their target first and then bubble up through its
// ancestors; the others reach their target alone. Positions are in panel units (the reference resolution),
// never window pixels. The target and current target stay valid for the whole dispatch even when a handler
// removes them, because destruction waits for the dispatch to end.

#include <cstdint>
#include <string>

#include "engine/core/vector.h"

namespace Velmo::Engine {

class Element;

enum class EventType : std::uint8_t {
    PointerDown,
    PointerUp,
    PointerMove,
    PointerEnter,
    PointerLeave,
    Click,
    Wheel,
    KeyDown,
    TextInput,
    FocusIn,
    FocusOut,
    ValueChanged,
    Submit,
    GeometryChanged,
};

// Whether the event climbs to the target's ancestors after the target.
bool Bubbles(EventType type);

// Keys the toolkit acts on; printable characters arrive as text input, apart from the letters that
// shortcuts need. Dead keys start a composed character with the next text input.
enum class Key : std::uint16_t {
    Unknown,
    Enter,
    Escape,
    Tab,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    Space,
    A,
    C,
    V,
    X,
    Z,
    DeadGrave,       // `
    DeadAcute,       // ´
    DeadCircumflex,  // ^
    DeadTilde,       // ~
    DeadDiaeresis,   // ¨
    DeadCedilla,     // ¸
};

bool IsDeadKey(Key key);

struct KeyModifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
};

// Pointer buttons as numbered by the input layer: 0 primary, 1 middle, 2 secondary.
inline constexpr int kPrimaryButton = 0;

struct Event {
    EventType type = EventType::Click;
    Element* target = nullptr;
    Element* currentTarget = nullptr;
    Vector2 position;  // pointer position in panel units
    int button = kPrimaryButton;
    Vector2 wheelDelta;  // positive y scrolls the content up (shows what is further down)
    Key key = Key::Unknown;
    KeyModifiers modifiers;
    std::string text;  // UTF-8 text input

    void StopPropagation() { propagationStopped = true; }
    // Keeps the toolkit's own reaction (a scroll on wheel, a focus move on Tab) from happening.
    void PreventDefault() { defaultPrevented = true; }
    bool propagationStopped = false;
    bool defaultPrevented = false;
};

}  // namespace Velmo::Engine
