#pragma once

// The signature showcase: while a hero of rarity Rift fights a run on the rift screen, an overlay in the
// combat screen's document frames it with its name, quotes and event titles flaring on cues, cut bars,
// orbs, a scan line and wave bars, and its own music, voices and stingers. Cues come from the run's
// counters as one frame changes them. One service lives for the whole process, on an object of its own
// that survives scene loads; it only reads the run, the player state and the hero class.

#include <cstdint>
#include <random>
#include <string>

#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "game/definitions/rift_showcase_definition.h"
#include "game/screens/showcase/rift_showcase_cues.h"
#include "game/screens/showcase/rift_showcase_overlay.h"

namespace Velmo::Combat {
class RiftCombatManager;
}
namespace Velmo::Player {
class PlayerData;
}
namespace Velmo::UI {
class CharacterClassData;
}
namespace Velmo::Engine {
class Element;
class Scene;
}  // namespace Velmo::Engine

namespace Velmo::RiftAAA {

class RiftShowcaseAudio;

class RiftShowcaseService final : public Engine::Component {
public:
    // After the combat manager, the combat screen and the hero presentation.
    static constexpr int kPriority = 950;
    static constexpr const char* kObjectName = "[VELMO] Rift AAA V3 (somente Fenda)";

    static RiftShowcaseService* Instance();
    // The scene's service, or a new one on an object kept across loads; nothing when one exists.
    static void Bootstrap(Engine::Scene& scene);

    bool Started() const { return hadRun_; }
    const UI::CharacterClassData* ActiveCharacter() const { return activeCharacter_.Get(); }
    RiftShowcaseOverlay& Overlay() { return overlay_; }
    RiftShowcaseAudio* Audio() const { return audio_.Get(); }
    bool CueActive() const { return cueActive_; }
    // The voice chances of common cues; seeded by the device, never the combat's source.
    std::mt19937& CommonVoiceRandom() { return commonVoiceRandom_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override { Deactivate(); }
    void OnDestroy() override;

private:
    void Scan();
    // The host the overlay hangs in when every condition of an active showcase holds, else null.
    Engine::Element* ActiveHost();
    const UI::CharacterClassData* ActiveHero();
    // The active hero's definition; null without a hero (a withdrawn hero reads as none).
    const RiftShowcaseDefinition* Config() const;
    bool Overdrive() const;
    ShowcaseRunSnapshot Snapshot() const;
    void Begin(const UI::CharacterClassData& hero, Engine::Element& host);
    void Observe();
    void Trigger(RiftCue cue, float length, bool important, float voiceChance);
    void Animate(float dt);
    void Deactivate();
    double Now() const;

    std::mt19937 commonVoiceRandom_{std::random_device{}()};
    Engine::Weak<Combat::RiftCombatManager> combat_;
    Engine::Weak<Engine::Component> combatUI_;
    Engine::Weak<Player::PlayerData> player_;
    Engine::Weak<RiftShowcaseAudio> audio_;
    Engine::Weak<const UI::CharacterClassData> activeCharacter_;
    Engine::Weak<Engine::Element> host_;
    Engine::Weak<Engine::Element> layoutRoot_;
    Engine::Weak<Engine::Element> confirmedPlayerPanel_;
    RiftShowcaseOverlay overlay_;

    double nextScan_ = 0.0;
    double clock_ = 0.0;
    float cueTime_ = 0.0f;
    float cueDuration_ = 0.0f;
    double nextSmallCueAt_ = 0.0;
    double nextVoiceAt_ = 0.0;
    bool cueActive_ = false;
    bool hadRun_ = false;
    ShowcaseRunSnapshot last_;

    std::string lastResolvedId_;
    Engine::Weak<const UI::CharacterClassData> resolvedAsset_;
    double lastAssetScanAt_ = -100.0;
};

}  // namespace Velmo::RiftAAA
