#pragma once

// The combat screen's element tree, built in code: the top HUD, the two fighters' panels around the dice,
// the action bar and the overlays, under the element names the screen controller and its layers look up.
// The tree re-proportions itself whenever the screen's size changes: below 1450 × 900 the panels narrow
// and the dice shell shrinks so the arena between them stays clear.

#include <string_view>

#include "engine/ui/element.h"

namespace Velmo::UI {

class RiftCombatLayout {
public:
    // The reference resolution the screen is drawn at, and the least it is ever given.
    static constexpr float kReferenceWidth = 1600.0f;
    static constexpr float kReferenceHeight = 900.0f;

    // Clears the root (layers others attached come back when they attach again) and builds the tree.
    static void Build(Engine::Element& root);
    // The size rules, for a screen container of w × h layout units; safe on a partial tree.
    static void ApplyResponsive(Engine::Element& screen, float width, float height);

private:
    static void BuildTopHud(Engine::Element& parent);
    static void BuildCombatPanels(Engine::Element& parent);
    static void BuildBottomActions(Engine::Element& parent);
    static void BuildOverlays(Engine::Element& parent);
    static void BuildRunEndOverlay(Engine::Element& parent);
    static void BuildHealth(Engine::Element& parent, std::string_view prefix);
};

}  // namespace Velmo::UI
