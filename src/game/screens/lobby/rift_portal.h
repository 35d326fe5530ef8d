#pragma once

// The lobby's road into a run: the start button, the rift quick card of the header, and the rift
// selection page ("PORTAL DAS FENDAS") with its tabs for the rift, the torment tier, the hero and the run
// preferences.
//
// The choice made here (rift and torment) is the lobby's own until a run starts or the player saves it;
// it is repaired from the saved choice whenever it stops being valid, and it belongs to one account: when
// another player is loaded, the choice of the one before is forgotten and the new player's saved choice
// is taken up instead.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/lifetime.h"
#include "game/screens/lobby/lobby_page.h"

namespace Velmo::Engine {
class Label;
}
namespace Velmo::Rifts {
class RiftDefinition;
}

namespace Velmo::UI {

class RiftPortal {
public:
    static constexpr std::string_view kRiftsTab = "fendas";
    static constexpr std::string_view kTormentTab = "suplicio";
    static constexpr std::string_view kHeroesTab = "herois";
    static constexpr std::string_view kRulesTab = "regras";

    explicit RiftPortal(LobbyView& lobby) : lobby_(lobby) {}

    // The header's start button: checks the run can start, then plays the current choice.
    void OnStartRift();
    // Starts the current choice, or sends the player to the page when it cannot start as it is.
    void QuickPlay();
    // Repairs the current choice; true when a rift is chosen.
    bool EnsureSelection();
    // Configures the run, saves the choice, closes the page and enters the rift.
    void StartSelected();
    void OpenSettings();
    void SelectTab(std::string_view tab);

    void RefreshQuickCard(Engine::Label* summary, Engine::Label* omens);
    void BuildSelectionPage();

    const Rifts::RiftDefinition* SelectedRift() const { return selectedRift_.Get(); }
    std::int32_t SelectedTorment() const { return selectedTorment_; }
    const std::string& Tab() const { return tab_; }
    void SetTorment(std::int32_t torment) { selectedTorment_ = torment; }

private:
    bool CatalogContains(const Rifts::RiftDefinition* rift) const;
    void ForgetChoiceOfAnotherPlayer();
    void BuildRiftCardsTab(Engine::Element& content);
    void BuildTormentTab(Engine::Element& content);
    void BuildHeroesTab(Engine::Element& content);
    void BuildRulesTab(Engine::Element& content);
    void Choose(const Rifts::RiftDefinition* rift);
    void Reopen() { lobby_.OpenPage(LobbyPage::RiftSelection); }

    LobbyView& lobby_;
    Engine::Weak<const Rifts::RiftDefinition> selectedRift_;
    std::int32_t selectedTorment_ = 1;
    std::string tab_{kRiftsTab};
    // The account the current choice was made for.
    std::string choiceAccount_;
};

// The omen list as the rifts tab shows it: the flag names, "None" for the empty set.
std::string OmenText(const Rifts::RiftDefinition& rift);
// The torment jump targets for a limit: 1, a third, two thirds and the limit, without repeats.
std::vector<std::int32_t> TormentJumps(std::int32_t maxTier);

}  // namespace Velmo::UI
