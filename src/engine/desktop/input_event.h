#pragma once

// What the player and the system do to the game, in a form that knows nothing of SDL.
//
// Positions are in the window's logical pixels (points), the space the layout works in; multiply by
// Window::PixelRatio() for device pixels. Touch arrives as pointer events with `touch` set, because the
// toolkit follows a single pointer: the first finger down drives it until it lifts, and further fingers
// are ignored. A finger's down comes after a move to where it landed, as a mouse would have moved there.

#include <cstdint>
#include <string>
#include <variant>

namespace Velmo::Engine {

enum class PointerButton { Left, Middle, Right };

struct PointerMove {
    float x = 0.0f;
    float y = 0.0f;
    bool touch = false;
};

struct PointerDown {
    PointerButton button = PointerButton::Left;
    float x = 0.0f;
    float y = 0.0f;
    // 2 for the second press of a double click.
    int clicks = 1;
    bool touch = false;
};

struct PointerUp {
    PointerButton button = PointerButton::Left;
    float x = 0.0f;
    float y = 0.0f;
    bool touch = false;
};

// Scroll steps (one per notch of a wheel, fractions from touchpads). Positive dy scrolls up, away from the
// player, and positive dx to the right. x and y are where the pointer stood.
struct Wheel {
    float dx = 0.0f;
    float dy = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
};

// Escape is also the back key. Character stands for any key that types a printable ASCII character on the
// current layout, with `character` holding it in lower case, so Ctrl+C reads the same on every layout
// whatever the shift state. The typed text itself comes as TextInput.
enum class KeyCode { Escape, Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, Character };

struct KeyDown {
    KeyCode key = KeyCode::Escape;
    char32_t character = 0;
    bool shift = false;
    bool ctrl = false;
    // Held down long enough for the system to repeat it.
    bool repeat = false;
};

// Committed text, UTF-8, after the input method composed it (dead keys, compose sequences, IMEs).
struct TextInput {
    std::string text;
};

// The input method's preview of text still being composed; an empty text ends the preview.
struct TextEditing {
    std::string text;
    // In code points.
    int cursor = 0;
    int selectionLength = 0;
};

// The window was minimised or hidden: draw nothing and play no sound until Resume.
struct Pause {};
struct Resume {};
struct FocusGained {};
struct FocusLost {};

struct Resized {
    int width = 0;
    int height = 0;
    // In device pixels.
    int pixelWidth = 0;
    int pixelHeight = 0;
};

// The window was closed, or the process got SIGINT or SIGTERM.
struct Quit {};

using InputEvent = std::variant<PointerMove, PointerDown, PointerUp, Wheel, KeyDown, TextInput, TextEditing,
                                Pause, Resume, FocusGained, FocusLost, Resized, Quit>;

}  // namespace Velmo::Engine
