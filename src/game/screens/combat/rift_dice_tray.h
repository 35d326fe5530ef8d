#pragma once

// The two animations that pace the fight: the dice tray, one tile per die of a roll, and the D100 check
// of a dodge or a counter-attack. The run waits for each as a nested step of its own routine, so their
// length is part of the combat's rhythm; they only show results the run decided before they started.
//
// An animation may outlive the screen (it runs in the run's routine): it holds the screen weakly and ends
// when the screen is gone. Without a bound screen it still waits max(0.1, duration), so the pace holds.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/lifetime.h"
#include "engine/scene/routine.h"
#include "engine/ui/element.h"
#include "engine/ui/text_element.h"

namespace Velmo::UI {

class RiftCombatUI;

class RiftDiceTray {
public:
    struct DieVisualEntry {
        Engine::Weak<Engine::Element> root;
        Engine::Weak<Engine::Label> kindLabel;
        Engine::Weak<Engine::Label> valueLabel;
        std::int32_t sides = 20;
        std::int32_t finalValue = 0;
        std::string caption;
    };

    // The tray for the roll: at most 24 tiles, smaller as the dice grow, and a tile counting the rest.
    void Rebuild(Engine::Element* grid, const std::vector<std::int32_t>& d20Rolls,
                 const std::vector<std::int32_t>& d4Rolls);
    void Reset(Engine::Element* grid);
    const std::vector<DieVisualEntry>& Entries() const { return entries_; }

    static Engine::Routine PlayDiceRoll(Engine::Weak<RiftCombatUI> ui, std::vector<std::int32_t> d20Rolls,
                                        std::vector<std::int32_t> d4Rolls, float duration);
    static Engine::Routine PlayAttributeRoll(Engine::Weak<RiftCombatUI> ui, std::string title,
                                             std::int32_t finalRoll, std::int32_t attributeValue,
                                             bool success, float duration);

    // 20 when a d20 shows 20, else the last d20, else the last d4, else 0.
    static std::int32_t GetFinalDisplayedRoll(const std::vector<std::int32_t>& d20Rolls,
                                              const std::vector<std::int32_t>& d4Rolls);
    static bool ContainsValue(const std::vector<std::int32_t>& values, std::int32_t target);
    // The faces one by one up to 16 dice; counts beyond.
    static std::string BuildCompactRollText(const std::vector<std::int32_t>& d20Rolls,
                                            const std::vector<std::int32_t>& d4Rolls);

private:
    struct Tier {
        std::size_t maxTiles;
        float width, height, valueFont, kindFont, margin;
    };
    static Tier TierFor(std::size_t total);
    void AddDieEntry(Engine::Element& grid, std::string caption, std::int32_t sides, std::int32_t finalValue,
                     Engine::Color accent, const Tier& tier);

    std::vector<DieVisualEntry> entries_;
};

}  // namespace Velmo::UI
