/*
 * Builds the combat screen's tree under a given root and keeps its proportions in step with the
 * space it gets. Build clears the root, adds one padded screen container and lets the Build
 * helpers fill it from top to bottom, with the overlays last so that they lie over the rest. The
 * container's GeometryChanged event then drives ApplyResponsive, which finds the parts again by
 * name and resizes them. No state is kept between calls: the element names are the whole contract,
 * shared with ApplyResponsive and with the code that looks the elements up, so a rename has to be
 * made on both sides.
 */
#include "game/screens/combat/rift_combat_layout.h"

#include <algorithm>
#include <string>

#include "game/screens/combat/rift_combat_kit.h"
#include "game/screens/combat/rift_combat_palette.h"
#include "game/screens/screen_document.h"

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
using Kit = RiftCombatKit;

namespace {

Element& Divider(Element& parent) { return parent.Add(Kit::CreateDivider()); }

// Hands the new label to the parent and returns it as it now stands in the tree, so callers can go
// on chaining styles on the element that is really shown.
Label& NamedLabel(Element& parent, std::string name, std::string_view text, float size, Color colour,
                  bool bold) {
    return parent.Add(Kit::CreateNamedLabel(std::move(name), text, size, colour, bold));
}

// The shell's toolbar stands in the band between the fighters' panels and the action bar, and a Rift
// hero's title banner (70 high at the least) beside it: the bar keeps below the band and the panels above
// it, a small gap off each.
constexpr float kToolbarGap = 6.0f;
// Used twice: as the action bar's least height and in the screen's bottom padding below. The two
// must stay equal, or the bar's top edge no longer meets the gap under the toolbar.
constexpr float kActionBarHeight = 74.0f;
// 70 is the floor for the title banner; a taller toolbar widens the band, and the fighters' panels
// move up with it.
constexpr float kBandHeight = std::max(Screens::kToolbarHeight, 70.0f);
// Places the bar's top edge one gap under the toolbar. For a toolbar standing 110 above the bottom
// edge the padding would be 110 - 6 - 74 = 30: the bar then covers 30 to 104 and leaves 6 free.
constexpr float kScreenPaddingBottom = Screens::kToolbarBottom - kToolbarGap - kActionBarHeight;
// Counts the gap twice, once between bar and band and once between band and panels, so the margin
// is never under 70 + 12 = 82.
constexpr float kCombatAreaMarginBottom = kBandHeight + 2.0f * kToolbarGap;
// The lines under the dice stand on the bare arena, where a rift's light can be as bright as they are: a
// dark plate behind each keeps it readable on any backdrop.
Label& OnPlate(Label& label) {
    // The plate is only partly opaque, so the arena still shows through. The same label comes
    // back, which lets the caller add margins and wrapping after it.
    label.BackgroundColor(Color{0.02f, 0.02f, 0.05f, 0.62f}).Padding(3, 10).BorderRadius(8);
    return label;
}

}  // namespace

// Both fighters share this bar. The prefix keeps their element names apart: "player" gives
// "player-health-fill" and "enemy" gives "enemy-health-fill". The order of the children matters,
// since later ones are drawn over earlier ones: trail, then fill, then text.
void RiftCombatLayout::BuildHealth(Element& parent, std::string_view prefix) {
    const std::string p(prefix);
    // The frame is the box that the absolute trail, fill and text are measured against, and its
    // hidden overflow cuts them to the rounded corners.
    auto& frame = parent.Add(std::make_unique<Element>())
                      .Name(p + "-health-frame")
                      .Class("health-frame")
                      .Height(24)
                      .MarginTop(12)
                      .BackgroundColor(Color{0.01f, 0.015f, 0.025f, 0.96f})
                      .Relative()
                      .OverflowHidden()
                      .BorderRadius(7)
                      .Border(1, Color{1, 1, 1, 0.1f});
    // Lies under the fill at the same full width, so at first it can't be seen. It shows only over
    // the stretch where the fill is the shorter: with the trail at 80% and the fill at 60%, the
    // strip from 60% to 80%.
    frame.Add(std::make_unique<Element>())
        .Name(p + "-health-trail")
        .Class("health-trail")
        .Absolute()
        .Left(0)
        .Top(0)
        .Bottom(0)
        .Width(Length::Percent(100))
        .BackgroundColor(Color{0.88f, 0.48f, 0.2f, 0.78f});
    // The width is a percentage of the frame, so health maps straight to it and the bar stays
    // right when ApplyResponsive narrows the panel.
    frame.Add(std::make_unique<Element>())
        .Name(p + "-health-fill")
        .Class("health-fill")
        .Absolute()
        .Left(0)
        .Top(0)
        .Bottom(0)
        .Width(Length::Percent(100))
        .BackgroundColor(P::Green);
    auto& text = NamedLabel(frame, p + "-health-text", "100 / 100", 10, P::Ivory, true)
                     .AlignText(TextAlign::Center)
                     .AlignTextVertically(Engine::VerticalAlign::Middle);
    Kit::SetAbsoluteFill(text);
}

// Clearing destroys what an earlier call built, so whoever holds elements of the old tree has to
// look them up again after this call.
void RiftCombatLayout::Build(Element& root) {
    root.Clear();
    root.FlexGrow(1).Relative().BackgroundColor(Color::Clear());
    auto& screen = root.Add(std::make_unique<Element>())
                       .FlexGrow(1)
                       .Relative()
                       .Padding(20, 26, kScreenPaddingBottom, 26);
    BuildTopHud(screen);
    BuildCombatPanels(screen);
    BuildBottomActions(screen);
    BuildOverlays(screen);
    // The sizes depend on the space the screen is given, which is known only once it has been laid
    // out; until then the helpers' own sizes stand. The handler sits on the same element it
    // captures by reference, and it resizes children only, not the screen.
    screen.On(Engine::EventType::GeometryChanged, [&screen](Engine::Event&) {
        const Engine::Rect box = screen.LayoutBox();
        ApplyResponsive(screen, box.width, box.height);
    });
}

// The strip and the stats take the two ends of the row, while the banner is absolute and takes no
// part in that spacing.
void RiftCombatLayout::BuildTopHud(Element& parent) {
    auto& row = parent.Add(std::make_unique<Element>())
                    .Name("rift-top-row")
                    .Height(86)
                    .Row()
                    .AlignItems(Align::Center)
                    .JustifyContent(Justify::SpaceBetween)
                    .FlexShrink(0);

    auto& strip = row.Add(Kit::CreatePanel()).Row().AlignItems(Align::Center).Padding(0, 14).Height(58);
    NamedLabel(strip, "power-level", "POWER 01", 14, P::Gold, true);
    Divider(strip);
    NamedLabel(strip, "run-level", "RUN LV. 1", 12, P::Ivory, true);
    Divider(strip);
    NamedLabel(strip, "run-xp", "XP 0 / 100", 11, P::Text, false);
    Divider(strip);
    NamedLabel(strip, "enemy-count", "ALVOS 1 / 1", 11, P::Text, false);

    // The banner stands over the middle of the screen whatever the widths of the panels beside it, and
    // low enough in the row to clear the rift's header above.
    NamedLabel(row, "turn-banner", "SEU TURNO", 17, P::Ivory, true)
        .Class("turn-banner")
        .MinWidth(260)
        .AlignText(TextAlign::Center)
        .AlignTextVertically(Engine::VerticalAlign::Middle)
        .Absolute()
        .Left(0)
        .Right(0)
        .Top(16)
        .Bottom(0)
        .Picking(Engine::PickingMode::Ignore);

    auto& stats = row.Add(Kit::CreatePanel())
                      .Name("rift-top-stats")
                      .Row()
                      .AlignItems(Align::Center)
                      .Padding(0, 18)
                      .Height(64)
                      .MinWidth(560)
                      .JustifyContent(Justify::SpaceBetween);
    NamedLabel(stats, "run-gold", "◈ +0 OURO", 12, P::Gold, true);
    Divider(stats);
    NamedLabel(stats, "run-kills", "✦ 0 ABATES", 12, P::Text, true);
    Divider(stats);
    NamedLabel(stats, "run-crits", "◆ 0 CRÍTICOS", 12, P::Purple, true);
    Divider(stats);
    NamedLabel(stats, "run-potions", "✚ 0 POÇÕES", 12, P::Green, true);
}

// Panels are aligned to the foot of the area, so a fighter's panel that gains content, such as the
// enemy's barrier inset, grows upwards and keeps clear of the band below. The dice column opts out
// with AlignSelf and stands at mid-height.
void RiftCombatLayout::BuildCombatPanels(Element& parent) {
    auto& area = parent.Add(std::make_unique<Element>())
                     .Name("rift-combat-area")
                     .FlexGrow(1)
                     .Row()
                     .AlignItems(Align::FlexEnd)
                     .JustifyContent(Justify::SpaceBetween)
                     .MarginTop(24)
                     .MarginBottom(kCombatAreaMarginBottom);

    auto& player = area.Add(Kit::CreateCombatantPanel("player-panel", 390)).MarginTop(0);
    NamedLabel(player, "player-name", "JOGADOR", 20, P::Ivory, true).Class("fighter-name");
    BuildHealth(player, "player");
    auto& status =
        player.Add(std::make_unique<Element>()).MarginTop(10).Row().JustifyContent(Justify::SpaceBetween);
    NamedLabel(status, "shield-value", "ESCUDO 0", 11, P::Text, true);
    NamedLabel(status, "potion-count", "✚ x0", 11, P::Green, true);
    auto& attributes = player.Add(Kit::CreateInset()).MarginTop(12);
    NamedLabel(attributes, "dodge-attribute-value", "ESQUIVA 40", 11, P::Text, true);
    NamedLabel(attributes, "counter-attribute-value", "CONTRA 40", 11, P::Text, true).MarginTop(5);

    auto& centre = area.Add(std::make_unique<Element>())
                       .Name("rift-dice-center")
                       .Width(620)
                       .MarginTop(0)
                       .AlignSelf(Align::Center)
                       .AlignItems(Align::Center)
                       .JustifyContent(Justify::Center);
    NamedLabel(centre, "phase-label", "FASE DO JOGADOR", 11, P::Gold, true).LetterSpacing(2).MarginBottom(10);
    // Content is stacked from the top of the shell, so a growing caption pushes the dice grid down
    // and leaves the big face where it is.
    auto& shell = centre.Add(Kit::CreatePanel())
                      .Name("dice-shell")
                      .Size(350, 300)
                      .AlignItems(Align::Center)
                      .JustifyContent(Justify::FlexStart)
                      .Padding(16)
                      .Border(1, P::Gold.WithAlpha(0.55f));
    NamedLabel(shell, "dice-face", "20", 68, P::Ivory, true).AlignText(TextAlign::Center).Class("dice-face");
    // After a roll it lists up to sixteen values, wider than the shell: it wraps inside it.
    NamedLabel(shell, "dice-caption", "D20", 11, P::Gold, true)
        .LetterSpacing(2)
        .MarginTop(-4)
        .WhiteSpaceMode(Engine::WhiteSpace::Normal)
        .AlignText(TextAlign::Center)
        .Width(Length::Percent(100));
    shell.Add(std::make_unique<Element>())
        .Name("dice-individual-grid")
        // Its tiles keep their rows when the caption above takes a second line: the shell's padding
        // gives them the room.
        .FlexShrink(0)
        .Row()
        .Wrap(Engine::FlexWrap::Wrap)
        .JustifyContent(Justify::Center)
        .AlignItems(Align::Center)
        .Width(Length::Percent(100))
        .MarginTop(16);
    OnPlate(NamedLabel(centre, "dice-summary", "1D20 • 0D4 • +0 FIXO", 12, P::Text, true)).MarginTop(12);
    // Wrapping needs the width limit as well: without MaxWidth a long result could run the full
    // width of the column.
    OnPlate(NamedLabel(centre, "roll-results", "Prepare os dados.", 12, P::Ivory, false))
        .MarginTop(6)
        .WhiteSpaceMode(Engine::WhiteSpace::Normal)
        .AlignText(TextAlign::Center)
        .MaxWidth(470);
    OnPlate(NamedLabel(centre, "combat-log", "A Fenda aguarda.", 11, P::Muted, false))
        .MarginTop(6)
        .WhiteSpaceMode(Engine::WhiteSpace::Normal)
        .AlignText(TextAlign::Center)
        .MaxWidth(470);

    auto& enemy = area.Add(Kit::CreateCombatantPanel("enemy-panel", 390)).MarginTop(0);
    NamedLabel(enemy, "enemy-type-tag", "ENTIDADE DA FENDA", 10, P::Red, true).LetterSpacing(2);
    NamedLabel(enemy, "enemy-name", "INIMIGO", 20, P::Ivory, true).Class("fighter-name");
    BuildHealth(enemy, "enemy");
    // Starts hidden, so an enemy without a barrier shows no empty inset. The title and value
    // inside it are shown and hidden with it.
    auto& barrier = enemy.Add(Kit::CreateInset())
                        .Name("enemy-barrier-panel")
                        .MarginTop(10)
                        .PaddingTop(8)
                        .PaddingBottom(8)
                        .Hide()
                        .Border(1, P::Purple.WithAlpha(0.72f));
    NamedLabel(barrier, "enemy-barrier-title", "BARREIRA DA FENDA", 9, P::Purple, true).LetterSpacing(1);
    NamedLabel(barrier, "enemy-barrier-value", "◆ ×0", 13, P::Ivory, true).MarginTop(3);
}

// Only creates the buttons; RiftCombatUI::ConnectButtons gives them their actions. The row may
// wrap, so on a narrow screen buttons go to a second line and are not squeezed, and the minimum
// height lets the bar grow with them.
void RiftCombatLayout::BuildBottomActions(Element& parent) {
    auto& bar = parent.Add(Kit::CreatePanel())
                    .Name("rift-action-bar")
                    .MinHeight(kActionBarHeight)
                    .Row()
                    .Wrap(Engine::FlexWrap::Wrap)
                    .AlignItems(Align::Center)
                    .JustifyContent(Justify::Center)
                    .AlignContent(Align::Center)
                    .Padding(8, 12)
                    .FlexShrink(0);
    bar.Add(Kit::CreateButton("roll-dice-button", "ROLAR DADOS", P::Burgundy, P::Ivory, 175))
        .Class("primary");
    bar.Add(Kit::CreateButton("potion-button", "POÇÃO • +70% HP", P::PanelSoft, P::Ivory, 155));
    bar.Add(Kit::CreateButton("auto-dodge-button", "ESQUIVA AUTO", P::PanelSoft, P::Text, 155));
    // This button and the next two share their names, texts and widths with the fallbacks in
    // RiftCombatUI::EnsureAutomationButtons. Change both places together, or the fallbacks would
    // no longer stand in for the same buttons.
    bar.Add(Kit::CreateButton("auto-battle-button", "BATALHA AUTO", P::Purple, P::Ivory, 165));
    bar.Add(Kit::CreateButton("auto-config-button", "AUTO CONFIG", P::PanelSoft, P::Gold, 135));
    bar.Add(Kit::CreateButton("rift-speed-button", "VELOCIDADE x1", P::PanelSoft, P::Gold, 135));
    bar.Add(Kit::CreateButton("abandon-run-button", "ABANDONAR", Color{0.18f, 0.05f, 0.06f, 0.96f},
                              Color{1, 0.68f, 0.68f, 1}, 135));
}

void RiftCombatLayout::BuildOverlays(Element& parent) {
    // Fills the whole screen container above the HUD and the action bar. If it took the pointer,
    // the buttons beneath would get no clicks.
    auto& damage =
        parent.Add(std::make_unique<Element>()).Name("damage-layer").Picking(Engine::PickingMode::Ignore);
    Kit::SetAbsoluteFill(damage);

    auto& toast =
        parent.Add(Kit::CreateFloatingPanel("reward-toast", 390)).Top(104).AlignItems(Align::Center).Hide();
    NamedLabel(toast, "reward-toast-title", "RECOMPENSA", 14, P::Gold, true);
    NamedLabel(toast, "reward-toast-subtitle", "+ XP • + OURO", 11, P::Text, false);

    auto& check = parent.Add(Kit::CreateFloatingPanel("attribute-check-panel", 350))
                      .Top(180)
                      .AlignItems(Align::Center)
                      .Hide();
    NamedLabel(check, "attribute-check-title", "TESTE D100", 13, P::Gold, true);
    NamedLabel(check, "attribute-check-value", "00", 46, P::Ivory, true).AlignText(TextAlign::Center);
    NamedLabel(check, "attribute-check-target", "ALVO < 40", 11, P::Text, true);
    NamedLabel(check, "attribute-check-result", "ROLANDO...", 12, P::Muted, true);

    // Added last so that the end-of-run overlay also covers the damage layer, the toast and the
    // check panel.
    BuildRunEndOverlay(parent);
}

void RiftCombatLayout::BuildRunEndOverlay(Element& parent) {
    // Hidden along with its children until a run ends; RiftCombatUI hides it again whenever it
    // binds.
    auto& overlay = parent.Add(Kit::CreateOverlay("run-end-overlay")).Hide();
    NamedLabel(overlay, "run-end-title", "FENDA ENCERRADA", 28, P::Ivory, true).Class("run-end-title");
    NamedLabel(overlay, "run-end-message", "Resumo da incursão.", 12, P::Text, false)
        .WhiteSpaceMode(Engine::WhiteSpace::Normal)
        .MaxWidth(700)
        .AlignText(TextAlign::Center)
        .MarginTop(10);
    overlay.Add(Kit::CreateButton("return-city-button", "VOLTAR AO LOBBY", P::Burgundy, P::Ivory, 230))
        .Class("primary")
        .MarginTop(18);
}

void RiftCombatLayout::ApplyResponsive(Element& screen, float w, float h) {
    // An element without a size yet would count as compact and be given the smallest widths, so
    // such a call changes nothing.
    if (w <= 0.0f || h <= 0.0f) return;
    auto* player = screen.Q("player-panel");
    auto* enemy = screen.Q("enemy-panel");
    auto* centre = screen.Q("rift-dice-center");
    auto* shell = screen.Q("dice-shell");
    auto* area = screen.Q("rift-combat-area");
    // These five are sized together, so if one is missing none is touched. The three parts of the
    // top row are optional and are checked one by one below.
    if (!player || !enemy || !centre || !shell || !area) return;
    auto* topRow = screen.Q("rift-top-row");
    auto* topStats = screen.Q("rift-top-stats");
    auto* banner = screen.Q("turn-banner");

    // Either side being short is enough: 1600 × 900 is full size, while 1600 × 800 and 1400 × 900
    // are both compact.
    const bool compact = h < 900.0f || w < 1450.0f;
    // Each side panel takes 27% of the width within its limits: 1280 gives 345.6, 700 is raised
    // from 189 to 210, and 1600 × 800 is held at 390.
    const float side = compact ? std::clamp(0.27f * w, 210.0f, 390.0f) : 390.0f;
    area->MarginTop(compact ? 6.0f : 24.0f);
    player->Width(side).MarginTop(0);
    enemy->Width(side).MarginTop(0);
    // The column gets what the two panels leave, less 75 units of air. At 1280 wide that is 1280 -
    // 691.2 - 75 = 513.8; at 600 wide the sum gives 105 and the floor of 220 takes over.
    centre->Width(compact ? std::max(220.0f, w - 2.0f * side - 75.0f) : 620.0f)
        .MarginTop(0)
        .AlignSelf(Align::Center);
    // The floor of 220 is the same as the column's, and above it the column grows faster, so the
    // shell is never wider than the column it stands in.
    shell->Width(compact ? std::clamp(0.27f * w, 220.0f, 370.0f) : 350.0f);
    // Height follows the screen's height alone: 720 gives 216, and from 1000 up the limit of 300
    // holds.
    shell->Height(compact ? std::clamp(0.3f * h, 190.0f, 300.0f) : 300.0f);
    if (topRow) topRow->Height(compact ? 72.0f : 86.0f);
    // The stats panel asks for at least 560 units, so under 1080 it makes way for the power strip.
    // It is set on each call, so the panel returns when the screen widens.
    if (topStats) topStats->Displayed(!compact || w >= 1080.0f);
    if (banner) banner->MinWidth(!compact ? 260.0f : (w < 1080.0f ? 120.0f : 210.0f));
}

}  // namespace Velmo::UI
