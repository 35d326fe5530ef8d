/*
 * Turns SDL events into the engine's input events, appending none, one or two to the caller's list
 * for each. Translate picks the case by type and hands window and finger events to their own
 * methods. Two pieces of state last between calls: whether the app counts as minimised, which
 * pairs Pause with Resume, and which finger currently acts as the pointer. Events should therefore
 * pass through one translator in the order they arrive.
 */
#include "engine/desktop/event_translator.h"

#include <SDL.h>

#include "engine/core/numbers.h"
#include "engine/core/text.h"

namespace Velmo::Engine {
namespace {

std::optional<PointerButton> ButtonOf(Uint8 button) {
    // Other buttons, such as the side ones, give nullopt, and the caller then drops both their
    // press and their release.
    switch (button) {
        case SDL_BUTTON_LEFT:
            return PointerButton::Left;
        case SDL_BUTTON_MIDDLE:
            return PointerButton::Middle;
        case SDL_BUTTON_RIGHT:
            return PointerButton::Right;
        default:
            return std::nullopt;
    }
}

std::optional<KeyDown> KeyOf(const SDL_Keysym& keysym) {
    KeyDown down;
    switch (keysym.sym) {
        case SDLK_ESCAPE:
        // The back key of Android arrives under this code and acts as Escape.
        case SDLK_AC_BACK:
            down.key = KeyCode::Escape;
            break;
        case SDLK_RETURN:
        case SDLK_RETURN2:
        case SDLK_KP_ENTER:
            down.key = KeyCode::Enter;
            break;
        case SDLK_TAB:
            down.key = KeyCode::Tab;
            break;
        case SDLK_BACKSPACE:
            down.key = KeyCode::Backspace;
            break;
        case SDLK_DELETE:
            down.key = KeyCode::Delete;
            break;
        case SDLK_LEFT:
            down.key = KeyCode::Left;
            break;
        case SDLK_RIGHT:
            down.key = KeyCode::Right;
            break;
        case SDLK_UP:
            down.key = KeyCode::Up;
            break;
        case SDLK_DOWN:
            down.key = KeyCode::Down;
            break;
        case SDLK_HOME:
            down.key = KeyCode::Home;
            break;
        case SDLK_END:
            down.key = KeyCode::End;
            break;
        default:
            // SDL's keycodes for printable keys are the character the layout puts there, letters in lower
            // case.
            if (keysym.sym < 0x20 || keysym.sym > 0x7e) return std::nullopt;
            // The character ignores Shift: Shift+A arrives as a lower-case a with the shift flag
            // set. Typed text comes separately, through SDL_TEXTINPUT.
            down.key = KeyCode::Character;
            down.character = static_cast<char32_t>(keysym.sym);
            break;
    }
    // KMOD_SHIFT and KMOD_CTRL are masks covering the left and right keys, so either one sets the
    // flag.
    down.shift = (keysym.mod & KMOD_SHIFT) != 0;
    down.ctrl = (keysym.mod & KMOD_CTRL) != 0;
    return down;
}

// Closing the last window gives both SDL_WINDOWEVENT_CLOSE and SDL_QUIT: one Quit is enough.
void PushQuit(std::vector<InputEvent>& out) {
    // Only the last entry is compared, so the two merge when they land in the same list with
    // nothing pushed between them.
    if (out.empty() || !std::holds_alternative<Quit>(out.back())) out.push_back(Quit{});
}

}  // namespace

void EventTranslator::Translate(const SDL_Event& event, const WindowMetrics& metrics,
                                std::vector<InputEvent>& out) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            // Touch also arrives as SDL_FINGER* events; its mouse copies would double every tap.
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            out.push_back(
                PointerMove{static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) return;
            const auto button = ButtonOf(event.button.button);
            if (!button) return;
            const auto x = static_cast<float>(event.button.x);
            const auto y = static_cast<float>(event.button.y);
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                // SDL goes on counting quick clicks, so a third or later one is still reported as
                // 2.
                out.push_back(PointerDown{*button, x, y, event.button.clicks > 1 ? 2 : 1});
            } else {
                out.push_back(PointerUp{*button, x, y});
            }
            return;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
            // With flipped scrolling SDL reports the deltas with opposite sign, and multiplying by
            // -1 turns them back.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            out.push_back(Wheel{event.wheel.preciseX * flip, event.wheel.preciseY * flip,
                                static_cast<float>(event.wheel.mouseX),
                                static_cast<float>(event.wheel.mouseY)});
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            TranslateFinger(event, metrics, out);
            return;
        case SDL_KEYDOWN:
            if (auto down = KeyOf(event.key.keysym)) {
                // A held key keeps producing key-down events, and this flag lets the receiver tell
                // them from the first press.
                down->repeat = event.key.repeat != 0;
                out.push_back(*down);
            }
            return;
        case SDL_TEXTINPUT:
            out.push_back(TextInput{SanitizeUtf8(event.text.text)});
            return;
        case SDL_TEXTEDITING:
            out.push_back(TextEditing{SanitizeUtf8(event.edit.text), event.edit.start, event.edit.length});
            return;
        case SDL_WINDOWEVENT:
            TranslateWindowEvent(event, metrics, out);
            return;
        // Where the system suspends the app rather than minimising a window.
        case SDL_APP_WILLENTERBACKGROUND:
            // Goes through the same flag as window minimising, so a system that reports both still
            // gives a single Pause.
            SetMinimised(true, out);
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            SetMinimised(false, out);
            return;
        case SDL_QUIT:
            PushQuit(out);
            return;
        default:
            return;
    }
}

void EventTranslator::TranslateWindowEvent(const SDL_Event& event, const WindowMetrics& metrics,
                                           std::vector<InputEvent>& out) {
    switch (event.window.event) {
        // Not SDL_WINDOWEVENT_HIDDEN: SDL sends one while it maps a new window on X11, between two SHOWN.
        case SDL_WINDOWEVENT_MINIMIZED:
            SetMinimised(true, out);
            return;
        // Window managers differ in which of these they send when a window comes back.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            SetMinimised(false, out);
            return;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            out.push_back(FocusGained{});
            return;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            out.push_back(FocusLost{});
            return;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            // The event carries the new size in points; the drawable follows it at the current ratio.
            const int width = event.window.data1;
            const int height = event.window.data2;
            // The ratio comes from the metrics passed in: with 800 points over 1600 pixels it is
            // 2, so a new width of 1000 gives 2000 pixels. A size of zero falls back to 1 and
            // avoids dividing by zero.
            const double ratioX = metrics.width > 0 ? double(metrics.pixelWidth) / metrics.width : 1.0;
            const double ratioY = metrics.height > 0 ? double(metrics.pixelHeight) / metrics.height : 1.0;
            out.push_back(Resized{width, height, RoundToInt(width * ratioX), RoundToInt(height * ratioY)});
            return;
        }
        case SDL_WINDOWEVENT_CLOSE:
            PushQuit(out);
            return;
        default:
            return;
    }
}

void EventTranslator::SetMinimised(bool minimised, std::vector<InputEvent>& out) {
    // Only a change of state is reported. When a returning window sends both RESTORED and SHOWN,
    // the first gives Resume and the second gives nothing.
    if (minimised_ == minimised) return;
    minimised_ = minimised;
    if (minimised) {
        out.push_back(Pause{});
    } else {
        out.push_back(Resume{});
    }
}

// Makes one finger act as the left mouse button. The finger that goes down while none is tracked
// becomes the primary one, and the others are ignored until it lifts.
void EventTranslator::TranslateFinger(const SDL_Event& event, const WindowMetrics& metrics,
                                      std::vector<InputEvent>& out) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // SDL can mirror the mouse as a touch device; the mouse events already speak for it.
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;
    // Normalised to the window: 0..1 across its width and height.
    const float x = finger.x * static_cast<float>(metrics.width);
    // A finger at 0.25 in a window 800 points high lands at 200, the same units the mouse events
    // use.
    const float y = finger.y * static_cast<float>(metrics.height);
    const std::int64_t id = finger.fingerId;
    switch (event.type) {
        case SDL_FINGERDOWN:
            if (primaryFinger_) return;
            primaryFinger_ = id;
            // A finger has no position before it lands, so the move comes first and the pointer is
            // already in place when the press arrives.
            out.push_back(PointerMove{x, y, true});
            out.push_back(PointerDown{PointerButton::Left, x, y, 1, true});
            return;
        case SDL_FINGERMOTION:
            // An empty primaryFinger_ equals no id, so a move without a tracked press is ignored.
            // A second finger still down after the first lifts stays ignored too, because only a
            // new press can make it primary.
            if (primaryFinger_ == id) out.push_back(PointerMove{x, y, true});
            return;
        case SDL_FINGERUP:
            if (primaryFinger_ != id) return;
            // Frees the slot for the next press. Without this, the first tap would be the only one
            // to get through.
            primaryFinger_.reset();
            out.push_back(PointerUp{PointerButton::Left, x, y, true});
            return;
        default:
            return;
    }
}

}  // namespace Velmo::Engine
