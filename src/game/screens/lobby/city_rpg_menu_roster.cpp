// The lobby's heroes (the roster, the active hero, the owned ids and the heroes and items the server
// publishes) and the header's dice actions.

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "game/definitions/character_class_data.h"
#include "game/definitions/item_database.h"
#include "game/player/player_data.h"
#include "game/save/save_system.h"
#include "game/screens/lobby/city_rpg_menu.h"
#include "game/screens/lobby/lobby_kit.h"

namespace Velmo::UI {
namespace {

// Adds the trimmed id unless it is blank or already held under another casing. With "mage" held, "
// Mage " adds nothing, while " Knight " is stored as "Knight". The first spelling wins and ids
// keep the order in which they arrived.
void AddOwnedId(std::vector<std::string>& ids, std::string_view id) {
    std::string trimmed = Engine::Trim(id);
    if (trimmed.empty()) return;
    const bool known = std::any_of(ids.begin(), ids.end(), [&](const std::string& held) {
        return Engine::EqualsIgnoreCase(held, trimmed);
    });
    if (!known) ids.push_back(std::move(trimmed));
}

}  // namespace

// Reports roster problems to the log and leaves the roster untouched. Null entries and blank ids
// are skipped before the duplicate check, so two blank ids give two missing-id warnings rather
// than a duplicate. Three heroes sharing one id give two duplicate warnings, as the first counts
// as the original.
void CityRPGMenu::ValidateRoster() const {
    std::vector<std::string> seen;
    for (const CharacterClassData* hero : settings_.characterRoster) {
        if (hero == nullptr) {
            Engine::Log::Warning("[CityRPGMenu] Há uma entrada nula no Character Roster.");
            continue;
        }
        const std::string id = Engine::Trim(hero->ClassId());
        if (id.empty()) {
            Engine::Log::Warning("[CityRPGMenu] CharacterClassData sem ClassId: " + hero->ClassName());
            continue;
        }
        const bool duplicate = std::any_of(
            seen.begin(), seen.end(), [&](const std::string& s) { return Engine::EqualsIgnoreCase(s, id); });
        if (duplicate) {
            Engine::Log::Warning("[CityRPGMenu] ClassId duplicado no roster: " + hero->ClassId());
        } else {
            seen.push_back(id);
        }
    }
}

// Gives the player a hero definition when it has an id but no bound class. The id is taken from
// the active id, then the selected class id, then the first owned id that is not blank: with the
// first two blank and "", "mage" owned, the roster is searched for "mage".
void CityRPGMenu::SyncActiveCharacterDefinition() {
    Player::PlayerData* player = playerData_.Get();
    if (player == nullptr || player->SelectedClass() != nullptr) return;
    std::string id = Engine::IsBlank(player->ActiveCharacterId()) ? player->SelectedClassId()
                                                                  : player->ActiveCharacterId();
    if (Engine::IsBlank(id)) {
        for (const std::string& owned : player->OwnedCharacterIds()) {
            if (!Engine::IsBlank(owned)) {
                id = owned;
                break;
            }
        }
    }
    if (Engine::IsBlank(id)) return;
    for (const CharacterClassData* hero : settings_.characterRoster) {
        if (hero == nullptr || !Engine::EqualsIgnoreCase(hero->ClassId(), id)) continue;
        // An owned hero that is not the active one yet becomes it, so the first owned hero plays.
        if (!player->BindCharacterDefinition(hero) && player->OwnsCharacter(hero->ClassId())) {
            player->TrySetActiveCharacter(hero, true);
        }
        // One match ends the search, whether or not the hero could be bound or made active.
        return;
    }
}

// Returns the bound definition, or finds one in the roster by the player's ids and binds it, so
// this lookup can change the player. Unlike SyncActiveCharacterDefinition it does not fall back on
// the owned heroes: null means there is no player or no roster hero for either id.
const CharacterClassData* CityRPGMenu::ResolveActiveCharacter() {
    Player::PlayerData* player = playerData_.Get();
    if (player == nullptr) return nullptr;
    if (const CharacterClassData* bound = player->SelectedClass()) return bound;
    for (const CharacterClassData* hero : settings_.characterRoster) {
        if (hero == nullptr) continue;
        // Blank ids are ruled out first, otherwise a hero with an empty ClassId would match a
        // player without an id. Either id is enough, and if they name different heroes the one
        // earlier in the roster wins.
        const bool matches = (!Engine::IsBlank(player->ActiveCharacterId()) &&
                              Engine::EqualsIgnoreCase(hero->ClassId(), player->ActiveCharacterId())) ||
                             (!Engine::IsBlank(player->SelectedClassId()) &&
                              Engine::EqualsIgnoreCase(hero->ClassId(), player->SelectedClassId()));
        if (!matches) continue;
        player->BindCharacterDefinition(hero);
        return hero;
    }
    return nullptr;
}

// Reads the live player when there is one and the save otherwise; both paths drop blanks and
// duplicates through AddOwnedId. With neither, the list is empty.
std::vector<std::string> CityRPGMenu::GetOwnedCharacterIds() const {
    std::vector<std::string> ids;
    if (const Player::PlayerData* player = playerData_.Get()) {
        for (const std::string& id : player->OwnedCharacterIds()) AddOwnedId(ids, id);
        // The active id is added even if the owned list lacks it, or the class id when the active
        // one is blank: owned "mage" and active "knight" give both.
        AddOwnedId(ids, Engine::IsBlank(player->ActiveCharacterId()) ? player->SelectedClassId()
                                                                     : player->ActiveCharacterId());
        return ids;
    }
    const std::optional<Save::PlayerSaveData> save = Save::SaveSystem::Load();
    if (!save) return ids;
    for (const std::string& id : save->ownedCharacterIds) AddOwnedId(ids, id);
    AddOwnedId(ids, Engine::IsBlank(save->activeCharacterId) ? save->classId : save->activeCharacterId);
    return ids;
}

// Adds a hero unless its id is taken. Registering the same object again returns true without a
// second entry; another object with the same id returns false and the first one stays. The roster
// keeps the bare pointer, so the hero must stay alive until UnregisterLiveHero has removed it.
bool CityRPGMenu::RegisterLiveHero(const CharacterClassData* hero) {
    if (hero == nullptr || Engine::IsBlank(hero->ClassId())) return false;
    for (const CharacterClassData* known : settings_.characterRoster) {
        if (known != nullptr && Engine::EqualsIgnoreCase(known->ClassId(), hero->ClassId()))
            return known == hero;
    }
    settings_.characterRoster.push_back(hero);
    return true;
}

void CityRPGMenu::UnregisterLiveHero(const CharacterClassData* hero) {
    if (hero == nullptr) return;
    auto& roster = settings_.characterRoster;
    // The hero leaves the roster before a replacement is sought, otherwise ActivateFirstOwnedHero
    // could pick it again.
    if (auto found = std::find(roster.begin(), roster.end(), hero); found != roster.end())
        roster.erase(found);
    // A player left on a withdrawn hero would play as none: the first owned hero still here takes over.
    // The hero stays owned, so it is there again should the server bring it back.
    Player::PlayerData* player = playerData_.Get();
    if (player == nullptr || player->SelectedClass() != hero) return;
    ActivateFirstOwnedHero(*player);
}

// Tries the owned heroes in roster order and stops at the first one the player accepts; a refusal
// moves on to the next. False means no hero was activated.
bool CityRPGMenu::ActivateFirstOwnedHero(Player::PlayerData& player) {
    for (const CharacterClassData* other : settings_.characterRoster) {
        if (other != nullptr && player.OwnsCharacter(other->ClassId()) &&
            player.TrySetActiveCharacter(other, true))
            return true;
    }
    return false;
}

// Finds a replacement when the player has a character but no definition turns up for it.
// ResolveActiveCharacter is asked last because it may bind a definition, in which case nothing is
// missing and the result is false.
bool CityRPGMenu::SettleMissingActiveHero() {
    Player::PlayerData* player = playerData_.Get();
    if (player == nullptr || !player->HasCharacter() || ResolveActiveCharacter() != nullptr) return false;
    if (!ActivateFirstOwnedHero(*player)) return false;
    // The hero change stands whether or not there is something to redraw, hence true on both
    // paths.
    if (built_) RefreshEverything();
    return true;
}

// Without an item database the item is refused with false, and UnregisterLiveItem does nothing.
bool CityRPGMenu::RegisterLiveItem(const RPG::ItemData* item) {
    return settings_.itemDatabase != nullptr && settings_.itemDatabase->RegisterLiveItem(item);
}

void CityRPGMenu::UnregisterLiveItem(const RPG::ItemData* item) {
    if (settings_.itemDatabase != nullptr) settings_.itemDatabase->UnregisterLiveItem(item);
}

void CityRPGMenu::OnBuyD4() {
    Player::PlayerData* player = playerData_.Get();
    if (player == nullptr) return;
    // Read before the purchase, so the message quotes the price from before it even if buying
    // changes the next one.
    const std::int32_t cost = player->D4BattlePointCost();
    if (player->TryPurchaseD4(0)) {
        ShowFeedback("+1D4 adquirido por " + LobbyKit::Num(cost) + " Pontos de Batalha.", true);
    } else {
        ShowFeedback("Pontos de Batalha insuficientes. Custo: " + LobbyKit::Num(cost) +
                         " PB • Saldo: " + LobbyKit::Num(player->BattlePoints()) + " PB.",
                     false);
    }
    AfterDiceAction();
}

void CityRPGMenu::OnConvertD4() {
    Player::PlayerData* player = playerData_.Get();
    if (player == nullptr) return;
    if (player->TryConvertFiveD4ToD20()) {
        ShowFeedback("5D4 convertidos em +1D20.", true);
    } else {
        ShowFeedback("São necessários 5D4 para a conversão.", false);
    }
    AfterDiceAction();
}

// One D20 has to remain, so five are not enough: six leave one. BuildEvolutionSectionV28 enables
// its button from the same count.
void CityRPGMenu::OnSacrificeD20() {
    Player::PlayerData* player = playerData_.Get();
    if (player == nullptr) return;
    if (player->TrySacrificeFiveD20ForTranscendence()) {
        ShowFeedback("5D20 sacrificados: +1 Ponto Transcendental.", true);
    } else {
        ShowFeedback("É preciso ter 6D20: sacrifique 5 e preserve 1.", false);
    }
    AfterDiceAction();
}

// Shared end of the three dice handlers. It runs after a refused action too, so the display is
// refreshed on both outcomes.
void CityRPGMenu::AfterDiceAction() {
    RefreshEverything();
    RefreshEvolutionMarketV22();
}

}  // namespace Velmo::UI
