#pragma once

// CSS colours: `#rgb`, `#rgba`, `#rrggbb`, `#rrggbbaa`, `rgb()`/`rgba()` and `hsl()`/`hsla()` with commas
// or blanks (and `/ alpha`), the named colours and `transparent`.

#include <optional>
#include <string_view>

#include "engine/core/color.h"
#include "engine/ui/css_component.h"

namespace Velmo::Engine {

std::optional<Color> ParseCssColor(const CssComponent& component);

// A colour by its CSS name, ignoring case.
std::optional<Color> NamedCssColor(std::string_view name);

}  // namespace Velmo::Engine
