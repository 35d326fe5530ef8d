#pragma once

// A run of a Rift hero on a real combat screen, with the staging installed as the game installs it: a
// presentation director on the manager's object and the showcase service, reading their assets from
// resources the test fills in (none by default, so the built-in fallbacks apply).

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "combat_screen_fixture.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "game/definitions/rift_presentation_profile.h"
#include "game/rift/rift_player_combatant.h"
#include "game/screens/showcase/rift_builtin_resources.h"
#include "game/screens/showcase/rift_presentation_director.h"
#include "game/screens/showcase/rift_profile_resolver.h"
#include "game/screens/showcase/rift_showcase_audio.h"
#include "game/screens/showcase/rift_showcase_service.h"
#include "game/screens/showcase/rift_staging_installer.h"

namespace Velmo::RiftAAA::Testing {

class FakeResources final : public RiftBuiltInResources {
public:
    const Engine::LayoutDocument* Document(const std::string& path) override {
        asked.push_back(path);
        auto found = documents.find(path);
        return found != documents.end() ? &found->second : nullptr;
    }
    std::shared_ptr<const Engine::StyleSheet> Style(const std::string& path) override {
        auto found = styles.find(path);
        return found != styles.end() ? found->second : nullptr;
    }
    const RiftPresentation::RiftPresentationCatalog* PresentationCatalog() override {
        return catalog ? &*catalog : nullptr;
    }
    std::vector<const UI::CharacterClassData*> HeroClasses() override { return heroes; }
    float ClipSeconds(const std::string& path) override {
        auto found = seconds.find(path);
        return found != seconds.end() ? found->second : 0.0f;
    }

    std::map<std::string, Engine::LayoutDocument> documents;
    std::map<std::string, std::shared_ptr<const Engine::StyleSheet>> styles;
    std::optional<RiftPresentation::RiftPresentationCatalog> catalog;
    std::vector<const UI::CharacterClassData*> heroes;
    std::map<std::string, float> seconds;
    std::vector<std::string> asked;
};

// Installs the resources for the test's lifetime and forgets what the resolver kept.
class InstalledResources {
public:
    InstalledResources() {
        RiftPresentation::RiftProfileResolver::Reset();
        RiftBuiltInResources::Install(&resources);
    }
    ~InstalledResources() {
        RiftBuiltInResources::Install(nullptr);
        RiftPresentation::RiftProfileResolver::Reset();
    }
    InstalledResources(const InstalledResources&) = delete;
    InstalledResources& operator=(const InstalledResources&) = delete;

    FakeResources resources;
};

class StagingFixture : public UI::Testing::CombatScreenFixture {
protected:
    void SetUp() override {
        CombatScreenFixture::SetUp();
        hero.classId = "vaeltriz";
        hero.className = "Vaeltriz";
        hero.rarity = RPG::CharacterRarity::Rift;
        hero.riftShowcase.signature = RiftShowcaseSignature::Vaeltriz;
    }
    void TearDown() override {
        if (serviceObject != nullptr) scene.Destroy(*serviceObject);
        scene.Tick(0.0);
        CombatScreenFixture::TearDown();
    }

    // A run of the hero on the screen, with both layers installed and two frames played.
    void StartStagedRun() {
        Player();
        Manager();
        // The fighter's picture, as the game gives it one, placed where the arena stands it.
        Combat::RiftPlayerCombatant* fighter = manager->RiftPresentationFighter();
        Engine::GameObject& picture = scene.CreateObject("player-sprite", &fighter->Object());
        picture.AddComponent<Engine::Transform>(Engine::Vector3{-3.0f, 0.5f, 0.0f});
        auto* sprite = picture.AddComponent<Engine::SpriteRenderer>("art/heroes/vaeltriz.svg");
        sprite->size = Engine::Vector2{2.0f, 3.0f};
        fighter->SetSpriteRenderer(sprite);
        Screen();
        manager->SetCombatScreen(ui);
        RiftPresentation::RiftPresentationAutoInstaller::InstallOnExistingManagers(scene);
        director = root->GetComponent<RiftPresentation::RiftPresentationDirector>();
        serviceObject = &scene.CreateObject("showcase");
        service = serviceObject->AddComponent<RiftShowcaseService>();
        manager->EnterRift();
        Frames(2.0 / 60.0);
    }

    // The staging's sources that still sound or wait to: a clip at a volume with no stop asked for after
    // it, or one-shots queued. The run's own rift music is not the staging's.
    std::vector<std::string> SoundingSources() {
        std::vector<std::string> sounding;
        for (Engine::AudioSource* source : scene.FindComponents<Engine::AudioSource>(true)) {
            if (manager != nullptr && source == manager->MusicSourceV26()) continue;
            const bool stopped = source->TakeStopRequest();
            const bool started = source->TakePlayRequest();
            const bool loud = !source->clip.empty() && source->volume > 0.001f;
            if ((loud && (started || !stopped)) || !source->TakeOneShots().empty())
                sounding.push_back(source->Object().Name());
        }
        return sounding;
    }

    InstalledResources installed;
    FakeResources& resources = installed.resources;
    Engine::GameObject* serviceObject = nullptr;
    RiftShowcaseService* service = nullptr;
    RiftPresentation::RiftPresentationDirector* director = nullptr;
};

}  // namespace Velmo::RiftAAA::Testing
