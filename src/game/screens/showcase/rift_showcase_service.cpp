/*
 * Watches the running rift fight and drives the overlay and audio from it. Scan looks for the
 * combat manager and its screen at intervals; every frame ActiveHost and ActiveHero decide whether
 * there is something to show, and Deactivate clears up when there is not. Begin sets up a new run,
 * hero or host, after which Update sets the theme, observes the counters and animates. Begin has
 * to come before those steps, because they read the active hero it stores. The objects observed
 * belong to others and are held weakly.
 */
#include "game/screens/showcase/rift_showcase_service.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/numbers.h"
#include "engine/core/text.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/weak_handle.h"
#include "engine/ui/element.h"
#include "game/definitions/character_class_data.h"
#include "game/player/player_data.h"
#include "game/rift/rift_combat_manager.h"
#include "game/rift/rift_combat_screen.h"
#include "game/screens/screen_document.h"
#include "game/screens/screen_flow.h"
#include "game/screens/showcase/rift_builtin_resources.h"
#include "game/screens/showcase/rift_persona_defaults.h"
#include "game/screens/showcase/rift_showcase_audio.h"
#include "game/screens/showcase/rift_showcase_reading.h"

namespace Velmo::RiftAAA {

namespace {

// Set by Awake or Bootstrap and cleared only by the service it points to.
RiftShowcaseService* instance = nullptr;

constexpr double kScanInterval = 0.38;
// Seconds a failed search for a hero's class is remembered before the list is searched again.
constexpr double kAssetRescan = 2.0;
constexpr double kVaeltrizKillDuck = 0.45;

bool Live(const Engine::Component* component) {
    return component != nullptr && component->ActiveAndEnabled() && component->Object().ActiveInHierarchy();
}

// The screen's document root through the interface every screen shows its document by.
Engine::Element* DocumentOf(Engine::Component* screen) {
    auto* document = dynamic_cast<Screens::ScreenDocument*>(screen);
    return document != nullptr ? document->DocumentRoot() : nullptr;
}

// Multiplies the definition's intensity. Without a player the factor is 1, the same as for
// Intense.
float PresetFactor(const Player::PlayerData* player) {
    if (player == nullptr) return 1.0f;
    switch (player->V20VfxPreset()) {
        case Player::RiftVfxPreset::Reduced:
            return 0.45f;
        case Player::RiftVfxPreset::Normal:
            return 0.8f;
        case Player::RiftVfxPreset::Intense:
            return 1.0f;
        case Player::RiftVfxPreset::Insane:
            return 1.35f;
    }
    return 1.0f;
}

}  // namespace

RiftShowcaseService* RiftShowcaseService::Instance() { return instance; }

void RiftShowcaseService::Bootstrap(Engine::Scene& scene) {
    if (instance != nullptr) return;
    // A service already in the scene is adopted rather than joined by a second.
    if (auto* existing = scene.FindComponent<RiftShowcaseService>(true)) {
        instance = existing;
        return;
    }
    Engine::GameObject& object = scene.CreateObject(kObjectName);
    object.SetKeptAcrossLoads(true);
    object.AddComponent<RiftShowcaseService>();
}

void RiftShowcaseService::Awake() {
    // A second service destroys its whole object and returns before it touches the instance or the
    // audio.
    if (instance != nullptr && instance != this) {
        GetScene().Destroy(Object());
        return;
    }
    instance = this;
    Object().SetKeptAcrossLoads(true);
    auto* audio = Object().GetComponent<RiftShowcaseAudio>();
    if (audio == nullptr) audio = Object().AddComponent<RiftShowcaseAudio>();
    if (audio != nullptr) audio_ = Engine::MakeWeak(*audio);
}

void RiftShowcaseService::OnDestroy() {
    Deactivate();
    // A duplicate being destroyed must not clear the pointer to the service that stays.
    if (instance == this) instance = nullptr;
}

double RiftShowcaseService::Now() const { return Time().RealtimeSinceStart(); }

// Null while no hero is active, so Overdrive, Observe, Trigger and Animate do nothing between
// Deactivate and the next Begin.
const RiftShowcaseDefinition* RiftShowcaseService::Config() const {
    const UI::CharacterClassData* hero = activeCharacter_.Get();
    return hero != nullptr ? &hero->RiftShowcase() : nullptr;
}

void RiftShowcaseService::Update() {
    const auto dt = static_cast<float>(Time().DeltaSeconds());
    // Runs on frame time and only moves the ambient animation; scans and cooldowns go by real time
    // through Now.
    clock_ += dt;
    if (Now() >= nextScan_) {
        nextScan_ = Now() + kScanInterval;
        Scan();
    }
    Engine::Element* host = ActiveHost();
    const UI::CharacterClassData* hero = host != nullptr ? ActiveHero() : nullptr;
    if (host == nullptr || hero == nullptr) {
        Deactivate();
        return;
    }
    // The last test catches a screen that threw away its contents while the host itself stayed the
    // same. Each of these cases plays the entrance again.
    if (!hadRun_ || hero != activeCharacter_.Get() || host != host_.Get() || !overlay_.HangsIn(host))
        Begin(*hero, *host);

    const RiftShowcaseDefinition& config = hero->RiftShowcase();
    const Combat::RiftCombatManager* manager = combat_.Get();
    if (RiftShowcaseAudio* audio = audio_.Get()) {
        // The manager needs no null test here, because ActiveHost returned a host only after
        // finding it live. Low health or a boss asks for the intense music.
        audio->SetTheme(MusicForCombat(config, Overdrive() || manager->EnemyIsBoss()), config.MusicVolume(),
                        config.CrossfadeSeconds());
    }
    Observe();
    Animate(dt);
}

void RiftShowcaseService::Scan() {
    Engine::Scene& scene = GetScene();
    if (!player_) {
        if (Player::PlayerData* player = Player::PlayerData::Instance()) player_ = Engine::MakeWeak(*player);
    }
    Screens::ScreenFlow* flow = Screens::ScreenFlow::Instance();
    // A manager under the rift root replaces one found elsewhere, and the screen held for the old
    // manager is dropped with it.
    if (Engine::GameObject* riftRoot = flow != nullptr ? flow->RiftRoot() : nullptr) {
        auto* found = riftRoot->GetComponentInChildren<Combat::RiftCombatManager>(true);
        if (found != nullptr && found != combat_.Get()) {
            combat_ = Engine::MakeWeak(*found);
            combatUI_ = {};
        }
    }
    // Searching the whole scene is the last resort, used only while no manager is held.
    if (!combat_) {
        if (auto* found = scene.FindComponent<Combat::RiftCombatManager>(true))
            combat_ = Engine::MakeWeak(*found);
    }
    Combat::RiftCombatManager* manager = combat_.Get();
    if (manager == nullptr) {
        combatUI_ = {};
        return;
    }
    // A screen that is still live is kept. Otherwise the manager's own children are searched
    // first, then the scene for a live one.
    if (!Live(combatUI_.Get())) {
        auto* screen = dynamic_cast<Engine::Component*>(
            manager->Object().GetComponentInChildren<Combat::RiftCombatScreen>(true));
        if (screen == nullptr) {
            scene.VisitComponents(false, [&screen](Engine::Component& component) {
                if (dynamic_cast<Combat::RiftCombatScreen*>(&component) != nullptr && Live(&component)) {
                    screen = &component;
                    return false;
                }
                return true;
            });
        }
        combatUI_ = screen != nullptr ? Engine::MakeWeak(*screen) : Engine::Weak<Engine::Component>();
    }
}

// Returns the element to build into, or null as soon as one condition fails; Update answers null
// by taking the showcase down.
Engine::Element* RiftShowcaseService::ActiveHost() {
    const Combat::RiftCombatManager* manager = combat_.Get();
    if (!Live(manager) || !manager->RunActive()) return nullptr;
    if (Screens::ScreenFlow* flow = Screens::ScreenFlow::Instance()) {
        const Engine::GameObject* riftRoot = flow->RiftRoot();
        // Only a root that exists and is inactive rules the showcase out; a missing root does not.
        if (riftRoot != nullptr && !riftRoot->ActiveInHierarchy()) return nullptr;
    }
    // Renewed every frame, so a replaced player instance is picked up without waiting for a scan.
    if (Player::PlayerData* player = Player::PlayerData::Instance()) player_ = Engine::MakeWeak(*player);
    Engine::Component* screen = combatUI_.Get();
    if (!Live(screen)) return nullptr;
    Engine::Element* root = DocumentOf(screen);
    if (root == nullptr || root->OwnerPanel() == nullptr) return nullptr;

    const Engine::Element* panel = confirmedPlayerPanel_.Get();
    // The panel is looked up again only when the document root changed or the panel left the tree,
    // which spares a query on most frames.
    if (root != layoutRoot_.Get() || panel == nullptr || panel->OwnerPanel() == nullptr) {
        layoutRoot_ = Engine::MakeWeak(root);
        confirmedPlayerPanel_ = Engine::MakeWeak(root->Q("player-panel"));
    }
    // A document without this panel gets no overlay.
    if (!confirmedPlayerPanel_) return nullptr;
    Engine::Element* host = root->Q("screen");
    // Without an element named "screen" the overlay covers the document root.
    if (host == nullptr) host = root;
    return host->OwnerPanel() != nullptr ? host : nullptr;
}

// Resolves the active character's class in rising order of cost: the selected class, the last
// result, then a search of all hero classes.
const UI::CharacterClassData* RiftShowcaseService::ActiveHero() {
    const Player::PlayerData* player = player_.Get();
    if (player == nullptr) return nullptr;
    std::string id = player->ActiveCharacterId();
    if (Engine::IsBlank(id)) id = player->SelectedClassId();
    const UI::CharacterClassData* hero = nullptr;
    const UI::CharacterClassData* selected = player->SelectedClass();
    // A blank id accepts the selected class as it is; otherwise the ids must match, whatever their
    // case.
    if (selected != nullptr && (Engine::IsBlank(id) || Engine::EqualsIgnoreCase(id, selected->ClassId()))) {
        hero = selected;
    } else if (Engine::IsBlank(id)) {
        // Reached only when no class is selected either.
        return nullptr;
    } else if (Engine::EqualsIgnoreCase(id, lastResolvedId_) &&
               (resolvedAsset_ || Now() - lastAssetScanAt_ <= kAssetRescan)) {
        // May be null: after a miss at 10 s, the same id keeps giving null until 12 s have passed
        // and the list is searched again.
        hero = resolvedAsset_.Get();
    } else {
        // The id and time are stored before the search, so that a miss is remembered as well.
        lastResolvedId_ = id;
        lastAssetScanAt_ = Now();
        resolvedAsset_ = {};
        if (RiftBuiltInResources* resources = RiftBuiltInResources::Current()) {
            for (const UI::CharacterClassData* candidate : resources->HeroClasses()) {
                if (candidate != nullptr && Engine::EqualsIgnoreCase(candidate->ClassId(), id)) {
                    resolvedAsset_ =
                        Engine::Weak<const UI::CharacterClassData>(candidate, candidate->Token());
                    break;
                }
            }
        }
        hero = resolvedAsset_.Get();
    }
    // Heroes of other rarities have no showcase, even when their class was found.
    return hero != nullptr && hero->Rarity() == RPG::CharacterRarity::Rift ? hero : nullptr;
}

bool RiftShowcaseService::Overdrive() const {
    const RiftShowcaseDefinition* config = Config();
    const Combat::RiftCombatManager* manager = combat_.Get();
    if (config == nullptr || manager == nullptr) return false;
    const std::int32_t max = manager->PlayerMaxHealth();
    const std::int32_t current = manager->PlayerCurrentHealth();
    // The limit itself counts: with 200 maximum health and a fraction of 0.25, 50 is overdrive and
    // 51 is not. A hero at 0 health is not in overdrive.
    return max > 0 && current > 0 &&
           static_cast<float>(current) <= config->OverdriveHealthFraction() * static_cast<float>(max);
}

ShowcaseRunSnapshot RiftShowcaseService::Snapshot() const {
    const Combat::RiftCombatManager* m = combat_.Get();
    if (m == nullptr) return {};
    // The order must match the fields of ShowcaseRunSnapshot. Many are plain integers, so two
    // swapped values would still compile and raise the wrong cues.
    return {m->RunEnemiesDefeated(),
            m->RunNaturalTwenties(),
            m->RiftAAAReadOnlyDamageDealt(),
            m->RunSuccessfulDodges(),
            m->RunSuccessfulCounterAttacks(),
            m->RunBarrierLayersBroken(),
            m->PowerLevel(),
            m->EnemyIsBoss(),
            Overdrive(),
            m->EnemyDisplayName()};
}

void RiftShowcaseService::Begin(const UI::CharacterClassData& hero, Engine::Element& host) {
    RiftShowcaseAudio* audio = audio_.Get();
    // Only a change of hero cuts the sound; the same hero on a rebuilt screen keeps its music and
    // the line being spoken.
    if (activeCharacter_ && activeCharacter_.Get() != &hero && audio != nullptr)
        audio->StopAllPresentationAudio();
    overlay_.Remove();
    cueActive_ = false;
    activeCharacter_ = Engine::MakeWeak(hero);
    host_ = Engine::MakeWeak(host);
    hadRun_ = true;

    const RiftShowcaseDefinition& config = hero.RiftShowcase();
    // An empty class name gives way to the id, and an empty id to a fixed word, so the plate
    // always has a title.
    std::string name = hero.ClassName();
    if (name.empty()) name = hero.ClassId();
    if (name.empty()) name = "RIFT";
    const auto [first, second] = GetColors(config, hero.ClassId());
    overlay_.Build(host, CombatTemplate(config, hero.ClassId()), CombatStyle(config, hero.ClassId()),
                   {Engine::ToUpperInvariant(name), first, second});
    // Taken as the baseline, so kills and criticals from before the showcase began raise no cues.
    // It has to follow the storing of the hero, which Overdrive reads.
    last_ = Snapshot();
    Trigger(RiftCue::Entrance, config.EntranceDuration(), true, 0.0f);
    if (audio != nullptr) audio->PlayStinger(config.EntranceStinger(), config.SfxVolume());
}

void RiftShowcaseService::Observe() {
    const RiftShowcaseDefinition* config = Config();
    const Combat::RiftCombatManager* manager = combat_.Get();
    if (config == nullptr || manager == nullptr) return;
    const ShowcaseRunSnapshot now = Snapshot();
    if (auto request = ObserveCue(*config, last_, now, manager->JumpActive())) {
        Trigger(request->cue, request->length, request->important, request->voiceChance);
        RiftShowcaseAudio* audio = audio_.Get();
        if (audio != nullptr && request->stinger == ShowcaseStinger::Finish) {
            audio->PlayStinger(config->FinishStinger(), config->SfxVolume());
            const UI::CharacterClassData* hero = activeCharacter_.Get();
            // A Vaeltriz kill lowers the music for at least 0.45 s, even when no line is spoken; a
            // longer duck from the voice stands.
            if (RiftPersonaDefaults::IsVaeltriz(hero->ClassId(), config->Signature()))
                audio->HoldDuckUntil(Now() + kVaeltrizKillDuck);
        } else if (audio != nullptr && request->stinger == ShowcaseStinger::Critical) {
            audio->PlayStinger(config->CriticalStinger(), config->SfxVolume());
        }
    }
    // Renewed even when Trigger turned the cue down, so a small cue that came too early is dropped
    // and not tried again later.
    last_ = Snapshot();
}

// Starts a cue in two stages, picture then voice, each with its own gate. Important cues pass
// both; a small cue refused at the first gets neither text nor voice.
void RiftShowcaseService::Trigger(RiftCue cue, float length, bool important, float voiceChance) {
    const RiftShowcaseDefinition* config = Config();
    const UI::CharacterClassData* hero = activeCharacter_.Get();
    if (config == nullptr || hero == nullptr) return;
    // The minimum also keeps Animate from dividing by zero.
    length = std::max(0.2f, length);
    const double now = Now();
    if (!important) {
        if (now < nextSmallCueAt_) return;
        // Only small cues move this gate, so an important one does not delay the next attack.
        nextSmallCueAt_ = now + config->MinAttackCueInterval();
    }
    // Starts from the beginning and replaces a cue still running, whatever its importance.
    cueTime_ = 0.0f;
    cueActive_ = true;
    cueDuration_ = length;
    overlay_.ShowCue(Quote(*config, cue, hero->ClassId()),
                     RiftPersonaDefaults::EventTitle(hero->ClassId(), config->Signature(), cue));

    RiftShowcaseAudio* audio = audio_.Get();
    // The texts are already set by now, so a hero without voice playback still shows its quotes.
    if (!config->EnableVoicePlayback() || audio == nullptr) return;
    const Engine::AssetPath& clip = Voice(*config, cue);
    if (clip.Empty()) return;
    if (!important) {
        // Keeps a common line from cutting off one still being spoken. Important cues skip this
        // test and do interrupt it.
        if (now < nextVoiceAt_) return;
        std::uniform_real_distribution<float> roll(0.0f, 1.0f);
        // The roll lies from 0 up to but not including 1, so a chance of 0 never speaks.
        if (roll(commonVoiceRandom_) >= Engine::Clamp01(voiceChance)) return;
    }
    audio->PlayVoice(clip, config->SfxVolume());
    RiftBuiltInResources* resources = RiftBuiltInResources::Current();
    const float seconds = resources != nullptr ? resources->ClipSeconds(clip.Text()) : 0.0f;
    // A clip of unknown length holds common lines back for 0.65 s, a 2 s clip for 2.15 s.
    double hold = std::max(0.5f, std::min(seconds, 30.0f)) + 0.15;
    // The longer wait counts: the same 2 s clip with a cooldown of 6 s blocks further common lines
    // for 6 s.
    if (!important) hold = std::max(hold, static_cast<double>(config->CommonVoiceCooldown()));
    nextVoiceAt_ = now + hold;
}

void RiftShowcaseService::Animate(float dt) {
    const RiftShowcaseDefinition* config = Config();
    const UI::CharacterClassData* hero = activeCharacter_.Get();
    if (!overlay_.Exists() || config == nullptr || hero == nullptr) return;
    RiftShowcaseOverlay::Frame frame;
    // A definition intensity of 1 becomes 0.45 under the Reduced preset and 1.35 under Insane.
    frame.intensity = config->Intensity() * PresetFactor(player_.Get());
    if (cueActive_) {
        cueTime_ += dt;
        const float t = Engine::Clamp01(cueTime_ / cueDuration_);
        if (t >= 1.0f) {
            // The pulse stays at 0 in this last frame, so the overlay is told to hide the texts.
            cueActive_ = false;
        } else {
            // Rises from 0 to 1 at the middle of the cue and falls back; a quarter of the way in
            // it is about 0.71.
            frame.pulse = std::sin(std::numbers::pi_v<float> * t);
        }
    }
    frame.cueActive = cueActive_;
    // Turning ambient animation off stills the idle motion but leaves the pulse of the cues.
    frame.ambient = config->EnableAmbientAnimation() ? frame.intensity : 0.0f;
    frame.clock = clock_;
    frame.vaeltriz = RiftPersonaDefaults::IsVaeltriz(hero->ClassId(), config->Signature());
    overlay_.Animate(frame);
}

void RiftShowcaseService::Deactivate() {
    // Update calls this every frame without a fight, so it returns at once when nothing is left to
    // clear.
    if (!hadRun_ && !overlay_.Exists() && !activeCharacter_) return;
    overlay_.Remove();
    cueActive_ = false;
    hadRun_ = false;
    activeCharacter_ = {};
    host_ = {};
    layoutRoot_ = {};
    confirmedPlayerPanel_ = {};
    // With the cooldowns back at 0, the next run's first small cue and first line are not held
    // back by this one.
    nextSmallCueAt_ = 0.0;
    nextVoiceAt_ = 0.0;
    // Stops at once without a fade, and clears the requested theme so that the next run can ask
    // for it again.
    if (RiftShowcaseAudio* audio = audio_.Get()) audio->StopAllPresentationAudio();
}

}  // namespace Velmo::RiftAAA
