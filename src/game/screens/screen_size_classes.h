#pragma once

// The classes a screen's document root carries for the shape of its window, so that a style sheet can
// adapt the way CSS would with media queries, which our sheets do not have. Sizes are in reference
// units: under "match 0.5" a 16:9 window of any size lays out at 1600 × 900, a wider one comes out wider
// and shorter, a squarer one narrower and taller.
//
//   "layout-wide"    the window is at least 1.9 times as wide as high (21:9 and the like)
//   "layout-narrow"  it is less than 1.5 times as wide as high (4:3, portrait)
//   "layout-short"   fewer than 820 reference units of height are left

#include <string_view>

#include "engine/core/vector.h"
#include "engine/ui/element.h"

namespace Velmo::Screens {

inline constexpr std::string_view kLayoutWide = "layout-wide";
inline constexpr std::string_view kLayoutNarrow = "layout-narrow";
inline constexpr std::string_view kLayoutShort = "layout-short";

// Sets exactly the classes that the size calls for on `root`.
void ApplyScreenSizeClasses(Engine::Element& root, Engine::Vector2 size);

// Keeps the classes following the root's own laid-out size from now on; remove the handle to stop.
Engine::EventHandle FollowScreenSize(Engine::Element& root);

}  // namespace Velmo::Screens
