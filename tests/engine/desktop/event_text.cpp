/*
 * Turns input events into short lines of text by visiting the event variant with one overload per
 * event type, each writing to a shared string stream. The list form calls the single form for each
 * event and keeps their order. Tests compare these lines literally, so a change of wording,
 * spacing or flag order here breaks their expectations.
 */
#include "event_text.h"

#include <sstream>

namespace Velmo::Testing {
namespace {

using namespace Engine;

const char* ButtonName(PointerButton button) {
    switch (button) {
        case PointerButton::Left:
            return "left";
        case PointerButton::Middle:
            return "middle";
        case PointerButton::Right:
            return "right";
    }
    // Reached only by a value outside the listed ones. With no default case above, a compiler that
    // checks enum switches can report an enumerator that was added but not named here.
    return "?";
}

const char* KeyName(KeyCode key) {
    switch (key) {
        case KeyCode::Escape:
            return "Escape";
        case KeyCode::Enter:
            return "Enter";
        case KeyCode::Tab:
            return "Tab";
        case KeyCode::Backspace:
            return "Backspace";
        case KeyCode::Delete:
            return "Delete";
        case KeyCode::Left:
            return "Left";
        case KeyCode::Right:
            return "Right";
        case KeyCode::Up:
            return "Up";
        case KeyCode::Down:
            return "Down";
        case KeyCode::Home:
            return "Home";
        case KeyCode::End:
            return "End";
        case KeyCode::Character:
            return "Character";
    }
    return "?";
}

// Holds the stream by reference, so it must not outlive it. std::visit needs a call that fits
// every alternative of the variant: a new event type won't compile until it has an overload here.
struct Describer {
    std::ostringstream& out;

    void operator()(const PointerMove& e) {
        out << "move " << e.x << ',' << e.y << (e.touch ? " touch" : "");
    }
    void operator()(const PointerDown& e) {
        // Only a click count of exactly 2 adds "double"; a third quick click prints as a plain
        // one.
        out << "down " << ButtonName(e.button) << ' ' << e.x << ',' << e.y << (e.clicks == 2 ? " double" : "")
            << (e.touch ? " touch" : "");
    }
    void operator()(const PointerUp& e) {
        out << "up " << ButtonName(e.button) << ' ' << e.x << ',' << e.y << (e.touch ? " touch" : "");
    }
    // Default stream formatting drops trailing zeros, so a float dx of 2.0 prints as "2" and -1.5
    // as "-1.5".
    void operator()(const Wheel& e) { out << "wheel " << e.dx << ',' << e.dy << " at " << e.x << ',' << e.y; }
    void operator()(const KeyDown& e) {
        out << "key ";
        if (e.key == KeyCode::Character) {
            // The cast keeps a single char, which is enough for ASCII keys such as c and v.
            out << static_cast<char>(e.character);
        } else {
            out << KeyName(e.key);
        }
        out << (e.shift ? " shift" : "") << (e.ctrl ? " ctrl" : "") << (e.repeat ? " repeat" : "");
    }
    void operator()(const TextInput& e) { out << "text " << e.text; }
    void operator()(const TextEditing& e) {
        // Cursor and selection length are joined by a plus: cursor 1 with nothing selected reads
        // "1+0".
        out << "editing " << e.text << ' ' << e.cursor << '+' << e.selectionLength;
    }
    void operator()(const Pause&) { out << "pause"; }
    void operator()(const Resume&) { out << "resume"; }
    void operator()(const FocusGained&) { out << "focus gained"; }
    void operator()(const FocusLost&) { out << "focus lost"; }
    void operator()(const Resized& e) {
        out << "resized " << e.width << 'x' << e.height << " (" << e.pixelWidth << 'x' << e.pixelHeight
            << " px)";
    }
    void operator()(const Quit&) { out << "quit"; }
};

}  // namespace

std::string Describe(const Engine::InputEvent& event) {
    std::ostringstream out;
    std::visit(Describer{out}, event);
    return out.str();
}

std::vector<std::string> Describe(const std::vector<Engine::InputEvent>& events) {
    std::vector<std::string> lines;
    for (const auto& event : events) lines.push_back(Describe(event));
    return lines;
}

}  // namespace Velmo::Testing
