#pragma once

// The two health bars of the combat screen. A refresh sets where each bar is going; the frames between
// move the fill toward it, and after a hit a trail drains more slowly behind the fill to show the damage
// just taken. A new enemy, or a new maximum, shows its ratio at once instead of animating from the old one.

#include <cstdint>

#include "engine/ui/element.h"
#include "engine/ui/text_element.h"
#include "game/screens/combat/rift_combat_elements.h"

namespace Velmo::UI {

class RiftHealthBars {
public:
    struct Bar {
        float target = 1.0f;
        float display = 1.0f;
        float trail = 1.0f;
        std::int32_t lastMax = -1;
    };

    void SetSpeeds(float fill, float trail) {
        fillSpeed_ = fill;
        trailSpeed_ = trail;
    }
    // The next update sets every ratio to its value without animation.
    void Reinitialize() { initialized_ = false; }
    // New targets from a fighter's health; writes the texts and the danger state.
    void Update(const RiftCombatElements& elements, std::int32_t playerHealth, std::int32_t playerMax,
                std::int32_t enemyHealth, std::int32_t enemyMax);
    // One frame of dt combat-seconds.
    void Animate(const RiftCombatElements& elements, float dt);

    const Bar& Player() const { return player_; }
    const Bar& Enemy() const { return enemy_; }

    // The trail's next ratio: it rises with the fill toward a higher target, else drains toward the fill.
    float AnimateTrail(float trail, float main, float target, float delta) const;
    // Critical at more than 0 and at most a quarter: the frame's class and a red border.
    static void SetDangerState(Engine::Element* frame, float normalized);
    static void SetFillWidth(Engine::Element* element, float normalized);

private:
    void ApplyWidths(const RiftCombatElements& elements) const;

    Bar player_;
    Bar enemy_;
    bool initialized_ = false;
    float fillSpeed_ = 3.8f;
    float trailSpeed_ = 1.35f;
};

}  // namespace Velmo::UI
