/*
 * Plays the two roll animations of the fight as coroutines and builds the tiles the dice animation
 * moves. Rebuild turns a roll into tiles and keeps an entry for each die shown, with weak
 * references to its elements and the value it must end on; PlayDiceRoll flickers random faces over
 * those entries, then settles them on the stored values. PlayAttributeRoll does the same with a
 * single number in its own panel. The random faces come from the screen's visual generator and
 * never influence a result. Before touching the screen after a wait, both routines fetch it again
 * through its weak handle, because it can be destroyed while they are suspended.
 */
#include "game/screens/combat/rift_dice_tray.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/core/text.h"
#include "game/screens/combat/rift_combat_palette.h"
#include "game/screens/combat/rift_combat_ui.h"

namespace Velmo::UI {

using Engine::Color;
using Engine::Element;
using Engine::Label;

namespace {

// The accent tells the two dice apart: it colours a tile's caption and, at 0.40 alpha, its border.
constexpr Color kD20Accent = CombatPalette::Gold;
constexpr Color kD4Accent{0.45f, 0.78f, 1.0f, 1.0f};
// Also the colour a tile returns to at the end of a roll unless it is a d20 showing 1 or 20.
constexpr Color kTileBackground{0.055f, 0.075f, 0.135f, 0.92f};
// This and the next three are borders of the tray's shell: one while rolling, then one of the
// others by what the d20s show.
constexpr Color kRollingBorder{0.58f, 0.28f, 0.95f, 0.95f};
constexpr Color kCriticalBorder{1.0f, 0.78f, 0.24f, 1.0f};
constexpr Color kFailBorder{0.95f, 0.22f, 0.24f, 1.0f};
constexpr Color kNeutralBorder = CombatPalette::Gold.WithAlpha(0.6f);
// The verdict colours of the D100 check, used for both the panel's border and the result text.
constexpr Color kSuccess{0.30f, 0.90f, 0.54f, 1.0f};
constexpr Color kFailure{0.96f, 0.28f, 0.30f, 1.0f};

// The separator goes before each value but the first, so {3, 17} gives "3 • 17" and an empty roll
// gives an empty string, which BuildCompactRollText never asks for.
std::string JoinFaces(const std::vector<std::int32_t>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += " • ";
        text += std::to_string(values[i]);
    }
    return text;
}

// At least two digits: 7 reads "07", 100 reads "100".
std::string TwoDigits(std::int32_t value) {
    return (value >= 0 && value < 10 ? "0" : "") + std::to_string(value);
}

// Both ends are included, so low 1 and high 20 cover a whole d20.
int RandomInt(std::mt19937& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

float RandomFraction(std::mt19937& random) {
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(random);
}

// The screen's wait, or a plain one once it is gone.
Engine::WaitSeconds VisualWait(const Engine::Weak<RiftCombatUI>& ui, float seconds) {
    if (RiftCombatUI* screen = ui.Get()) return screen->WaitForVisualSeconds(seconds);
    // The floor of 0.01 keeps a zero or negative length from becoming an empty wait; no combat
    // speed is applied, since it was the screen that knew it.
    return Engine::WaitSeconds(std::max(0.01, static_cast<double>(seconds)));
}

std::int32_t CountOf(const std::vector<std::int32_t>& values, std::int32_t target) {
    return static_cast<std::int32_t>(std::count(values.begin(), values.end(), target));
}

}  // namespace

// Picks tile size, fonts and margin by the number of dice, in the field order of Tier: 8 dice give
// 48 by 52 tiles with a value font of 16, a caption font of 7 and a margin of 3. In the first
// three tiers maxTiles equals the largest total they accept, so only rolls above 24 dice leave
// some out.
RiftDiceTray::Tier RiftDiceTray::TierFor(std::size_t total) {
    if (total <= 6) return {6, 60, 62, 18, 8, 4};
    if (total <= 10) return {10, 48, 52, 16, 7, 3};
    if (total <= 16) return {16, 38, 44, 14, 6, 2};
    return {24, 31, 36, 12, 5, 1.5f};
}

// Drops the entries even without a grid, so a roll still running finds nothing left to animate.
void RiftDiceTray::Reset(Element* grid) {
    if (grid != nullptr) grid->Clear();
    entries_.clear();
}

void RiftDiceTray::Rebuild(Element* grid, const std::vector<std::int32_t>& d20Rolls,
                           const std::vector<std::int32_t>& d4Rolls) {
    // Cleared before the null check: without a grid the animation then finds no tiles, instead of
    // those of the previous roll.
    entries_.clear();
    if (grid == nullptr) return;
    grid->Clear();
    // Content taller than this is cut off, so a large roll can't stretch the tray.
    grid->MaxHeight(138).OverflowHidden();

    const std::size_t total = d20Rolls.size() + d4Rolls.size();
    const Tier tier = TierFor(total);
    // The first two tiers have tiles at least 48 wide and number their dice; the narrower ones
    // show just the number of sides.
    const bool longCaptions = total <= 10;
    // The d20s are placed first and the d4s share what is left of maxTiles, so in an oversized
    // roll the d4s are the first to lose their tiles.
    for (std::size_t i = 0; i < d20Rolls.size() && entries_.size() < tier.maxTiles; ++i) {
        AddDieEntry(*grid, longCaptions ? "D20 #" + std::to_string(i + 1) : "20", 20, d20Rolls[i], kD20Accent,
                    tier);
    }
    for (std::size_t i = 0; i < d4Rolls.size() && entries_.size() < tier.maxTiles; ++i) {
        AddDieEntry(*grid, longCaptions ? "D4 #" + std::to_string(i + 1) : "4", 4, d4Rolls[i], kD4Accent,
                    tier);
    }

    // Each roll adds at most one entry, so the unsigned subtraction can't wrap. With 20 d20s and
    // 10 d4s the tray holds 20 and 4 tiles, and this one reads "+6 DADOS". It gets no entry of its
    // own, so the animation leaves it still.
    if (const std::size_t leftOut = total - entries_.size(); leftOut > 0) {
        auto& more = grid->Add(std::make_unique<Element>())
                         .Class("die-tile")
                         .Class("die-overflow")
                         .Size(std::max(52.0f, 1.65f * tier.width), tier.height)
                         .Margin(tier.margin)
                         .AlignItems(Engine::Align::Center)
                         .JustifyContent(Engine::Justify::Center)
                         .BackgroundColor(Color{0.12f, 0.07f, 0.20f, 0.95f})
                         .Border(1, Color{0.65f, 0.38f, 0.96f, 0.70f})
                         .BorderRadius(7);
        more.Add(std::make_unique<Label>("+" + std::to_string(leftOut) + " DADOS"))
            .Bold()
            .AlignText(Engine::TextAlign::Center)
            .FontSize(8)
            .TextColor(Color{0.90f, 0.82f, 1.0f, 1.0f});
    }
    if (total == 0) {
        grid->Add(std::make_unique<Label>("SEM DADOS"))
            .Name("dice-empty")
            .TextColor(Color{0.58f, 0.64f, 0.74f, 1.0f})
            .FontSize(10)
            .MarginTop(8);
    }
}

// Adds one tile and its entry. The value label starts as a dash, and finalValue waits in the entry
// until PlayDiceRoll writes it at the end, so the tile doesn't give the result away.
void RiftDiceTray::AddDieEntry(Element& grid, std::string caption, std::int32_t sides,
                               std::int32_t finalValue, Color accent, const Tier& tier) {
    auto& tile = grid.Add(std::make_unique<Element>())
                     .Class("die-tile")
                     .Size(tier.width, tier.height)
                     .Margin(tier.margin)
                     .Padding(2, 0)
                     .AlignItems(Engine::Align::Center)
                     .JustifyContent(Engine::Justify::Center)
                     .BackgroundColor(kTileBackground)
                     .Border(1, accent.WithAlpha(0.40f))
                     .BorderRadius(7);
    auto& kind = tile.Add(std::make_unique<Label>(caption))
                     .Class("die-caption")
                     .FontSize(tier.kindFont)
                     .TextColor(accent)
                     .Bold()
                     .AlignText(Engine::TextAlign::Center);
    auto& value = tile.Add(std::make_unique<Label>("—"))
                      .Class("die-value")
                      .FontSize(tier.valueFont)
                      .TextColor(Color{0.96f, 0.94f, 0.88f, 1.0f})
                      .Bold()
                      .AlignText(Engine::TextAlign::Center);
    // The caption is moved only here, after the label above was built from it; moving it earlier
    // would leave the label without its text.
    entries_.push_back({RiftCombatElements::RefTo<Element>(tile), RiftCombatElements::RefTo(kind),
                        RiftCombatElements::RefTo(value), sides, finalValue, std::move(caption)});
}

// Chooses the one number for the big face: {20, 3} shows 20 because a natural 20 outranks the
// order, {5, 12} shows 12, and d4s count only when no d20 was rolled. The 0 for an empty roll is
// turned into a dash by the caller.
std::int32_t RiftDiceTray::GetFinalDisplayedRoll(const std::vector<std::int32_t>& d20Rolls,
                                                 const std::vector<std::int32_t>& d4Rolls) {
    if (!d20Rolls.empty()) return ContainsValue(d20Rolls, 20) ? 20 : d20Rolls.back();
    if (!d4Rolls.empty()) return d4Rolls.back();
    return 0;
}

bool RiftDiceTray::ContainsValue(const std::vector<std::int32_t>& values, std::int32_t target) {
    return std::find(values.begin(), values.end(), target) != values.end();
}

std::string RiftDiceTray::BuildCompactRollText(const std::vector<std::int32_t>& d20Rolls,
                                               const std::vector<std::int32_t>& d4Rolls) {
    // The limit matches the last tier of TierFor, so the caption changes to counts at the same
    // total at which the tiles become smallest.
    if (d20Rolls.size() + d4Rolls.size() >= 17) {
        std::string text =
            "D20 ×" + std::to_string(d20Rolls.size()) + "   •   D4 ×" + std::to_string(d4Rolls.size());
        // Counts alone would hide the d20 results that matter, so natural 20s and 1s are added
        // when there are some: 12 d20s with two 20s and 6 d4s read "D20 ×12   •   D4 ×6   •   20
        // NATURAL ×2".
        if (const auto twenties = CountOf(d20Rolls, 20); twenties > 0) {
            text += "   •   20 NATURAL ×" + std::to_string(twenties);
        }
        if (const auto ones = CountOf(d20Rolls, 1); ones > 0) text += "   •   FALHA ×" + std::to_string(ones);
        return text;
    }
    std::string text;
    if (!d20Rolls.empty()) text = "D20  " + JoinFaces(d20Rolls);
    if (!d4Rolls.empty()) {
        if (!text.empty()) text += "    ";
        text += "D4  " + JoinFaces(d4Rolls);
    }
    return text.empty() ? "SEM DADOS" : text;
}

// The rolls are taken by value because the routine is suspended between steps and must own them
// until its last lines, whatever the caller does with its own vectors.
Engine::Routine RiftDiceTray::PlayDiceRoll(Engine::Weak<RiftCombatUI> ui, std::vector<std::int32_t> d20Rolls,
                                           std::vector<std::int32_t> d4Rolls, float duration) {
    RiftCombatUI* screen = ui.Get();
    // Shell and face label are required, while the grid, the caption and the tiles are optional
    // and tested where they are used.
    if (screen == nullptr || !screen->Bound() || !screen->Elements().diceShell ||
        !screen->Elements().diceFaceLabel) {
        co_await VisualWait(ui, std::max(0.1f, duration));
        co_return;
    }

    // These references are used only up to the first wait; past it they could belong to a
    // destroyed screen.
    RiftDiceTray& tray = screen->DiceTray();
    const RiftCombatElements& elements = screen->Elements();
    tray.Rebuild(elements.diceIndividualGrid.Get(), d20Rolls, d4Rolls);
    screen->Sounds().PlayV20DiceRollStart();
    if (Element* shell = elements.diceShell.Get()) {
        // The verdict classes of the previous roll must go first, or its result would still mark
        // the shell while this one rolls.
        shell->RemoveClass("dice-critical");
        shell->RemoveClass("dice-fail");
        shell->AddClass("dice-rolling");
        shell->BorderColor(kRollingBorder);
    }
    const std::size_t count = d20Rolls.size() + d4Rolls.size();
    if (Label* caption = elements.diceCaptionLabel.Get()) {
        caption->SetText(count > 0 ? "ROLANDO " + std::to_string(count) + " DADOS" : "ROLANDO DADOS");
    }
    // elapsed counts combat time, not real time: it grows by kStep per pass, while the wait itself
    // is shortened by the combat speed. A duration of 0.5 takes 13 passes, from 0 to 0.48, and so
    // 0.52 in all.
    const float safe = std::max(0.15f, duration);
    constexpr float kStep = 0.04f;
    float elapsed = 0.0f;
    std::vector<float> nextTick;
    for (std::size_t i = 0; i < tray.Entries().size(); ++i) {
        // Each tile starts at its own moment within the first 0.05, so the faces don't all change
        // together.
        nextTick.push_back(0.05f * RandomFraction(screen->VisualRandom()));
    }

    while (elapsed < safe) {
        screen = ui.Get();
        if (screen == nullptr) co_return;
        const RiftCombatElements& now = screen->Elements();
        std::mt19937& random = screen->VisualRandom();
        if (Label* face = now.diceFaceLabel.Get()) face->SetText(std::to_string(RandomInt(random, 1, 20)));
        if (Element* shell = now.diceShell.Get()) {
            // Dividing by safe ties the pulse to the share of the roll that has passed, so a short
            // and a long roll flash equally often, between 0.74 and full opacity.
            shell->Opacity(0.74f + 0.26f * std::fabs(std::sin(18.0f * elapsed / safe)));
        }
        const auto& entries = screen->DiceTray().Entries();
        // Both sizes are checked on each pass because the tray can be emptied or rebuilt during a
        // wait, while nextTick keeps the length it had at the start.
        for (std::size_t i = 0; i < entries.size() && i < nextTick.size(); ++i) {
            // The small margin absorbs the rounding that builds up in elapsed, which could
            // otherwise delay a due tile by a whole step.
            if (nextTick[i] > elapsed + 0.0001f) continue;
            const float fi = static_cast<float>(i);
            if (Label* value = entries[i].valueLabel.Get()) {
                value->SetText(std::to_string(RandomInt(random, 1, entries[i].sides)));
            }
            if (Element* tile = entries[i].root.Get()) {
                // The tile's index shifts the phase of each wave, so neighbours shimmer and swell
                // out of step.
                tile->Opacity(0.75f + 0.25f * std::fabs(std::sin(0.65f * fi + 20.0f * elapsed)));
                tile->ScaleX(1.0f + 0.05f * std::fabs(std::sin(14.0f * elapsed + fi)));
                tile->ScaleY(1.0f + 0.05f * std::fabs(std::cos(12.0f * elapsed + fi)));
            }
            // The next change comes 0.05 to 0.12 after the last due time: a tile due at 0.03
            // changes in the pass at 0.04 and is due again between 0.08 and 0.15. The gap exceeds
            // kStep, so missed ticks can't pile up.
            nextTick[i] += 0.05f + 0.07f * RandomFraction(random);
        }
        co_await VisualWait(ui, kStep);
        elapsed += kStep;
    }

    screen = ui.Get();
    if (screen == nullptr) co_return;
    const RiftCombatElements& done = screen->Elements();
    const std::int32_t shown = GetFinalDisplayedRoll(d20Rolls, d4Rolls);
    if (Label* face = done.diceFaceLabel.Get()) face->SetText(shown < 1 ? "—" : std::to_string(shown));
    const bool hasTwenty = ContainsValue(d20Rolls, 20);
    const bool hasOne = ContainsValue(d20Rolls, 1);
    if (Element* shell = done.diceShell.Get()) {
        // The loop stops at an arbitrary point of the pulse, so full opacity has to be set back by
        // hand.
        shell->Opacity(1.0f);
        shell->RemoveClass("dice-rolling");
        // A 20 wins over a 1 in the same roll: {1, 20} gives the critical look, though the tile
        // with the 1 still turns red below.
        if (hasTwenty) {
            shell->AddClass("dice-critical");
            shell->BorderColor(kCriticalBorder);
        } else if (hasOne) {
            shell->AddClass("dice-fail");
            shell->BorderColor(kFailBorder);
        } else {
            shell->BorderColor(kNeutralBorder);
        }
    }
    for (const DieVisualEntry& entry : screen->DiceTray().Entries()) {
        // Replaces the last random face with the decided value; up to here the tile has shown only
        // noise.
        if (Label* value = entry.valueLabel.Get()) value->SetText(std::to_string(entry.finalValue));
        Element* tile = entry.root.Get();
        if (tile == nullptr) continue;
        tile->Opacity(1.0f).Scale(1.0f);
        const bool d20 = entry.sides == 20;
        if (d20 && entry.finalValue == 1) {
            tile->BackgroundColor(Color{0.74f, 0.12f, 0.16f, 0.30f});
        } else if (d20 && entry.finalValue == 20) {
            tile->BackgroundColor(Color{1.0f, 0.77f, 0.22f, 0.28f});
        } else {
            tile->BackgroundColor(kTileBackground);
        }
    }
    if (Label* caption = done.diceCaptionLabel.Get())
        caption->SetText(BuildCompactRollText(d20Rolls, d4Rolls));
    screen->Effects().TriggerV19DiceResultJuice(d20Rolls, hasTwenty, hasOne);
    screen->Sounds().PlayV20DiceResult(hasTwenty, hasOne);
    // Holds the result on view before the run goes on, longer for a 20. This comes on top of the
    // rolling time, so a duration of 0.5 with a 20 lasts about 0.94 combat-seconds.
    co_await VisualWait(ui, hasTwenty ? 0.42f : 0.24f);
}

// Runs the D100 check in three stages: random numbers, the verdict, then hiding the panel. success
// is taken as given and not worked out from finalRoll and attributeValue, which serve for display
// only.
Engine::Routine RiftDiceTray::PlayAttributeRoll(Engine::Weak<RiftCombatUI> ui, std::string title,
                                                std::int32_t finalRoll, std::int32_t attributeValue,
                                                bool success, float duration) {
    RiftCombatUI* screen = ui.Get();
    if (screen == nullptr || !screen->Bound() || !screen->Elements().attributeCheckPanel) {
        co_await VisualWait(ui, std::max(0.1f, duration));
        co_return;
    }
    {
        const RiftCombatElements& elements = screen->Elements();
        if (Element* panel = elements.attributeCheckPanel.Get()) {
            panel->RemoveClass("attribute-success");
            panel->RemoveClass("attribute-fail");
            panel->AddClass("attribute-rolling");
            panel->Show().Opacity(1.0f);
        }
        if (Label* label = elements.attributeCheckTitle.Get()) {
            label->SetText(Engine::IsBlank(title) ? "TESTE D100" : Engine::ToUpperInvariant(title));
        }
        if (Label* label = elements.attributeCheckTarget.Get()) {
            // Clamped for the text alone: an attribute of 130 reads as 100 and has no effect on
            // the verdict.
            label->SetText("SUCESSO SE D100 < " + std::to_string(std::clamp(attributeValue, 1, 100)));
        }
        if (Label* label = elements.attributeCheckResult.Get()) label->SetText("ROLANDO...");
    }
    const float safe = std::max(0.15f, duration);
    constexpr float kStep = 0.045f;
    float elapsed = 0.0f;
    while (elapsed < safe) {
        screen = ui.Get();
        if (screen == nullptr) co_return;
        if (Label* value = screen->Elements().attributeCheckValue.Get()) {
            // Two digits keep the number from changing width between 1 and 99 while it flickers.
            value->SetText(TwoDigits(RandomInt(screen->VisualRandom(), 1, 100)));
        }
        if (Element* panel = screen->Elements().attributeCheckPanel.Get()) {
            panel->Opacity(0.72f + 0.28f * std::fabs(std::sin(24.0f * elapsed)));
        }
        co_await VisualWait(ui, kStep);
        elapsed += kStep;
    }

    screen = ui.Get();
    if (screen == nullptr) co_return;
    {
        const RiftCombatElements& elements = screen->Elements();
        const Color colour = success ? kSuccess : kFailure;
        if (Element* panel = elements.attributeCheckPanel.Get()) {
            panel->Opacity(1.0f);
            panel->RemoveClass("attribute-rolling");
            panel->AddClass(success ? "attribute-success" : "attribute-fail");
            // Border and text take the same colour, set directly in addition to the style class.
            panel->BorderColor(colour);
        }
        if (Label* value = elements.attributeCheckValue.Get()) {
            value->SetText(TwoDigits(std::clamp(finalRoll, 1, 100)));
        }
        if (Label* result = elements.attributeCheckResult.Get()) {
            result->SetText(success ? "SUCESSO" : "FALHA");
            result->TextColor(colour);
        }
    }
    screen->Effects().TriggerV19AttributeJuice(title, success);
    // Keeps the verdict readable before the panel disappears; the caller waits through this too.
    co_await VisualWait(ui, success ? 0.42f : 0.32f);

    screen = ui.Get();
    if (screen == nullptr) co_return;
    if (Element* panel = screen->Elements().attributeCheckPanel.Get()) {
        // Hidden and stripped of its verdict, so the next check opens on a neutral panel.
        panel->Hide();
        panel->RemoveClass("attribute-success");
        panel->RemoveClass("attribute-fail");
    }
}

}  // namespace Velmo::UI
