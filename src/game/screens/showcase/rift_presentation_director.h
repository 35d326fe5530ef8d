#pragma once

// Stages a hero of rarity Rift through a run: the title banner with its captions, the two auras behind the
// battle sprite, the alternate sprite at low health, the theme with its boss or low-health variant, and the
// stingers. It sits on the combat manager's object, only reads the run and the player state, and nothing
// calls it; each frame it compares the run with what it saw the frame before.

#include <string>

#include "engine/core/lifetime.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/component.h"
#include "game/definitions/rift_presentation_profile.h"
#include "game/screens/showcase/rift_presentation_auras.h"
#include "game/screens/showcase/rift_presentation_banner.h"
#include "game/screens/showcase/rift_presentation_captions.h"

namespace Velmo::Combat {
class RiftCombatManager;
class RiftPlayerCombatant;
}  // namespace Velmo::Combat

namespace Velmo::Player {
class PlayerData;
}

namespace Velmo::Engine {
class Element;
}

namespace Velmo::RiftPresentation {

class RiftThemeMusicPlayer;

class RiftPresentationDirector final : public Engine::Component {
public:
    // After the manager and the combat screen, before the signature showcase.
    static constexpr int kPriority = 250;

    const RiftPresentationProfile* Profile() const { return profile_; }
    bool Presenting() const { return profile_ != nullptr; }
    RiftPresentationBanner& Banner() { return banner_; }
    RiftPresentationAuras& Auras() { return auras_; }
    RiftThemeMusicPlayer* MusicPlayer() const { return music_.Get(); }
    Engine::AudioSource* StingSource() const { return sting_.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ResolveReferences();
    Engine::Element* DocumentRoot() const;
    PresentationSnapshot Snapshot() const;
    void StartPresentation();
    void StopPresentation();
    void Impact(const std::string* caption, bool strong, double seconds);
    void RefreshMusic();
    void UpdateAuras(float frameSeconds);
    void PlayStinger(const Engine::AssetPath& clip);
    double Now() const;

    Engine::Weak<Combat::RiftCombatManager> combat_;
    Engine::Weak<Player::PlayerData> playerData_;
    Engine::Weak<Combat::RiftPlayerCombatant> fighter_;
    Engine::Weak<RiftThemeMusicPlayer> music_;
    const RiftPresentationProfile* profile_ = nullptr;
    std::string currentId_;
    bool wasRunning_ = false;
    PresentationSnapshot previous_;
    double bannerUntil_ = 0.0;
    double impactUntil_ = 0.0;
    double clock_ = 0.0;
    RiftPresentationBanner banner_;
    RiftPresentationAuras auras_;
    Engine::Weak<Engine::AudioSource> sting_;
};

}  // namespace Velmo::RiftPresentation
