#pragma once

// The one-time choice of a new account's first hero. The heroes stand as figures in the world (objects
// with colliders, sprites and a CharacterSelectable); the player points at them to preview a class in the
// info panel of the hero-selection document and clicks one to pick it. Enter or the confirm button writes
// the choice into the signed-in save, loads it into PlayerData and opens the lobby. An account that
// already has a hero never sees the choice: binding sends it straight on to the lobby.
//
// The world is picked only where the pointer is on the bare document (the info panel, the shell's toolbar
// and anything else drawn over the world keep it), and nothing is picked or confirmed while the shell has
// a panel open (BlockingPanels). The document shows while the component is enabled and hides while it is
// not.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/ui/element.h"
#include "engine/ui/panel.h"
#include "engine/ui/scheduler.h"
#include "engine/ui/style_sheet.h"
#include "engine/ui/text_element.h"
#include "game/definitions/character_class_data.h"
#include "game/screens/hero_select/character_selectable.h"
#include "game/screens/screen_document.h"

namespace Velmo::Engine {
class Camera;
}
namespace Velmo::Player {
class PlayerData;
}

namespace Velmo::UI {

class CharacterSelectScreen final : public Engine::Component, public Screens::ScreenDocument {
public:
    static constexpr std::string_view kDocumentPath = "ui/hero_select.xml";
    static constexpr float kPanelInset = 42.0f;

    struct Settings {
        // The hero-selection document's root element; without one the screen never binds.
        Engine::Element* document = nullptr;
        // Added to the document's root when it is not there already.
        std::shared_ptr<const Engine::StyleSheet> styleSheet;
        Player::PlayerData* playerData = nullptr;     // PlayerData::Instance(), else a scene search
        const Engine::Camera* worldCamera = nullptr;  // the scene's main camera
        // Sorting layers from back to front, as the world is drawn with; they rank overlapping figures.
        std::vector<std::string> sortingLayers;
        // The figures that may be picked; empty: every CharacterSelectable below this object.
        std::vector<CharacterSelectable*> selectableCharacters;
    };

    explicit CharacterSelectScreen(Settings settings);
    ~CharacterSelectScreen() override;

    // The confirm button's handler, also run by Enter.
    void ConfirmSelection();
    static Engine::Color RarityColor(int rarity);

    bool Bound() const { return bound_; }
    Engine::Element* DocumentRoot() const override { return ActiveAndEnabled() ? root_.Get() : nullptr; }
    CharacterSelectable* Hovered() const { return hovered_.Get(); }
    CharacterSelectable* Selected() const { return selected_.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    struct View;

    void ResolveReferences();
    void FindFigures();
    void Bind();
    void Unbind();
    void ResetSelection();
    bool InputBlocked() const;
    CharacterSelectable* PickAt(Engine::Vector2 point) const;
    void ApplyHover(CharacterSelectable* figure);
    void Select(CharacterSelectable* figure);
    void PlacePanelOpposite(const CharacterSelectable* figure);
    void ShowClass(const CharacterClassData* classData, bool asSelected);
    void ShowEmpty();
    const Engine::Camera* WorldCamera() const;
    Engine::Vector2 ScreenSize() const;

    Settings settings_;
    Engine::Weak<Engine::Element> root_;
    std::unique_ptr<View> view_;
    std::vector<Engine::Weak<CharacterSelectable>> figures_;
    Engine::Weak<CharacterSelectable> hovered_;
    Engine::Weak<CharacterSelectable> selected_;
    Engine::EventHandle confirmClick_;
    Engine::EventHandle pointerDown_;
    Engine::EventHandle keys_;
    Engine::EventHandle sizeClasses_;
    Engine::ScheduledTask binding_;
    bool pressedOnWorld_ = false;
    bool enterPressed_ = false;
    bool bound_ = false;
    bool changingScreen_ = false;
};

// Reads the hero-selection document into the panel's root, hidden, puts one figure per class under the
// object (hero-figure-1, hero-figure-2, ... with the hero's art, a collider and a CharacterSelectable),
// side by side around the world's origin, and adds the screen. The classes must outlive the scene.
Engine::Result<CharacterSelectScreen*> AddCharacterSelectScreen(
    Engine::GameObject& object, Engine::Panel& panel, const std::filesystem::path& contentFolder,
    const std::vector<const CharacterClassData*>& classes, CharacterSelectScreen::Settings settings = {});

}  // namespace Velmo::UI
