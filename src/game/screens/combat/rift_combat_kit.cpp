/*
 * Builds the combat screen's parts as detached elements and hands each to the caller, who owns it
 * until it is placed in the tree. The makers build on one another: a named label starts as a plain
 * label, and the fighters' and floating panels start as the common panel, so a change to a shared
 * maker reaches those that use it. Nothing is kept between calls.
 */
#include "game/screens/combat/rift_combat_kit.h"

#include "game/screens/combat/rift_combat_palette.h"

namespace Velmo::UI {

namespace P = CombatPalette;
using Engine::Align;
using Engine::Button;
using Engine::Color;
using Engine::Element;
using Engine::Justify;
using Engine::Label;
using Engine::Length;
using Engine::TextAlign;

// Pinning all four edges at 0 makes the size follow the parent, so no width or height is set.
void RiftCombatKit::SetAbsoluteFill(Element& element) {
    element.Absolute().Left(0).Right(0).Top(0).Bottom(0);
}

std::unique_ptr<Label> RiftCombatKit::CreateLabel(std::string_view text, float size, Color colour,
                                                  bool bold) {
    auto label = std::make_unique<Label>(std::string(text));
    // The size passed in is a request: 12 is drawn at 15 and 14 at 17, while 15 stays 15.
    label->FontSize(LabelFontSize(size)).TextColor(colour).FontWeight(bold ? 700 : 400);
    return label;
}

std::unique_ptr<Label> RiftCombatKit::CreateNamedLabel(std::string name, std::string_view text, float size,
                                                       Color colour, bool bold) {
    auto label = CreateLabel(text, size, colour, bold);
    label->Name(std::move(name));
    return label;
}

std::unique_ptr<Element> RiftCombatKit::CreatePanel() {
    auto panel = std::make_unique<Element>();
    panel->Class("combat-panel")
        .BackgroundColor(P::Panel)
        .BorderRadius(14)
        .Border(1, P::Gold.WithAlpha(0.28f));
    return panel;
}

std::unique_ptr<Element> RiftCombatKit::CreateInset() {
    auto inset = std::make_unique<Element>();
    inset->Class("combat-inset").Padding(9, 11).BackgroundColor(P::PanelSoft).BorderRadius(9);
    return inset;
}

std::unique_ptr<Element> RiftCombatKit::CreateDivider() {
    auto divider = std::make_unique<Element>();
    // A vertical line, 1 wide and 26 tall. Shrinking is off because a crowded row could otherwise
    // squeeze so thin an element away.
    divider->Size(1, 26).Margin(0, 10).BackgroundColor(Color{1, 1, 1, 0.12f}).FlexShrink(0);
    return divider;
}

std::unique_ptr<Element> RiftCombatKit::CreateCombatantPanel(std::string name, float width) {
    auto panel = CreatePanel();
    panel->Name(std::move(name)).Class("combatant-panel").Width(width).MinHeight(285).Padding(18);
    return panel;
}

std::unique_ptr<Element> RiftCombatKit::CreateFloatingPanel(std::string name, float width) {
    auto panel = CreatePanel();
    // The left edge goes to the parent's middle and is pulled back by half the width: 320 gives a
    // margin of -160, which centres the panel. A later change of width needs a new margin too. The
    // vertical position is left to the caller.
    panel->Name(std::move(name))
        .Class("floating-panel")
        .Absolute()
        .Width(width)
        .Padding(14, 18)
        .Left(Length::Percent(50))
        .MarginLeft(-width / 2.0f);
    return panel;
}

std::unique_ptr<Element> RiftCombatKit::CreateOverlay(std::string name) {
    auto overlay = std::make_unique<Element>();
    // The overlay takes part in picking, so a pointer over its empty area meets the overlay and
    // not the screen beneath it.
    overlay->Name(std::move(name))
        .Class("combat-overlay")
        .BackgroundColor(Color{0.008f, 0.012f, 0.028f, 0.92f})
        .AlignItems(Align::Center)
        .JustifyContent(Justify::Center)
        .Picking(Engine::PickingMode::Position);
    SetAbsoluteFill(*overlay);
    return overlay;
}

std::unique_ptr<Button> RiftCombatKit::CreateButton(std::string name, std::string_view text, Color background,
                                                    Color textColour, float width) {
    auto button = std::make_unique<Button>(std::string(text));
    // The font size is set directly and skips the enlargement that labels get, so 14 stays 14
    // here.
    button->Name(std::move(name))
        .Class("combat-button")
        // A floor, not a fixed width: the run's longer texts ("BATALHA AUTO  •  DESATIVADA") widen it.
        .MinWidth(width)
        .Padding(0, 14)
        .FlexShrink(0)
        .Height(52)
        .Margin(0, 6)
        .BackgroundColor(background)
        .TextColor(textColour)
        .FontSize(14)
        .Bold()
        .BorderRadius(9)
        .Border(1, P::Gold.WithAlpha(0.25f))
        .AlignText(TextAlign::Center)
        .AlignTextVertically(Engine::VerticalAlign::Middle)
        .Focusable(true);
    return button;
}

}  // namespace Velmo::UI
