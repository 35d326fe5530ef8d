/*
 * Holds the pending rift and torment choice and turns it into a run. OnStartRift checks the
 * general conditions and hands over to QuickPlay, which repairs the choice through EnsureSelection
 * and then either starts it or opens the selection page. StartSelected is the common end of the
 * quick start and the page's play button. The quick card goes through the same repair, so even
 * showing it can change the choice.
 */
#include "game/screens/lobby/rift_portal.h"

#include <algorithm>
#include <string>

#include "engine/core/text.h"
#include "engine/scene/weak_handle.h"
#include "engine/ui/text_element.h"
#include "game/definitions/character_class_data.h"
#include "game/definitions/rift_catalog.h"
#include "game/definitions/rift_omen_type.h"
#include "game/player/player_data.h"
#include "game/rift/rift_combat_manager.h"
#include "game/screens/lobby/rift_portal_shared.h"

namespace Velmo::UI {

using namespace RiftPortalShared;
using Engine::Label;
using Rifts::RiftDefinition;

std::string OmenText(const RiftDefinition& rift) { return Rifts::OmenNames(rift.ActiveOmens()); }

// A missing player or an account not yet loaded counts as the empty id. A choice made before
// loading is therefore dropped once the real id appears.
void RiftPortal::ForgetChoiceOfAnotherPlayer() {
    const Player::PlayerData* player = lobby_.Player();
    const std::string account =
        player != nullptr && player->AccountLoaded() ? player->AccountId() : std::string();
    if (account == choiceAccount_) return;
    choiceAccount_ = account;
    selectedRift_ = {};
    selectedTorment_ = 1;
}

// Compares addresses, not ids: a definition that is no longer an entry of the current catalogue
// does not count, even if its id matches.
bool RiftPortal::CatalogContains(const RiftDefinition* rift) const {
    const Rifts::RiftCatalog* catalog = lobby_.RiftCatalog();
    if (rift == nullptr || catalog == nullptr) return false;
    return std::any_of(catalog->Rifts().begin(), catalog->Rifts().end(),
                       [rift](const auto& entry) { return entry.Get() == rift; });
}

// Accepts null, which leaves no rift selected.
void RiftPortal::Choose(const RiftDefinition* rift) { selectedRift_ = Engine::MakeWeak(rift); }

bool RiftPortal::EnsureSelection() {
    ForgetChoiceOfAnotherPlayer();
    const Rifts::RiftCatalog* catalog = lobby_.RiftCatalog();
    const Player::PlayerData* player = lobby_.Player();
    if (catalog == nullptr || player == nullptr) return false;
    const std::int32_t level = player->PlayerLevel();
    const RiftDefinition* current = selectedRift_.Get();
    // A choice is kept only while its definition is alive, still in the catalogue and within the
    // player's level.
    if (current == nullptr || !CatalogContains(current) || level < current->RequiredPlayerLevel()) {
        const RiftDefinition* repaired = catalog->FindById(player->V26SelectedRiftId());
        if (repaired != nullptr && level < repaired->RequiredPlayerLevel()) repaired = nullptr;
        // If the saved rift is unknown or locked, the first unlocked one in catalogue order takes
        // its place.
        for (const auto& entry : catalog->Rifts()) {
            if (repaired != nullptr) break;
            if (entry && entry->RequiredPlayerLevel() <= level) repaired = entry.Get();
        }
        Choose(repaired);
        selectedTorment_ = player->V26SelectedTorment();
    }
    if (selectedRift_.Get() == nullptr) return false;
    // Runs for kept choices too. With a limit of 8, a torment of 0 becomes 1 and 12 becomes 8.
    selectedTorment_ = selectedTorment_ < 1 ? 1 : std::min(selectedTorment_, MaxTier(*player));
    return true;
}

// References and the active character are brought up to date first, because every check below
// reads them. The first failing condition decides the message.
void RiftPortal::OnStartRift() {
    lobby_.ResolveReferences();
    lobby_.SyncActiveCharacterDefinition();
    Combat::RiftCombatManager* manager = lobby_.CombatManager();
    Player::PlayerData* player = lobby_.Player();
    if (manager == nullptr) {
        lobby_.ShowFeedback("RiftCombatManager não foi configurado no Lobby.", false);
    } else if (manager->RunActive()) {
        lobby_.ShowFeedback("Uma Fenda já está em andamento.", false);
    } else if (player == nullptr || !player->HasCharacter() || lobby_.ResolveActiveCharacter() == nullptr) {
        lobby_.ShowFeedback("Escolha um personagem ativo antes de entrar na Fenda.", false);
    } else {
        QuickPlay();
    }
}

void RiftPortal::QuickPlay() {
    Combat::RiftCombatManager* manager = lobby_.CombatManager();
    // Silent, as OnStartRift has already reported these cases.
    if (manager == nullptr || lobby_.Player() == nullptr || manager->RunActive()) return;
    const Rifts::RiftCatalog* catalog = lobby_.RiftCatalog();
    if (catalog != nullptr && !catalog->Rifts().empty()) {
        if (!EnsureSelection()) {
            lobby_.ShowFeedback("Nenhuma Fenda desbloqueada. Abra CONFIGURAR FENDA.", false);
            OpenSettings();
            return;
        }
        const CharacterClassData* hero = lobby_.ResolveActiveCharacter();
        // An incompatible hero stops only the quick start. The page's play button calls
        // StartSelected directly, so the player can still go ahead from there.
        if (hero != nullptr && !hero->SupportsAllOmens(selectedRift_->ActiveOmens())) {
            tab_ = kHeroesTab;
            lobby_.ShowFeedback(
                "Seu herói é incompatível com os Presságios. Confirme a seleção na configuração.", false);
            Reopen();
            return;
        }
        StartSelected();
        return;
    }
    // Without a catalogue the run takes its default rift at torment I.
    lobby_.ClosePage();
    manager->EnterRift();
}

void RiftPortal::StartSelected() {
    lobby_.ResolveReferences();
    lobby_.SyncActiveCharacterDefinition();
    // Must come before the rift is read, or a choice from the previous account could be started.
    ForgetChoiceOfAnotherPlayer();
    const RiftDefinition* rift = selectedRift_.Get();
    Combat::RiftCombatManager* manager = lobby_.CombatManager();
    Player::PlayerData* player = lobby_.Player();
    if (rift == nullptr || manager == nullptr || player == nullptr ||
        lobby_.ResolveActiveCharacter() == nullptr) {
        lobby_.ShowFeedback("Escolha uma Fenda e um personagem ativo.", false);
        return;
    }
    // Configured before anything is saved or closed: a refused choice is not stored and the page
    // stays open.
    if (!manager->ConfigureNextRiftV26(rift, selectedTorment_)) {
        lobby_.ShowFeedback("Fenda ou Suplicio bloqueado para seu nivel.", false);
        return;
    }
    player->SetV26RiftSelection(rift->RiftId(), selectedTorment_, true);
    lobby_.ClosePage();
    manager->EnterRift();
}

void RiftPortal::OpenSettings() {
    tab_ = kRiftsTab;
    Reopen();
}

void RiftPortal::SelectTab(std::string_view tab) {
    tab_ = tab;
    Reopen();
}

void RiftPortal::RefreshQuickCard(Label* summary, Label* omens) {
    // Without a summary label nothing is updated, the omens label included.
    if (summary == nullptr) return;
    if (EnsureSelection()) {
        const RiftDefinition& rift = *selectedRift_.Get();
        summary->SetText(Engine::ToUpperInvariant(rift.DisplayName()) + "   •   SUPLÍCIO " +
                         Roman(selectedTorment_));
        if (omens != nullptr) {
            // The empty set gets its own word here, while OmenText would give the flag name.
            const bool none = rift.ActiveOmens() == Rifts::RiftOmenType::None;
            omens->SetText("PRESSÁGIOS: " +
                           (none ? std::string("NENHUM") : Engine::ToUpperInvariant(OmenText(rift))));
        }
        return;
    }
    summary->SetText("FENDA PADRÃO   •   PRONTO PARA JOGAR");
    if (omens != nullptr) omens->SetText("Configure um catálogo para selecionar arenas e dificuldades.");
}

}  // namespace Velmo::UI
