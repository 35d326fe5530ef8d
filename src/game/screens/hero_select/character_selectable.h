#pragma once

// A hero standing in the world of the hero selection: the class it offers, and whether the pointer rests
// on it or the player picked it. The selection screen sets the flags; the figure eases its scale towards
// its look (a little larger when hovered, larger still when picked) frame by frame in real time.

#include "engine/core/vector.h"
#include "engine/scene/component.h"
#include "game/definitions/character_class_data.h"

namespace Velmo::Engine {
class Transform;
}

namespace Velmo::UI {

class CharacterSelectable final : public Engine::Component {
public:
    struct Settings {
        // The class this figure offers; a figure without one can be neither shown nor picked.
        const CharacterClassData* classData = nullptr;
        // The object that is scaled; the figure's own Transform when null.
        Engine::Transform* visualRoot = nullptr;
        float hoverScale = 1.03f;
        float selectedScale = 1.06f;
        float scaleSpeed = 10.0f;  // easing rate per second
    };

    CharacterSelectable() = default;
    explicit CharacterSelectable(Settings settings) : settings_(settings) {}

    const CharacterClassData* ClassData() const { return settings_.classData; }
    bool IsSelected() const { return selected_; }
    // The flags only; the scale follows on the next frames.
    void SetHovered(bool hovered) { hovered_ = hovered; }
    void SetSelected(bool selected) { selected_ = selected; }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    Engine::Transform* VisualRoot() const;

    Settings settings_;
    Engine::Vector3 originalScale_ = Engine::Vector3::One();
    bool hovered_ = false;
    bool selected_ = false;
};

}  // namespace Velmo::UI
