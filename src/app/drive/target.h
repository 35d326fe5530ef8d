#pragma once

// What a driver command acts on: `name:NAME` (the element of that name), `text:TEXT` (an element whose
// shown text contains TEXT, buttons before anything else) or `sprite:OBJECT-NAME` (a scene object's
// sprite). Where several elements fit, the topmost is meant.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/drive/displayed_elements.h"
#include "engine/core/result.h"
#include "engine/core/vector.h"
#include "engine/scene/game_object.h"

namespace Velmo::App {

class AppHost;

struct Target {
    enum class Kind : std::uint8_t { Name, Text, Sprite };
    Kind kind = Kind::Name;
    std::string value;
};

// Fails on another prefix or an empty value.
Engine::Result<Target> ParseTarget(std::string_view word);

struct FoundTarget {
    // For an element target.
    DisplayedElement displayed;
    // For a sprite target.
    Engine::GameObject* object = nullptr;
    // Its centre on screen, in window pixels.
    Engine::Vector2 centre;
};

// Where the target is now; nullopt when nothing displayed fits (or, for a sprite, when no camera sees it).
std::optional<FoundTarget> FindTarget(const Target& target, AppHost& host);

}  // namespace Velmo::App
