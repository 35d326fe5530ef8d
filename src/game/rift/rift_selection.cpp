// The rift and torment tier of the next run, taken over when it starts, and the arena's dress for the
// active rift: a backdrop and a looping track drawn from the rift's lists, the music following the
// player's volume every frame, and the arena's own picture back at the return.

#include <vector>

#include "engine/core/log.h"
#include "engine/scene/weak_handle.h"
#include "game/definitions/rift_torment_config.h"
#include "game/player/player_data.h"
#include "game/rift/rift_asset_pick.h"
#include "game/rift/rift_combat_manager.h"
#include "game/save/velmo_audio_preferences.h"

namespace Velmo::Combat {
namespace {

using Rifts::RiftTormentConfig;

// The higher of the two limits decides: with a rift that asks for level 10 and a tier that asks
// for 15, a level 12 player is refused.
bool LevelAllows(const Player::PlayerData& player, const Rifts::RiftDefinition& rift, std::int32_t tier) {
    return player.PlayerLevel() >= rift.RequiredPlayerLevel() &&
           player.PlayerLevel() >= RiftTormentConfig::RequiredPlayerLevel(tier);
}

}  // namespace

// Stores a choice for the next run without touching the current one; PrepareRiftV26Start makes it
// active. Nothing is written until every check has passed, so a refused call leaves an earlier
// pending choice in place.
bool RiftCombatManager::ConfigureNextRiftV26(const Rifts::RiftDefinition* definition, std::int32_t torment) {
    ResolveReferences();
    const Player::PlayerData* player = playerData_.Get();
    if (runActive_ || definition == nullptr || player == nullptr) return false;
    // Clamped before the level check, so the tier that is checked is the tier that gets stored.
    const std::int32_t tier = RiftTormentConfig::ClampTier(torment);
    if (!LevelAllows(*player, *definition, tier)) return false;
    pendingRiftV26_ = definition;
    pendingTormentV26_ = tier;
    return true;
}

// Moves the pending choice to the active one and empties the pending pair, so a choice serves a
// single run. With no pending rift the tier falls back to 1.
void RiftCombatManager::PrepareRiftV26Start() {
    activeRiftV26_ = pendingRiftV26_;
    activeTormentV26_ = pendingRiftV26_.Get() != nullptr ? pendingTormentV26_ : 1;
    pendingRiftV26_ = {};
    pendingTormentV26_ = 1;
    const Rifts::RiftDefinition* rift = activeRiftV26_.Get();
    const Player::PlayerData* player = playerData_.Get();
    // Checked again because the player's level is read afresh here, not remembered from the time
    // of the choice. A failed check drops rift and tier together; without player data the choice
    // stands.
    if (rift != nullptr && player != nullptr && !LevelAllows(*player, *rift, activeTormentV26_)) {
        Engine::Log::Warning("[V26] Suplicio ou Fenda bloqueado. Revertendo para a configuracao padrao.");
        activeRiftV26_ = {};
        activeTormentV26_ = 1;
    }
}

void RiftCombatManager::OnRiftV26FloorStarted() {
    const Rifts::RiftDefinition* rift = activeRiftV26_.Get();
    if (rift == nullptr) return;
    // At power level 1 backdrop and music are both set whatever the rift's flags say; at other
    // levels each changes only if its own flag asks for it.
    if (powerLevel_ == 1 || rift->RandomizeBackgroundEveryFloor()) UpdateRiftV26Background();
    if (powerLevel_ == 1) {
        UpdateRiftV26Music();
        return;
    }
    if (rift->RandomizeMusicEveryFloor()) UpdateRiftV26Music();
}

void RiftCombatManager::UpdateRiftV26Background() {
    Engine::SpriteRenderer* backdrop = v26ArenaBackground_.Get();
    const Rifts::RiftDefinition* rift = activeRiftV26_.Get();
    if (backdrop == nullptr || rift == nullptr) return;
    // Captured only before the first change. A second capture would store a rift picture as the
    // arena's own, and the return would then restore the wrong one.
    if (!v26BackgroundCaptured_) {
        v26OriginalBackground_ = backdrop->sprite;
        v26BackgroundCaptured_ = true;
    }
    if (const Engine::AssetPath* picked = PickOne(NonEmptyPaths(rift->Backgrounds())))
        backdrop->sprite = picked->Text();
}

void RiftCombatManager::UpdateRiftV26Music() {
    const Rifts::RiftDefinition* rift = activeRiftV26_.Get();
    if (rift == nullptr) return;
    const auto tracks = NonEmptyPaths(rift->MusicTracks());
    // With no usable track the source is neither created nor changed, so whatever it was playing
    // goes on.
    if (tracks.empty()) return;
    if (!v26MusicSource_) {
        Engine::AudioSource* created = Object().AddComponent<Engine::AudioSource>();
        if (created == nullptr) return;
        created->spatialBlend = 0.0f;
        v26MusicSource_ = Engine::MakeWeak(*created);
    }
    Engine::AudioSource& music = *v26MusicSource_.Get();
    const Engine::AssetPath& track = *PickOne(tracks);
    // Drawing the track that is already playing does not restart it; only the volume below is
    // refreshed.
    if (music.clip != track.Text() || !music.IsPlaying()) {
        music.clip = track.Text();
        music.loop = true;
        music.Play();
        // Counts as sounding from here on; the audio layer reports the truth once it has taken the request.
        music.SetPlaying(true);
    }
    music.volume = RiftMusicVolume();
}

// The rift's level scaled by the player's setting: 0.8 with a setting of 0.5 gives 0.4. Without an
// active rift it is 0.
float RiftCombatManager::RiftMusicVolume() const {
    const Rifts::RiftDefinition* rift = activeRiftV26_.Get();
    return rift != nullptr ? rift->MusicVolume() * Save::VelmoAudioPreferences::Music() : 0.0f;
}

void RiftCombatManager::Update() {
    Engine::AudioSource* music = v26MusicSource_.Get();
    if (music != nullptr && activeRiftV26_.Get() != nullptr && music->IsPlaying())
        music->volume = RiftMusicVolume();
}

// The active rift must be cleared last, as the music is stopped only while one is set.
void RiftCombatManager::StopRiftV26Presentation() {
    if (Engine::AudioSource* music = v26MusicSource_.Get();
        music != nullptr && activeRiftV26_.Get() != nullptr) {
        music->Stop();
        music->SetPlaying(false);
    }
    if (Engine::SpriteRenderer* backdrop = v26ArenaBackground_.Get();
        backdrop != nullptr && v26BackgroundCaptured_) {
        backdrop->sprite = v26OriginalBackground_;
    }
    // Lets the next rift capture the arena's picture anew.
    v26BackgroundCaptured_ = false;
    activeRiftV26_ = {};
    activeTormentV26_ = 1;
}

}  // namespace Velmo::Combat
