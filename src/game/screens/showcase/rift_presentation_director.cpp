/*
 * Polls the combat manager every frame and turns what changed into captions, aura pulses, music
 * and sprite swaps. Update resolves the hero's profile, starts or stops the presentation when the
 * run, hero or profile changes, then compares the run with the previous snapshot. `profile_` is
 * the switch: while it is null, nothing is staged. Impact sets two real-time deadlines, one for
 * the aura pulse and one for the banner, which are checked against Now on later frames. The
 * manager, player data and fighter are held weakly and looked up again when one is gone.
 */
#include "game/screens/showcase/rift_presentation_director.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/weak_handle.h"
#include "game/definitions/character_class_data.h"
#include "game/player/player_data.h"
#include "game/rift/rift_combat_manager.h"
#include "game/rift/rift_combat_screen.h"
#include "game/rift/rift_player_combatant.h"
#include "game/save/velmo_audio_preferences.h"
#include "game/screens/screen_document.h"
#include "game/screens/showcase/rift_profile_resolver.h"
#include "game/screens/showcase/rift_theme_music_player.h"

namespace Velmo::RiftPresentation {

namespace {
constexpr double kTitleSeconds = 2.35;
constexpr float kStingerVolumeWithoutProfile = 0.65f;
// Share of maximum health at or below which the intense music is chosen.
constexpr float kLowHealth = 0.3f;
}  // namespace

// Takes over a music player already on the object and adds one only when there is none; the
// stinger gets an audio source of its own.
void RiftPresentationDirector::Awake() {
    ResolveReferences();
    auto* player = Object().GetComponent<RiftThemeMusicPlayer>();
    if (player == nullptr) player = Object().AddComponent<RiftThemeMusicPlayer>();
    if (player != nullptr) music_ = Engine::MakeWeak(*player);
    if (auto* sting = Object().AddComponent<Engine::AudioSource>()) {
        sting->spatialBlend = 0.0f;
        sting_ = Engine::MakeWeak(*sting);
    }
}

void RiftPresentationDirector::OnEnable() { ResolveReferences(); }

// Fills only the empty handles. The manager comes first because it is asked for the player data
// and the fighter before the wider searches.
void RiftPresentationDirector::ResolveReferences() {
    Engine::Scene& scene = GetScene();
    if (!combat_) {
        if (auto* manager = Object().GetComponent<Combat::RiftCombatManager>())
            combat_ = Engine::MakeWeak(*manager);
    }
    Combat::RiftCombatManager* manager = combat_.Get();
    if (!playerData_) {
        Player::PlayerData* player = manager != nullptr ? manager->RiftPresentationPlayerData() : nullptr;
        if (player == nullptr) player = Player::PlayerData::Instance();
        if (player == nullptr) player = scene.FindComponent<Player::PlayerData>(true);
        if (player != nullptr) playerData_ = Engine::MakeWeak(*player);
    }
    if (!fighter_) {
        Combat::RiftPlayerCombatant* fighter =
            manager != nullptr ? manager->RiftPresentationFighter() : nullptr;
        if (fighter == nullptr) fighter = scene.FindComponent<Combat::RiftPlayerCombatant>(true);
        if (fighter != nullptr) fighter_ = Engine::MakeWeak(*fighter);
    }
}

// The combat screen's document root as it is now: the screen builds its tree afresh at every enabling.
// Only a combat screen will do: the lobby's or the start screen's document is no place for the banner.
Engine::Element* RiftPresentationDirector::DocumentRoot() const {
    const Combat::RiftCombatManager* manager = combat_.Get();
    Combat::RiftCombatScreen* combat = manager != nullptr ? manager->RiftPresentationUI() : nullptr;
    if (combat == nullptr) combat = GetScene().FindComponent<Combat::RiftCombatScreen>(true);
    // Null when the combat screen is not a document; Ensure then leaves the banner as it is.
    auto* screen = dynamic_cast<Screens::ScreenDocument*>(combat);
    return screen != nullptr ? screen->DocumentRoot() : nullptr;
}

double RiftPresentationDirector::Now() const { return Time().RealtimeSinceStart(); }

PresentationSnapshot RiftPresentationDirector::Snapshot() const {
    const Combat::RiftCombatManager* manager = combat_.Get();
    if (manager == nullptr) return {};
    return {manager->EnemyCurrentHealth(), manager->RunNaturalTwenties(), manager->RunEnemiesDefeated(),
            manager->EnemyIsBoss()};
}

void RiftPresentationDirector::Update() {
    if (!combat_ || !playerData_ || !fighter_) ResolveReferences();
    Combat::RiftCombatManager* manager = combat_.Get();
    if (manager == nullptr) return;
    if (!manager->RunActive()) {
        // Runs once, on the first frame without a run; later idle frames find `wasRunning_`
        // already false.
        if (wasRunning_) StopPresentation();
        wasRunning_ = false;
        return;
    }
    const Player::PlayerData* player = playerData_.Get();
    if (player == nullptr) return;

    const std::string id = RiftPresentationProfile::Normalize(player->ActiveCharacterId());
    const RiftPresentationProfile* resolved = RiftProfileResolver::Resolve(player->SelectedClass(), id);
    // Pointers can be compared because the resolver keeps giving the same object for a hero. For a
    // hero without a profile both are null after the stop, so the branch is not taken again every
    // frame.
    if (!wasRunning_ || id != currentId_ || resolved != profile_) {
        wasRunning_ = true;
        currentId_ = id;
        // The baseline is taken at the start, so earlier kills and natural 20s bring no caption,
        // and a boss already there does not push out the title.
        previous_ = Snapshot();
        if (resolved != nullptr) {
            profile_ = resolved;
            StartPresentation();
        } else {
            StopPresentation();
        }
    }
    if (profile_ == nullptr) return;

    const auto dt = static_cast<float>(Time().DeltaSeconds());
    clock_ += dt;
    // Has to follow the screen's current tree before a caption is shown or faded below.
    banner_.Ensure(DocumentRoot());
    RefreshMusic();
    UpdateAuras(dt);

    const PresentationSnapshot now = Snapshot();
    if (auto caption = CaptionFor(*profile_, previous_, now, manager->Phase()))
        Impact(&caption->text, caption->strong, caption->seconds);
    previous_ = now;
    // Comes after Impact so that it works with a deadline set in this very frame.
    banner_.Upkeep(bannerUntil_ - Now());
}

// Needs `profile_` set. A change from one profile straight to another also comes here, with no
// stop in between, so everything is set anew over what was staged.
void RiftPresentationDirector::StartPresentation() {
    clock_ = 0.0;
    Combat::RiftPlayerCombatant* fighter = fighter_.Get();
    Engine::SpriteRenderer* sprite = fighter != nullptr ? fighter->SpriteRenderer() : nullptr;
    if (sprite != nullptr) {
        auras_.Show(fighter->Object(), *sprite);
        if (!profile_->battleSprite.Empty()) {
            sprite->sprite = profile_->battleSprite.Text();
            sprite->SetEnabled(true);
        }
    }
    banner_.Ensure(DocumentRoot());
    Impact(&profile_->displayTitle, true, kTitleSeconds);
    RefreshMusic();
    PlayStinger(profile_->introStinger);
}

// The deadlines keep their values, but Update returns before Upkeep while `profile_` is null, so
// the banner stays hidden.
void RiftPresentationDirector::StopPresentation() {
    if (RiftThemeMusicPlayer* music = music_.Get()) music->TransitionTo({}, 0.0f);
    auras_.Hide();
    banner_.Hide();
    profile_ = nullptr;
}

void RiftPresentationDirector::OnDisable() {
    StopPresentation();
    // Makes a director enabled again in the same run stage it from the start, title and stinger
    // included.
    wasRunning_ = false;
}

void RiftPresentationDirector::OnDestroy() { banner_.Remove(); }

void RiftPresentationDirector::Impact(const std::string* caption, bool strong, double seconds) {
    if (profile_ == nullptr) return;
    const double now = Now();
    // At intensity 1 the auras stay swollen for 0.7 s after a strong caption and 0.3 s after a
    // weak one, however long the banner shows.
    impactUntil_ = now + (strong ? 0.7 : 0.3) * profile_->impactIntensity;
    // The newest caption wins: a hit during the 2.35 s title replaces it and ends 0.55 s from now.
    bannerUntil_ = now + seconds;
    banner_.Ensure(DocumentRoot());
    if (!banner_.Exists()) return;
    // Every caption of a running presentation stands over the profile's intro line.
    banner_.Show(caption != nullptr ? *caption : profile_->displayTitle, profile_->introLine,
                 profile_->primaryColor);
}

// Called every frame of a presentation, so the music player is handed the same clip again and
// again until the choice changes.
void RiftPresentationDirector::RefreshMusic() {
    RiftThemeMusicPlayer* music = music_.Get();
    const Combat::RiftCombatManager* manager = combat_.Get();
    if (music == nullptr || manager == nullptr || profile_ == nullptr) return;
    // 30 of 100 is low, 31 is not. A maximum of 0 counts as not low, which also avoids dividing by
    // zero.
    const std::int32_t max = manager->PlayerMaxHealth();
    const bool low =
        max > 0 && static_cast<float>(manager->PlayerCurrentHealth()) / static_cast<float>(max) <= kLowHealth;
    const bool intense = manager->EnemyIsBoss() || low;
    // Without an intense clip the theme is kept through bosses and low health.
    const Engine::AssetPath& clip = intense && !profile_->bossOrOverdriveMusic.Empty()
                                        ? profile_->bossOrOverdriveMusic
                                        : profile_->themeMusic;
    music->TransitionTo(clip, profile_->musicVolume);
}

void RiftPresentationDirector::PlayStinger(const Engine::AssetPath& clip) {
    Engine::AudioSource* sting = sting_.Get();
    if (clip.Empty() || sting == nullptr) return;
    // The profile's music volume serves the stinger too, scaled by the effects preference: 0.5 ×
    // 0.8 plays at 0.4.
    const float volume = profile_ != nullptr ? profile_->musicVolume : kStingerVolumeWithoutProfile;
    sting->PlayOneShot(clip.Text(), Save::VelmoAudioPreferences::Effects() * Engine::Clamp01(volume));
}

// Reads `profile_` unchecked, so it may run only after Update has found it set. It also keeps the
// battle sprite right, in one of two ways depending on whether the profile has an alternate.
void RiftPresentationDirector::UpdateAuras(float frameSeconds) {
    Combat::RiftPlayerCombatant* fighter = fighter_.Get();
    Engine::SpriteRenderer* sprite = fighter != nullptr ? fighter->SpriteRenderer() : nullptr;
    if (sprite == nullptr || !auras_.Made()) return;
    const RiftPresentationProfile& profile = *profile_;
    // With no alternate, the battle sprite is put back whenever the renderer shows another; with
    // one, health decides further down.
    if (profile.alternateBattleSprite.Empty() && !profile.battleSprite.Empty() &&
        sprite->sprite != profile.battleSprite.Text()) {
        sprite->sprite = profile.battleSprite.Text();
    }
    auras_.Update(profile, *sprite, clock_, frameSeconds, Now() < impactUntil_);

    const Combat::RiftCombatManager* manager = combat_.Get();
    const std::int32_t max = manager != nullptr ? manager->PlayerMaxHealth() : 0;
    // Getting past this line also means there is a manager, since without one `max` is 0.
    if (profile.alternateBattleSprite.Empty() || max <= 0) return;
    const float health = static_cast<float>(manager->PlayerCurrentHealth()) / static_cast<float>(max);
    std::string wanted;
    // With a threshold of 0.5, 50 of 100 brings the alternate and healing to 51 takes it away
    // again.
    if (health <= profile.alternateAtHealth01) {
        wanted = profile.alternateBattleSprite.Text();
    } else if (!profile.battleSprite.Empty()) {
        wanted = profile.battleSprite.Text();
    } else if (const Player::PlayerData* player = playerData_.Get();
               player != nullptr && player->SelectedClass() != nullptr) {
        wanted = player->SelectedClass()->RiftSprite().Text();
    }
    // An empty choice leaves the renderer as it is.
    if (!wanted.empty() && sprite->sprite != wanted) sprite->sprite = wanted;
}

}  // namespace Velmo::RiftPresentation
