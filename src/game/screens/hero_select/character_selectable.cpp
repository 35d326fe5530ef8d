/*
 * Eases a figure's visual scale towards the size its flags call for, measured against the scale
 * recorded in Awake.
 */
#include "game/screens/hero_select/character_selectable.h"

#include <algorithm>

#include "engine/scene/frame_time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace Velmo::UI {

Engine::Transform* CharacterSelectable::VisualRoot() const {
    return settings_.visualRoot ? settings_.visualRoot : Object().GetComponent<Engine::Transform>();
}

void CharacterSelectable::Awake() {
    if (Engine::Transform* visual = VisualRoot()) originalScale_ = visual->localScale;
}

void CharacterSelectable::Update() {
    Engine::Transform* visual = VisualRoot();
    if (visual == nullptr) return;
    const float factor = selected_ ? settings_.selectedScale : hovered_ ? settings_.hoverScale : 1.0f;
    const Engine::Vector3 target = originalScale_ * factor;
    // The clamp prevents overshoot after a long frame: at rate 10, a 0.016 s frame closes 16% of
    // the gap, and one of 0.1 s or more lands on the target.
    const float t = std::clamp(settings_.scaleSpeed * static_cast<float>(Time().DeltaSeconds()), 0.0f, 1.0f);
    Engine::Vector3& scale = visual->localScale;
    scale = {scale.x + (target.x - scale.x) * t, scale.y + (target.y - scale.y) * t,
             scale.z + (target.z - scale.z) * t};
}

void CharacterSelectable::OnDisable() {
    hovered_ = false;
    selected_ = false;
    // Restored at once instead of eased, matching the flags cleared above.
    if (Engine::Transform* visual = VisualRoot()) visual->localScale = originalScale_;
}

}  // namespace Velmo::UI
