// The driver's pointer and keyboard commands.

#include <charconv>
#include <cmath>

#include "app/drive/driver.h"
#include "app/drive/key_names.h"
#include "engine/core/text.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"

namespace Velmo::App {
namespace {

bool InsideWindow(Engine::Vector2 point, Engine::WindowSize window) {
    return point.x >= 0.0f && point.y >= 0.0f && point.x < static_cast<float>(window.width) &&
           point.y < static_cast<float>(window.height);
}

// The highest panel with something under the point, as the panel stack would offer it the press.
Engine::Panel* PanelAt(Engine::PanelStack& panels, Engine::Vector2 point) {
    const std::vector<Engine::Panel*> order = panels.InDrawOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if ((*it)->TakesPointerAt(point.x, point.y)) return *it;
    }
    return nullptr;
}

// A press at the point reaches the world behind the panels when no panel takes it, or when the
// topmost one takes it only on the bare root of a document: a screen over the world fills the window
// with its document and reads presses on that root as presses on the world.
bool ReachesTheWorld(Engine::PanelStack& panels, Engine::Vector2 point) {
    Engine::Panel* panel = PanelAt(panels, point);
    if (!panel) return true;
    const Engine::Element* hit = panel->Pick(panel->WindowToPanel(point.x, point.y));
    return hit == &panel->Root() || (hit && hit->Parent() == &panel->Root());
}

void ScrollIntoView(Engine::Element& element) {
    // Innermost first, so each outer view then brings the inner one, already scrolled, into sight.
    for (Engine::Element* level = element.Parent(); level; level = level->Parent()) {
        if (auto* view = dynamic_cast<Engine::ScrollView*>(level)) {
            view->ScrollIntoView(element);
            if (Engine::Panel* panel = element.OwnerPanel()) panel->UpdateLayout();
        }
    }
}

std::optional<float> ParseCoordinate(std::string_view text) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Splits UTF-8 text into its code points, one text input each, as keys typing it would send.
std::vector<std::string> CodePoints(std::string_view text) {
    const std::string clean = Engine::SanitizeUtf8(text);
    std::vector<std::string> points;
    for (std::size_t i = 0; i < clean.size();) {
        std::size_t next = i + 1;
        while (next < clean.size() && (static_cast<unsigned char>(clean[next]) & 0xC0) == 0x80) ++next;
        points.push_back(clean.substr(i, next - i));
        i = next;
    }
    return points;
}

}  // namespace

Engine::Result<Engine::Vector2> Driver::PressPoint(const Target& target) {
    auto found = FindTarget(target, host_);
    if (!found) return Engine::Fail("nothing displayed matches the target");
    if (found->object) {
        if (!InsideWindow(found->centre, host_.WindowSize()))
            return Engine::Fail("the sprite is outside the window");
        if (!ReachesTheWorld(host_.Panels(), found->centre))
            return Engine::Fail("the sprite is covered by a panel");
        return found->centre;
    }
    Engine::Element& element = *found->displayed.element;
    if (!element.EnabledInHierarchy()) return Engine::Fail("the target is disabled");
    ScrollIntoView(element);
    const Engine::Rect box = WindowBound(found->displayed);
    const Engine::Vector2 centre{box.x + box.width / 2, box.y + box.height / 2};
    if (!InsideWindow(centre, host_.WindowSize())) return Engine::Fail("the target is outside the window");
    Engine::Panel& panel = *found->displayed.panel;
    Engine::Element* hit = PanelAt(host_.Panels(), centre) == &panel
                               ? panel.Pick(panel.WindowToPanel(centre.x, centre.y))
                               : nullptr;
    if (!hit || !element.IsAncestorOf(*hit)) return Engine::Fail("the target is covered");
    return centre;
}

void Driver::Press(Engine::Vector2 point) {
    host_.Queue(Engine::PointerMove{point.x, point.y});
    host_.Queue(Engine::PointerDown{.x = point.x, .y = point.y});
    host_.Queue(Engine::PointerUp{.x = point.x, .y = point.y});
    RunFrame();
}

Answer Driver::Click(const std::vector<std::string>& words) {
    if (words.size() != 2) return Answer::Error("usage: click TARGET");
    const auto target = ParseTarget(words[1]);
    if (!target) return Answer::Error(target.Error());
    const auto point = PressPoint(*target);
    if (!point) return Answer::Error(point.Error());
    Press(*point);
    return Answer::Ok();
}

Answer Driver::Tap(const std::vector<std::string>& words) {
    const auto x = words.size() == 3 ? ParseCoordinate(words[1]) : std::nullopt;
    const auto y = words.size() == 3 ? ParseCoordinate(words[2]) : std::nullopt;
    if (!x || !y) return Answer::Error("usage: tap X Y (window pixels)");
    Press({*x, *y});
    return Answer::Ok();
}

Answer Driver::Type(const std::vector<std::string>& words) {
    if (words.size() != 3) return Answer::Error("usage: type TARGET TEXT");
    const auto target = ParseTarget(words[1]);
    if (!target) return Answer::Error(target.Error());
    const auto found = FindTarget(*target, host_);
    auto* field = found ? dynamic_cast<Engine::TextFieldBase*>(found->displayed.element) : nullptr;
    if (!field) {
        return Answer::Error(found ? "the target is not a text field"
                                   : "nothing displayed matches the target");
    }
    const auto point = PressPoint(*target);
    if (!point) return Answer::Error(point.Error());
    const Engine::Weak<Engine::Element> handle = field->Handle();
    Press(*point);
    if (!handle || !field->HasFocus()) return Answer::Error("the field did not take the focus");
    // Select all and delete, then the text as it would arrive from the keyboard.
    host_.Queue(Engine::KeyDown{.key = Engine::KeyCode::Character, .character = U'a', .ctrl = true});
    host_.Queue(Engine::KeyDown{.key = Engine::KeyCode::Backspace});
    for (std::string& character : CodePoints(words[2])) host_.Queue(Engine::TextInput{std::move(character)});
    RunFrame();
    return Answer::Ok();
}

Answer Driver::Key(const std::vector<std::string>& words) {
    const auto press = words.size() == 2 ? ParseKeyName(words[1]) : std::nullopt;
    if (!press) return Answer::Error("usage: key NAME (Enter, Escape, Tab, Ctrl+A...)");
    host_.Queue(*press);
    RunFrame();
    return Answer::Ok();
}

}  // namespace Velmo::App
