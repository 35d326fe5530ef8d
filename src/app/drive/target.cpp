/*
 * Reads a target word and finds what it stands for on the running host. ParseTarget only checks
 * the form; FindTarget then searches either the displayed elements or the scene's sprites, afresh
 * at each call, because both may change from frame to frame. A found sprite carries its object and
 * a found element does not, which is how PressPoint tells the two apart.
 */
#include "app/drive/target.h"

#include <vector>

#include "app/app_host.h"
#include "engine/graphics/world_projection.h"
#include "engine/scene/camera.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/scene/transform.h"

namespace Velmo::App {
namespace {

Engine::Vector2 Centre(const Engine::Rect& box) { return {box.x + box.width / 2, box.y + box.height / 2}; }

std::optional<FoundTarget> FindElement(const Target& target, AppHost& host) {
    const std::vector<DisplayedElement> displayed = ListDisplayedElements(host.Panels());
    const DisplayedElement* best = nullptr;
    // Later in the list is drawn on top, so the last fit wins, unless an earlier one is a button.
    for (const DisplayedElement& candidate : displayed) {
        Engine::Element& element = *candidate.element;
        // Names must match exactly, while shown text only has to contain the value.
        if (target.kind == Target::Kind::Name) {
            if (element.Name() != target.value) continue;
        } else if (ShownText(element).find(target.value) == std::string::npos) {
            continue;
        }
        const bool button = element.Kind() == "button";
        // Once a button is held, only a later button replaces it. For a label, a button and
        // another label that all fit, in that order, the button wins; without it the second label
        // would.
        if (best && best->element->Kind() == "button" && !button) continue;
        best = &candidate;
    }
    if (!best) return std::nullopt;
    // best points into the local list, so the entry is copied out before the list goes.
    return FoundTarget{.displayed = *best, .centre = Centre(WindowBound(*best))};
}

std::optional<FoundTarget> FindSprite(const Target& target, AppHost& host) {
    const Engine::Camera* camera = Engine::MainCamera(host.GameScene());
    if (!camera) return std::nullopt;
    const Engine::WindowSize window = host.WindowSize();
    const Engine::Vector2 screen{static_cast<float>(window.width), static_cast<float>(window.height)};
    for (Engine::SpriteRenderer* sprite : host.GameScene().FindComponents<Engine::SpriteRenderer>()) {
        // Inactive renderers and those without an image are passed over, so a hidden object does
        // not hide a shown one of the same name.
        if (!sprite->ActiveAndEnabled() || sprite->sprite.empty() ||
            sprite->Object().Name() != target.value) {
            continue;
        }
        const Engine::Transform* transform = Engine::PlacingTransform(sprite->Object());
        // An object with no placing transform counts as standing at the world's origin.
        const Engine::Vector3 world = transform ? transform->WorldPosition() : Engine::Vector3{};
        const auto centre = Engine::WorldToScreen(*camera, world, screen);
        if (!centre) return std::nullopt;
        return FoundTarget{.object = &sprite->Object(), .centre = *centre};
    }
    return std::nullopt;
}

}  // namespace

Engine::Result<Target> ParseTarget(std::string_view word) {
    struct Prefix {
        std::string_view text;
        Target::Kind kind;
    };
    static constexpr Prefix kPrefixes[] = {
        {"name:", Target::Kind::Name}, {"text:", Target::Kind::Text}, {"sprite:", Target::Kind::Sprite}};
    for (const Prefix& prefix : kPrefixes) {
        if (!word.starts_with(prefix.text)) continue;
        if (word.size() == prefix.text.size()) return Engine::Fail("the target has nothing after its colon");
        // Only the first prefix is cut off, so "text:a:b" looks for "a:b".
        return Target{prefix.kind, std::string(word.substr(prefix.text.size()))};
    }
    return Engine::Fail("a target is name:NAME, text:TEXT or sprite:OBJECT-NAME");
}

std::optional<FoundTarget> FindTarget(const Target& target, AppHost& host) {
    return target.kind == Target::Kind::Sprite ? FindSprite(target, host) : FindElement(target, host);
}

}  // namespace Velmo::App
