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
    return "?";
}

const char* KeyName(Key key) {
    switch (key) {
        case Key::Escape:
            return "Escape";
        case Key::Enter:
            return "Enter";
        case Key::Tab:
            return "Tab";
        case Key::Backspace:
            return "Backspace";
        case Key::Delete:
            return "Delete";
        case Key::Left:
            return "Left";
        case Key::Right:
            return "Right";
        case Key::Up:
            return "Up";
        case Key::Down:
            return "Down";
        case Key::Home:
            return "Home";
        case Key::End:
            return "End";
        case Key::Character:
            return "Character";
    }
    return "?";
}

struct Describer {
    std::ostringstream& out;

    void operator()(const PointerMove& e) {
        out << "move " << e.x << ',' << e.y << (e.touch ? " touch" : "");
    }
    void operator()(const PointerDown& e) {
        out << "down " << ButtonName(e.button) << ' ' << e.x << ',' << e.y << (e.clicks == 2 ? " double" : "")
            << (e.touch ? " touch" : "");
    }
    void operator()(const PointerUp& e) {
        out << "up " << ButtonName(e.button) << ' ' << e.x << ',' << e.y << (e.touch ? " touch" : "");
    }
    void operator()(const Wheel& e) { out << "wheel " << e.dx << ',' << e.dy << " at " << e.x << ',' << e.y; }
    void operator()(const KeyDown& e) {
        out << "key ";
        if (e.key == Key::Character) {
            out << static_cast<char>(e.character);
        } else {
            out << KeyName(e.key);
        }
        out << (e.shift ? " shift" : "") << (e.ctrl ? " ctrl" : "") << (e.repeat ? " repeat" : "");
    }
    void operator()(const TextInput& e) { out << "text " << e.text; }
    void operator()(const TextEditing& e) {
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
