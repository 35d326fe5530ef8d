#pragma once

// The look widgets have when no style sheet says otherwise: the game's dark night blue, with gold for
// what is active and violet for what is chosen. The painter puts it on a panel's root and top layer, so
// it comes first in the cascade and any sheet of a screen overrides it.
//
// Its selectors are kinds and part classes, the weakest there are, so that a screen's `.primary` rule
// beats the theme's `button` rule. Rules for states (`button:hover`) cannot be weaker than a class; a
// sheet that restyles a button's background should restyle its states too.

#include <memory>

#include "engine/ui/style_sheet.h"

namespace Velmo::Engine {

// Parsed once; shared by every panel.
std::shared_ptr<const StyleSheet> DefaultTheme();

}  // namespace Velmo::Engine
