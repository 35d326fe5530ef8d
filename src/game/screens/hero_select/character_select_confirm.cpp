// The first hero settled: the choice written into the signed-in save (a new one when there is none) and
// loaded into the player state, then the move to the lobby.

#include <algorithm>

#include "game/player/player_data.h"
#include "game/save/save_system.h"
#include "game/screens/hero_select/character_select_screen.h"
#include "game/screens/screen_flow.h"

namespace Velmo::UI {

void CharacterSelectScreen::ConfirmSelection() {
    CharacterSelectable* figure = selected_.Get();
    if (changingScreen_ || figure == nullptr || figure->ClassData() == nullptr) return;
    // The shell's open panel covers the screen: neither its clicks nor Enter may settle the first hero.
    if (InputBlocked()) return;
    const CharacterClassData& hero = *figure->ClassData();
    changingScreen_ = true;

    std::optional<Save::PlayerSaveData> save = Save::SaveSystem::Load();
    if (!save) save = Save::SaveSystem::CreateNewSave();
    if (!save) {
        changingScreen_ = false;
        return;
    }
    save->EnsureDefaults();
    save->characterCreated = true;
    save->classId = hero.ClassId();
    save->className = hero.ClassName();
    save->originBuilding.clear();
    save->activeCharacterId = hero.ClassId();
    save->dodgeAttribute = std::clamp(hero.Dodge(), 1, 100);
    save->counterAttackAttribute = std::clamp(hero.CounterAttack(), 1, 100);
    save->ownedCharacterIds = {hero.ClassId()};
    // A refused queue still leaves the choice held; PlayerData saves it again below.
    Save::SaveSystem::Save(*save);

    if (Player::PlayerData* player = settings_.playerData) {
        player->LoadFromSave(*save);
        player->BindCharacterDefinition(&hero);
        player->SaveCurrentData();
    }
    if (Screens::ScreenFlow* flow = Screens::ScreenFlow::Instance()) flow->OnStarterCharacterChosen();
}

}  // namespace Velmo::UI
