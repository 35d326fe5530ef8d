// The hero selection as it is put together: its document read into the panel, the city backdrop, and one
// figure per class standing in a row across the world's middle.

#include <algorithm>

#include "engine/scene/collider_2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "engine/ui/document_builder.h"
#include "engine/ui/layout_document.h"
#include "game/screens/hero_select/character_select_screen.h"

namespace Velmo::UI {
namespace {

// A figure's size in world units: under the default camera (half height 5) a hero stands about a
// third of the screen's height. The row keeps to the middle, so the info panel on either side covers
// at most the edge of the farthest figure.
constexpr Engine::Vector2 kFigureSize{2.1f, 3.1f};
constexpr float kFigureY = -0.9f;
constexpr float kMaxSpacing = 2.0f;
constexpr float kRowWidth = 7.5f;
// The figure's own silhouette, narrower than its picture, so that neighbours in the row do not share clicks.
constexpr Engine::Vector2 kHitSize{1.4f, 3.1f};
constexpr Engine::Vector2 kBackdropSize{26.0f, 13.0f};

}  // namespace

Engine::Result<CharacterSelectScreen*> AddCharacterSelectScreen(
    Engine::GameObject& object, Engine::Panel& panel, const std::filesystem::path& contentFolder,
    const std::vector<const CharacterClassData*>& classes, CharacterSelectScreen::Settings settings) {
    Engine::Result<Engine::LayoutDocument> parsed =
        Engine::LoadLayoutDocument(contentFolder / CharacterSelectScreen::kDocumentPath);
    if (!parsed) return Engine::Fail(parsed.Error());
    Engine::Result<std::unique_ptr<Engine::Element>> built = Engine::BuildDocument(*parsed);
    if (!built) return Engine::Fail(built.Error());
    settings.document = &panel.Root().Add(std::move(built.Value())).Hide();

    Engine::Scene& scene = object.GetScene();
    // The city behind the heroes, larger than any window's view so that no edge shows.
    Engine::GameObject& backdrop = scene.CreateObject("hero-select-backdrop", &object);
    backdrop.AddComponent<Engine::Transform>(Engine::Vector3{0.0f, 0.0f, 1.0f});
    if (auto* city = backdrop.AddComponent<Engine::SpriteRenderer>("art/ui/city_backdrop.svg")) {
        city->size = kBackdropSize;
        city->sortingOrder = -1000;
    }
    const auto count = static_cast<float>(classes.size());
    const float spacing = count > 1.0f ? std::min(kMaxSpacing, kRowWidth / (count - 1.0f)) : 0.0f;
    for (std::size_t i = 0; i < classes.size(); ++i) {
        const CharacterClassData* hero = classes[i];
        if (hero == nullptr) continue;
        Engine::GameObject& figure = scene.CreateObject("hero-figure-" + std::to_string(i + 1), &object);
        const float x = (static_cast<float>(i) - (count - 1.0f) * 0.5f) * spacing;
        figure.AddComponent<Engine::Transform>(Engine::Vector3{x, kFigureY, 0.0f});
        auto* sprite = figure.AddComponent<Engine::SpriteRenderer>("art/heroes/" + hero->ClassId() + ".svg");
        if (sprite != nullptr) {
            sprite->size = kFigureSize;
            sprite->sortingOrder = static_cast<int>(i);
        }
        figure.AddComponent<Engine::Collider2D>(kHitSize);
        figure.AddComponent<CharacterSelectable>(CharacterSelectable::Settings{.classData = hero});
    }
    return object.AddComponent<CharacterSelectScreen>(std::move(settings));
}

}  // namespace Velmo::UI
