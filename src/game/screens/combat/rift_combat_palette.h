#pragma once

// The combat screen's colours: night-blue panels, gold accents and violet for the rift's own powers.
// Every element the screen builds takes its colours from here or from the combat style sheet.

#include "engine/core/color.h"

namespace Velmo::UI::CombatPalette {

using Engine::Color;

inline constexpr Color Panel{0.035f, 0.048f, 0.09f, 0.94f};
inline constexpr Color PanelSoft{0.055f, 0.07f, 0.12f, 0.92f};
inline constexpr Color Gold{0.91f, 0.7f, 0.3f, 1.0f};
inline constexpr Color Ivory{0.96f, 0.94f, 0.88f, 1.0f};
inline constexpr Color Text{0.8f, 0.84f, 0.91f, 1.0f};
inline constexpr Color Muted{0.53f, 0.59f, 0.69f, 1.0f};
inline constexpr Color Burgundy{0.48f, 0.1f, 0.13f, 1.0f};
inline constexpr Color Purple{0.45f, 0.18f, 0.78f, 1.0f};
inline constexpr Color Green{0.27f, 0.76f, 0.47f, 1.0f};
inline constexpr Color Red{0.83f, 0.2f, 0.22f, 1.0f};

}  // namespace Velmo::UI::CombatPalette
