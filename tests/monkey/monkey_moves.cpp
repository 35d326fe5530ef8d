/*
 * Lists the elements a player could press or fill in right now, and turns a chosen one into the
 * words of a driver command. Names are judged unique within the list passed as `all`, so it should
 * be the listing the target came from, taken on the current screen. HostileTexts supplies awkward
 * input for fields.
 */
#include "monkey_moves.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "app/drive/displayed_elements.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/panel.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_element.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"

namespace Velmo::Monkey {
namespace {

// The first matching type decides; nullopt keeps the element out of the listing.
std::optional<Actionable::Kind> KindOf(Engine::Element& element) {
    if (dynamic_cast<Engine::Button*>(&element)) return Actionable::Kind::Button;
    if (dynamic_cast<Engine::TextFieldBase*>(&element)) return Actionable::Kind::Field;
    if (dynamic_cast<Engine::Toggle*>(&element)) return Actionable::Kind::Toggle;
    if (dynamic_cast<Engine::SliderBase*>(&element)) return Actionable::Kind::Slider;
    if (dynamic_cast<Engine::DropDown*>(&element)) return Actionable::Kind::DropDown;
    return std::nullopt;
}

// Whether a press at the point reaches the element: the topmost panel that takes the pointer there is
// its own, and what that panel picks is the element or inside it.
bool Uncovered(App::AppHost& host, const App::DisplayedElement& shown, Engine::Vector2 point) {
    const std::vector<Engine::Panel*> order = host.Panels().InDrawOrder();
    // Draw order ends with the topmost panel, so the walk goes backwards. Panels that let the
    // pointer through are skipped, and the first that takes it settles the answer.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (!(*it)->TakesPointerAt(point.x, point.y)) continue;
        if (*it != shown.panel) return false;
        const Engine::Element* hit = (*it)->Pick((*it)->WindowToPanel(point.x, point.y));
        return hit != nullptr && shown.element->IsAncestorOf(*hit);
    }
    return false;
}

std::size_t CountNamed(const std::vector<Actionable>& all, const std::string& name) {
    return static_cast<std::size_t>(
        std::count_if(all.begin(), all.end(), [&name](const Actionable& a) { return a.name == name; }));
}

}  // namespace

std::vector<Actionable> ActionableNow(App::AppHost& host) {
    std::vector<Actionable> found;
    const Engine::WindowSize window = host.WindowSize();
    for (const App::DisplayedElement& shown : App::ListDisplayedElements(host.Panels())) {
        const auto kind = KindOf(*shown.element);
        if (!kind || !shown.element->EnabledInHierarchy()) continue;
        const Engine::Rect box = App::WindowBound(shown);
        if (box.width <= 0.0f || box.height <= 0.0f) continue;
        const Engine::Vector2 centre{box.x + box.width / 2, box.y + box.height / 2};
        // The right and bottom edges are excluded: in a window 800 wide, a centre at 799.5 is
        // inside and one at 800 is not.
        const bool inside = centre.x >= 0.0f && centre.y >= 0.0f &&
                            centre.x < static_cast<float>(window.width) &&
                            centre.y < static_cast<float>(window.height);
        Actionable actionable{*kind, shown.element->Name(), App::ShownText(*shown.element), centre, !inside};
        if (inside && !Uncovered(host, shown, centre)) continue;
        // An element centred outside the window gets no cover check, and is kept only if it has a
        // name to be addressed by.
        if (!inside && actionable.name.empty()) continue;
        found.push_back(std::move(actionable));
    }
    return found;
}

// A name shared by two elements would not say which is meant, so the press falls back to the
// centre, for example {"tap", "40.0", "96.5"}.
std::vector<std::string> PressCommand(const Actionable& target, const std::vector<Actionable>& all) {
    if (!target.name.empty() && CountNamed(all, target.name) == 1) return {"click", "name:" + target.name};
    return {"tap", fmt::format("{:.1f}", target.centre.x), fmt::format("{:.1f}", target.centre.y)};
}

// There is no fallback to coordinates here: an empty result means the field cannot be addressed by
// name.
std::string FieldTarget(const Actionable& field, const std::vector<Actionable>& all) {
    if (!field.name.empty() && CountNamed(all, field.name) == 1) return "name:" + field.name;
    return {};
}

// Built on the first call and kept for the whole run, so the reference stays valid. The numbers
// probe limits: -2147483648 is the lowest 32-bit integer, and 1e309 is beyond a double.
const std::vector<std::string>& HostileTexts() {
    static const std::vector<std::string> texts = {
        "",
        "   ",
        "macaco",
        "senha-secreta-1",
        std::string(300, 'a'),
        "ação coração ÁÉÍÓÚ ãõ ç",
        "🐒🎲🔥👩‍👩‍👧‍👦",
        "مرحبا بالعالم",
        "a\u200bb\u200dc\ufeff",
        "e\u0301\u0301\u0301\u0301",
        "\t\x01\x02\x1b[31m\x7f",
        "linha\nnova\r\n",
        "<b>negrito</b> & <span foreground='red'>x</span>",
        "%s %n %d {} {0} ${HOME}",
        "'; DROP TABLE accounts; --",
        "-1",
        "-2147483648",
        "99999999999999999999999",
        "NaN",
        "1e309",
        "0",
        "../../etc/passwd",
    };
    return texts;
}

}  // namespace Velmo::Monkey
