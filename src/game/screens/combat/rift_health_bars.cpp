/*
 * Turns two fighters' health into bar ratios and eases the drawn widths toward them over several
 * frames. Update stores a target for both bars, snaps display and trail to it where animating
 * would mislead, and writes the texts and frame state; Animate then moves display and trail by dt
 * and writes the widths. Both work on the shared Bar values, so Animate has a real target only
 * after an Update.
 */
#include "game/screens/combat/rift_health_bars.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Velmo::UI {

namespace {

// The last step lands exactly on the target instead of swinging around it.
float MoveToward(float current, float target, float step) {
    if (std::fabs(target - current) <= step) return target;
    return current + (target > current ? step : -step);
}

float Ratio(std::int32_t health, std::int32_t max) {
    return std::clamp(static_cast<float>(health) / static_cast<float>(max), 0.0f, 1.0f);
}

void Jump(RiftHealthBars::Bar& bar, float ratio) { bar.target = bar.display = bar.trail = ratio; }

}  // namespace

void RiftHealthBars::Update(const RiftCombatElements& elements, std::int32_t playerHealth,
                            std::int32_t playerMax, std::int32_t enemyHealth, std::int32_t enemyMax) {
    // A floor of 1 keeps the division in Ratio defined; with a maximum of 0 the text reads over 1
    // as well.
    const std::int32_t maxP = std::max(1, playerMax);
    const std::int32_t maxE = std::max(1, enemyMax);
    const float p = Ratio(playerHealth, maxP);
    const float e = Ratio(enemyHealth, maxE);
    if (!initialized_) {
        Jump(player_, p);
        Jump(enemy_, e);
    } else {
        // Read before the overwrite: a target near zero followed by a nearly full one marks a new
        // enemy even when its maximum equals the old one's.
        const float oldEnemyTarget = enemy_.target;
        player_.target = p;
        enemy_.target = e;
        if (maxP != player_.lastMax) Jump(player_, p);
        // A fresh enemy after a kill shows full at once rather than filling up from empty.
        if (maxE != enemy_.lastMax || (oldEnemyTarget <= 0.001f && e >= 0.99f)) Jump(enemy_, e);
    }
    player_.lastMax = maxP;
    enemy_.lastMax = maxE;
    initialized_ = true;

    if (auto* text = elements.playerHealthText.Get()) {
        text->SetText(std::to_string(playerHealth) + " / " + std::to_string(maxP));
    }
    if (auto* text = elements.enemyHealthText.Get()) {
        text->SetText(std::to_string(enemyHealth) + " / " + std::to_string(maxE));
    }
    // The danger state follows where the bar is going, not the animated fill.
    SetDangerState(elements.playerHealthFrame.Get(), player_.target);
    SetDangerState(elements.enemyHealthFrame.Get(), enemy_.target);
    ApplyWidths(elements);
}

void RiftHealthBars::Animate(const RiftCombatElements& elements, float dt) {
    const float step = dt * fillSpeed_;
    for (Bar* bar : {&player_, &enemy_}) {
        // Display moves first because the trail chases its new value.
        bar->display = MoveToward(bar->display, bar->target, step);
        bar->trail = AnimateTrail(bar->trail, bar->display, bar->target, dt);
    }
    ApplyWidths(elements);
}

// With the default speeds, a hit from 1.0 to 0.5 and a delta of 0.1, the fill drops to 0.62 and
// the trail to 0.865. While draining, lifting the trail to at least the fill keeps it from lying
// shorter than the fill.
float RiftHealthBars::AnimateTrail(float trail, float main, float target, float delta) const {
    if (target > trail) return MoveToward(trail, target, fillSpeed_ * delta);
    return MoveToward(std::max(trail, main), main, trailSpeed_ * delta);
}

void RiftHealthBars::SetDangerState(Engine::Element* frame, float normalized) {
    if (frame == nullptr) return;
    const bool critical = normalized > 0.0f && normalized <= 0.25f;
    frame->EnableClass("health-critical", critical);
    frame->BorderColor(critical ? Engine::Color{0.95f, 0.2f, 0.22f, 0.95f} : Engine::Color{1, 1, 1, 0.1f});
}

void RiftHealthBars::SetFillWidth(Engine::Element* element, float normalized) {
    if (element == nullptr) return;
    element->Width(Engine::Length::Percent(100.0f * std::clamp(normalized, 0.0f, 1.0f)));
}

void RiftHealthBars::ApplyWidths(const RiftCombatElements& elements) const {
    SetFillWidth(elements.playerHealthFill.Get(), player_.display);
    SetFillWidth(elements.playerHealthTrail.Get(), player_.trail);
    SetFillWidth(elements.enemyHealthFill.Get(), enemy_.display);
    SetFillWidth(elements.enemyHealthTrail.Get(), enemy_.trail);
}

}  // namespace Velmo::UI
