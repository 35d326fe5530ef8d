/*
 * Turns a key name into one KeyDown: modifiers are stripped from the front, then the rest is tried
 * against the key table, as Space, and last as a single character.
 */
#include "app/drive/key_names.h"

#include "engine/core/text.h"

namespace Velmo::App {
namespace {

struct Named {
    std::string_view name;
    Engine::KeyCode key;
};

constexpr Named kKeys[] = {
    {"Enter", Engine::KeyCode::Enter},
    {"Return", Engine::KeyCode::Enter},
    {"Escape", Engine::KeyCode::Escape},
    {"Tab", Engine::KeyCode::Tab},
    {"Backspace", Engine::KeyCode::Backspace},
    {"Delete", Engine::KeyCode::Delete},
    {"Left", Engine::KeyCode::Left},
    {"Right", Engine::KeyCode::Right},
    {"Up", Engine::KeyCode::Up},
    {"Down", Engine::KeyCode::Down},
    {"Home", Engine::KeyCode::Home},
    {"End", Engine::KeyCode::End},
};

bool TakePrefix(std::string_view& name, std::string_view prefix) {
    // The <= demands at least one character after the prefix, so "Ctrl+" alone is not taken and
    // ends as nullopt, while "Ctrl++" gives Ctrl with the plus character.
    if (name.size() <= prefix.size() || !Engine::EqualsIgnoreCase(name.substr(0, prefix.size()), prefix)) {
        return false;
    }
    name.remove_prefix(prefix.size());
    return true;
}

}  // namespace

std::optional<Engine::KeyDown> ParseKeyName(std::string_view name) {
    Engine::KeyDown press;
    // Going round until neither prefix fits allows either order: "Shift+Ctrl+A" loses Shift+ in
    // the first pass and Ctrl+ in the second.
    for (bool more = true; more;) {
        more = false;
        if (TakePrefix(name, "Ctrl+")) press.ctrl = more = true;
        if (TakePrefix(name, "Shift+")) press.shift = more = true;
    }
    for (const Named& named : kKeys) {
        if (Engine::EqualsIgnoreCase(name, named.name)) {
            press.key = named.key;
            return press;
        }
    }
    press.key = Engine::KeyCode::Character;
    if (Engine::EqualsIgnoreCase(name, "Space")) {
        press.character = U' ';
        return press;
    }
    // A raw space is refused here; it has to be given by name.
    if (name.size() == 1 && name[0] > ' ' && name[0] < 0x7F) {
        // The desktop reports characters in lower case whatever the shift state.
        const char c = name[0];
        press.character = static_cast<char32_t>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        return press;
    }
    return std::nullopt;
}

}  // namespace Velmo::App
