#pragma once

// What the monkey can act on now: the displayed elements a player could press or type into (buttons,
// fields, toggles, sliders, drop-downs), enabled and not covered by anything, found as the driver finds
// its targets; and the driver command that presses one, written so that a replay finds it again.

#include <cstdint>
#include <string>
#include <vector>

#include "app/app_host.h"
#include "engine/core/vector.h"
#include "engine/ui/element.h"

namespace Velmo::Monkey {

struct Actionable {
    enum class Kind : std::uint8_t { Button, Field, Toggle, Slider, DropDown };
    Kind kind = Kind::Button;
    std::string name;
    std::string text;
    // The centre, in window pixels.
    Engine::Vector2 centre;
    // A named element scrolled out of sight: the driver's click brings it into view first.
    bool outOfSight = false;
};

std::vector<Actionable> ActionableNow(App::AppHost& host);

// `click name:NAME` where the name is the only one of its kind on screen, else `tap X Y` at its centre.
std::vector<std::string> PressCommand(const Actionable& target, const std::vector<Actionable>& all);

// A field's target for the driver's `type`; empty when it cannot be named.
std::string FieldTarget(const Actionable& field, const std::vector<Actionable>& all);

// Texts a player, a cat on the keyboard or an attacker might type: empty, blank, very long, accented,
// emoji, right-to-left, control characters, markup and format strings, huge and negative numbers.
const std::vector<std::string>& HostileTexts();

}  // namespace Velmo::Monkey
