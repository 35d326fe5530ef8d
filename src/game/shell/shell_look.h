#pragma once

// The shell's fixed palette and the parts its toolbar and panels are made of. The shell shows on every
// screen, so it carries its own look in code instead of any screen's style sheet.

#include <memory>
#include <string>

#include "engine/core/color.h"
#include "engine/ui/text_element.h"

namespace Velmo::Core::ShellLook {

inline constexpr Engine::Color Background{0.035f, 0.047f, 0.085f, 0.98f};
inline constexpr Engine::Color Gold{0.96f, 0.78f, 0.43f, 1.0f};
inline constexpr Engine::Color Note{0.77f, 0.80f, 0.87f, 1.0f};
inline constexpr Engine::Color Veil{0.0f, 0.0f, 0.0f, 0.77f};
inline constexpr const char* TextFont = "Inter";
inline constexpr const char* TitleFont = "Vollkorn";

// A toolbar or panel button: night blue with gold text and a gold underline.
std::unique_ptr<Engine::Button> ShellButton(std::string text, float minWidth = 94.0f);
std::unique_ptr<Engine::Label> Title(std::string text);
std::unique_ptr<Engine::Label> Body(std::string text);
std::unique_ptr<Engine::Label> NoteText(std::string text);

}  // namespace Velmo::Core::ShellLook
