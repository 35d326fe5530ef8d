/*
 * Switches the four screen roots and turns sign-in and run results into the next screen. Awake
 * claims the single-instance slot, registers the flow with the screens and the run, and fills in
 * the unset roots; the Show methods then end in SetMainRoots. Hero selection, lobby and rift test
 * the session first and fall back to the start screen. ContinueSingleSave hands the loaded save to
 * the player data before it picks between hero selection and lobby.
 */
#include "game/shell/game_flow_controller.h"

#include <utility>

#include "engine/core/text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/weak_handle.h"
#include "game/player/player_data.h"
#include "game/rift/rift_combat_manager.h"
#include "game/rift/rift_lobby.h"
#include "game/save/cloud_session.h"
#include "game/save/save_system.h"
#include "game/screens/hero_select/character_select_screen.h"
#include "game/screens/start/start_screen.h"
#include "game/shell/velmo_mobile_experience.h"

namespace Velmo::Core {
namespace {

// Set in Awake and cleared by the controller that holds it, so destroying a duplicate leaves the
// live one registered.
GameFlowController* instance = nullptr;

// The object carrying the first component of the kind in the scene, inactive objects included.
template <typename Kind>
Engine::GameObject* ObjectCarrying(const Engine::Scene& scene) {
    // The cast reaches the Component side of the found kind, which gives access to its object.
    // Casting null yields null, so a missing kind ends as nullptr.
    auto* found = dynamic_cast<Engine::Component*>(scene.FindComponent<Kind>(true));
    return found != nullptr ? &found->Object() : nullptr;
}

// Changes the flag only when it differs, so a root already right gets no enable or disable callbacks.
void SafeSwitch(Engine::GameObject* root, bool active) {
    if (root != nullptr && root->ActiveSelf() != active) root->SetActive(active);
}

}  // namespace

GameFlowController::GameFlowController(GameFlowSettings settings)
    : startScreenRoot_(Engine::MakeWeak(settings.startScreenRoot)),
      characterSelectRoot_(Engine::MakeWeak(settings.characterSelectRoot)),
      lobbyRoot_(Engine::MakeWeak(settings.lobbyRoot)),
      riftRoot_(Engine::MakeWeak(settings.riftRoot)),
      alwaysOpenStartScreenOnBoot_(settings.alwaysOpenStartScreenOnBoot),
      attachCloudPanel_(std::move(settings.attachCloudPanel)) {
    playerData_ = Engine::MakeWeak(settings.playerData);
}

GameFlowController::~GameFlowController() {
    if (instance == this) instance = nullptr;
}

GameFlowController* GameFlowController::Instance() { return instance; }

void GameFlowController::Awake() {
    // A duplicate returns before it registers anything, so its OnDestroy resets two empty
    // optionals and leaves the live flow alone.
    if (instance != nullptr && instance != this) {
        GetScene().Destroy(Object());
        return;
    }
    instance = this;
    screenFlow_.emplace(*this);
    riftFlow_.emplace(*this);
    ResolveReferences();
    if (Object().GetComponent<VelmoMobileExperience>() == nullptr)
        Object().AddComponent<VelmoMobileExperience>();
}

void GameFlowController::Start() {
    if (alwaysOpenStartScreenOnBoot_) SetMainRoots(true, false, false, false);
}

void GameFlowController::OnDestroy() {
    // Resetting the optionals ends both registrations here, while the controller they were given
    // still exists.
    screenFlow_.reset();
    riftFlow_.reset();
    if (instance == this) instance = nullptr;
}

// Looks up just the references that are empty, so those from the settings win. Calling it again
// gives a root missed earlier another chance.
void GameFlowController::ResolveReferences() {
    if (!playerData_) {
        auto* player = Player::PlayerData::Instance();
        if (player == nullptr) player = GetScene().FindComponent<Player::PlayerData>(true);
        playerData_ = Engine::MakeWeak(player);
    }
    if (!startScreenRoot_) startScreenRoot_ = Engine::MakeWeak(ObjectCarrying<StartScreen>(GetScene()));
    if (!characterSelectRoot_)
        characterSelectRoot_ = Engine::MakeWeak(ObjectCarrying<UI::CharacterSelectScreen>(GetScene()));
    if (!lobbyRoot_) lobbyRoot_ = Engine::MakeWeak(ObjectCarrying<Combat::RiftLobby>(GetScene()));
    if (!riftRoot_) riftRoot_ = Engine::MakeWeak(ObjectCarrying<Combat::RiftCombatManager>(GetScene()));
}

bool GameFlowController::SessionReady() {
    const auto* session = Save::CloudSession::Instance();
    return session != nullptr && session->IsSessionReady();
}

// Roots switch in parameter order. From start to lobby the old root goes off first; from lobby to
// start the new one comes on before the old goes off, so enable callbacks must not count on being
// alone.
void GameFlowController::SetMainRoots(bool startScreen, bool characterSelect, bool lobby, bool rift) {
    SafeSwitch(StartScreenRoot(), startScreen);
    SafeSwitch(CharacterSelectRoot(), characterSelect);
    SafeSwitch(LobbyRoot(), lobby);
    SafeSwitch(RiftRoot(), rift);
}

void GameFlowController::ShowStartScreen() { SetMainRoots(true, false, false, false); }

void GameFlowController::ShowCharacterSelect() {
    if (!SessionReady()) return ShowStartScreen();
    SetMainRoots(false, true, false, false);
}

void GameFlowController::ShowLobby() {
    if (!SessionReady()) return ShowStartScreen();
    // Attached before the switch, so the panel is already in place when an inactive lobby is
    // enabled.
    if (auto* lobby = LobbyRoot(); lobby != nullptr && attachCloudPanel_) attachCloudPanel_(*lobby);
    SetMainRoots(false, false, true, false);
}

void GameFlowController::ShowRift() {
    if (!SessionReady()) return ShowStartScreen();
    SetMainRoots(false, false, false, true);
}

// False means no save or no created account, and leaves the player and the screens untouched. True
// means a save was used, not that a given screen opened: without a ready session both branches
// show the start screen.
bool GameFlowController::ContinueSingleSave() {
    ResolveReferences();
    auto save = Save::SaveSystem::Load();
    if (!save || !save->accountCreated) return false;
    // The class id stands in for a blank active hero: active "" with class "mage" gives "mage". If
    // both are blank, or no character was created, the player must pick. This is decided before
    // the save is moved away below.
    const auto& heroId = Engine::IsBlank(save->activeCharacterId) ? save->classId : save->activeCharacterId;
    const bool pickHero = !save->characterCreated || Engine::IsBlank(heroId);
    if (auto* player = playerData_.Get()) player->LoadFromSave(std::move(save));
    if (pickHero) {
        ShowCharacterSelect();
    } else {
        ShowLobby();
    }
    return true;
}

void GameFlowController::OnRiftReturnedToLobby() {
    // The lobby is shown before its report is requested. The search then widens from the root
    // itself to its children and to the whole scene, inactive objects included.
    ShowLobby();
    Combat::RiftLobby* lobby = nullptr;
    if (auto* root = LobbyRoot()) {
        lobby = root->GetComponent<Combat::RiftLobby>();
        if (lobby == nullptr) lobby = root->GetComponentInChildren<Combat::RiftLobby>(true);
    }
    if (lobby == nullptr) lobby = GetScene().FindComponent<Combat::RiftLobby>(true);
    if (lobby != nullptr) lobby->ShowLastRiftResult();
}

}  // namespace Velmo::Core
