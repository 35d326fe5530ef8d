// The lobby's page host: opening and closing the page window, the dock button that marks the open page,
// and the route from each page to the unit that builds it.

#include "engine/scene/game_object.h"
#include "game/rift/rift_combat_manager.h"
#include "game/screens/lobby/battle_pass_page.h"
#include "game/screens/lobby/city_rpg_menu.h"
#include "game/screens/lobby/hero_pages.h"
#include "game/screens/lobby/inventory_page.h"
#include "game/screens/lobby/market_page.h"
#include "game/screens/lobby/mission_pages.h"
#include "game/screens/lobby/profile_page.h"
#include "game/screens/lobby/rift_portal.h"
#include "game/screens/lobby/rift_report_page.h"
#include "game/screens/lobby/slots_page.h"
#include "game/screens/lobby/transcendence_page.h"

namespace Velmo::UI {

using Engine::Element;

// Pages are refused while a run is active. A scene without a combat manager counts as having no
// run, so the lobby still works there.
bool CityRPGMenu::CanOpenContextualUI() const {
    if (!ActiveAndEnabled() || !Object().ActiveInHierarchy()) return false;
    const Combat::RiftCombatManager* manager = riftCombatManager_.Get();
    return manager == nullptr || !manager->RunActive();
}

// Opening always rebuilds from nothing, even for the page already shown, so pages reopen
// themselves to display changed state. A refused call only shows a toast and leaves the current
// page and its rows untouched.
void CityRPGMenu::OpenPage(LobbyPage page) {
    ResolveReferences();
    Element* modal = elements_.modalLayer.Get();
    Engine::ScrollView* scroll = elements_.modalScroll.Get();
    if (!CanOpenContextualUI() || modal == nullptr || scroll == nullptr) {
        ShowFeedback("A interface do Lobby não está disponível agora.", false);
        return;
    }
    // A spin already paid for stops showing when its page is left; its own rebuild keeps it going.
    if (currentPage_ == LobbyPage::Slots && page != LobbyPage::Slots) slots_->StopSlotAnimationImmediately();
    // Set before the page is built, so code that asks CurrentPage() while building gets the new
    // page.
    currentPage_ = page;
    modal->Show();
    // Page builders add to the scroll's content, so the old rows must go first or the new ones
    // would follow them.
    scroll->Clear();
    scroll->ScrollTo({0.0f, 0.0f});
    SetActiveDockButton(page);
    BuildPage(page);
}

// Rebuilds the market in place without losing the reader's position, and does nothing when another
// page is open.
void CityRPGMenu::RefreshEvolutionMarketV22() {
    Engine::ScrollView* scroll = elements_.modalScroll.Get();
    if (currentPage_ != LobbyPage::Market || scroll == nullptr) return;
    // Read before OpenPage, which scrolls to the top. A list scrolled to 640 goes to 0 during the
    // rebuild and back to 640 on the next tick.
    const Engine::Vector2 offset = scroll->ScrollOffset();
    OpenPage(LobbyPage::Market);
    // The rebuilt rows are laid out on the host's next tick; the offset is kept until then.
    // The task belongs to the host and goes with it; the lobby may go first.
    const Engine::LifetimeToken alive = Token();
    scroll->Schedule([this, alive, scroll, offset] {
        // The page is checked again because another may have opened before the tick, and the
        // market's offset must not be applied to its rows.
        if (alive.Alive() && currentPage_ == LobbyPage::Market) scroll->ScrollTo(offset);
    });
}

// Expects OpenPage to have checked and emptied the scroll. Units held as members can keep state
// between openings, as the battle pass does with its tab and row count; the free functions are
// simply given the lobby.
void CityRPGMenu::BuildPage(LobbyPage page) {
    switch (page) {
        case LobbyPage::RiftSelection:
            portal_->BuildSelectionPage();
            break;
        case LobbyPage::RiftResult:
            BuildRiftResultPage(*this);
            break;
        case LobbyPage::BattlePass:
            battlePass_->BuildBattlePassPage();
            break;
        case LobbyPage::Profile:
            BuildProfilePage(*this);
            break;
        case LobbyPage::Characters:
            heroes_->BuildCharactersPage();
            break;
        case LobbyPage::Gacha:
            heroes_->BuildGachaPage();
            break;
        case LobbyPage::Slots:
            slots_->BuildSlotsPageV17();
            break;
        case LobbyPage::Transcendence:
            BuildTranscendencePageV21(*this);
            break;
        case LobbyPage::Missions:
            BuildMissionHubPageV17(*this);
            break;
        case LobbyPage::StoryMissions:
            BuildStoryMissionsPageV17(*this);
            break;
        case LobbyPage::MissionBoard:
            BuildMissionBoardPageV17(*this);
            break;
        case LobbyPage::Inventory:
            BuildInventoryPage(*this);
            break;
        case LobbyPage::Market:
            BuildMarketPage(*this);
            break;
        // Only reached through OpenPage(None), which leaves an empty window with a blank heading.
        // ClosePage hides the window and does not come through here.
        case LobbyPage::None:
            SetPageHeading("", "");
            break;
    }
}

// Can be called at any time, even with nothing open or the lobby not yet built, since each element
// is checked before use. It also hides a reveal, so no layer stays over the bare lobby.
void CityRPGMenu::ClosePage() {
    slots_->StopSlotAnimationImmediately();
    currentPage_ = LobbyPage::None;
    SetActiveDockButton(LobbyPage::None);
    if (Element* modal = elements_.modalLayer.Get()) modal->Hide();
    if (Element* reveal = elements_.revealLayer.Get()) reveal->Hide();
    if (Engine::ScrollView* scroll = elements_.modalScroll.Get()) scroll->Clear();
}

void CityRPGMenu::SetPageHeading(std::string_view title, std::string_view subtitle) {
    if (Engine::Label* label = elements_.modalTitle.Get()) label->SetText(std::string(title));
    if (Engine::Label* label = elements_.modalSubtitle.Get()) label->SetText(std::string(subtitle));
}

// Uses the scroll unchecked. OpenPage has tested it before any page is built; a call from
// elsewhere needs a bound layout.
Element& CityRPGMenu::PageContent() { return elements_.modalScroll->Content(); }

// Sets or clears the mark on every button, so the previous one goes out without being remembered.
// Missions lights up for its hub and both pages under it, while pages with no button of their own,
// such as RiftResult, leave the whole dock unmarked.
void CityRPGMenu::SetActiveDockButton(LobbyPage page) {
    const auto set = [](const Engine::Weak<Engine::Button>& button, bool active) {
        if (Engine::Button* target = button.Get()) target->EnableClass("dock-button-active", active);
    };
    set(elements_.characters, page == LobbyPage::Characters);
    set(elements_.inventory, page == LobbyPage::Inventory);
    set(elements_.market, page == LobbyPage::Market);
    set(elements_.battlePassButton, page == LobbyPage::BattlePass);
    set(elements_.missions,
        page == LobbyPage::Missions || page == LobbyPage::StoryMissions || page == LobbyPage::MissionBoard);
    set(elements_.slots, page == LobbyPage::Slots);
    set(elements_.gacha, page == LobbyPage::Gacha);
    set(elements_.profile, page == LobbyPage::Profile);
}

}  // namespace Velmo::UI
