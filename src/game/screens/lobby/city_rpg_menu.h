#pragma once

// CityRPGMenu is the city lobby, the screen between rift runs: one component on the lobby root that binds
// the lobby layout document by element names, keeps its header and hero panel current, and routes to one
// page at a time in the document's page host. It owns the toast, the reward reveal, the back key, the
// return from a run, the header's dice actions, the hero roster and the hooks through which heroes and
// items the server publishes join the lobby.
//
// Each page is a unit of its own that sees the lobby through LobbyView. All rules and state of the game
// live in PlayerData; the lobby reads it, calls it and shows the answers.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/ui/element.h"
#include "engine/ui/scheduler.h"
#include "game/rift/rift_lobby.h"
#include "game/screens/lobby/lobby_elements.h"
#include "game/screens/lobby/lobby_page.h"
#include "game/screens/lobby_back_key.h"
#include "game/screens/screen_document.h"

namespace Velmo::RPG {
class ItemData;
class ItemDatabase;
struct ShopCatalogData;
struct BattlePassDefinition;
struct MissionBoardDefinition;
struct SlotMachineDefinition;
}  // namespace Velmo::RPG

namespace Velmo::UI {

class BattlePassPage;
class RiftPortal;
class HeroPages;
class SlotsPage;

class CityRPGMenu : public Engine::Component,
                    public Combat::RiftLobby,
                    public LobbyView,
                    public Screens::ScreenDocument,
                    public Screens::LobbyBackKey {
public:
    struct Settings {
        // Each is looked for when unset: the player state and the run in the scene.
        Player::PlayerData* playerData = nullptr;
        Combat::RiftCombatManager* riftCombatManager = nullptr;
        const RPG::ShopCatalogData* shopCatalog = nullptr;
        RPG::ItemDatabase* itemDatabase = nullptr;
        const RPG::BattlePassDefinition* battlePassDefinition = nullptr;
        const RPG::MissionBoardDefinition* missionBoardDefinition = nullptr;
        const RPG::SlotMachineDefinition* slotMachineDefinition = nullptr;
        const Rifts::RiftCatalog* riftCatalog = nullptr;
        // In display order; entries may be null.
        std::vector<const CharacterClassData*> characterRoster;
        // The element the lobby layout document was built into.
        Engine::Element* document = nullptr;
        int sortingOrder = 50;
        // Seconds between header refreshes; below 0.25 counts as 0.25.
        float refreshInterval = 0.75f;
    };

    CityRPGMenu();
    explicit CityRPGMenu(Settings settings);
    ~CityRPGMenu() override;

    // RiftLobby
    void ShowLastRiftResult() override;

    // The back key: true when the lobby used it (left a reveal or closed a page).
    bool TryHandleBackV23() override;
    Engine::Element* DocumentRoot() const override { return ActiveAndEnabled() ? document_.Get() : nullptr; }

    bool RegisterLiveHero(const CharacterClassData* hero);
    void UnregisterLiveHero(const CharacterClassData* hero);
    // Once the live catalogue is known: a saved active hero the roster lacks (withdrawn while the game was
    // closed) gives way to the first owned hero the roster has, saved and shown. True when it did.
    bool SettleMissingActiveHero();
    bool RegisterLiveItem(const RPG::ItemData* item);
    void UnregisterLiveItem(const RPG::ItemData* item);

    // LobbyView
    Player::PlayerData* Player() const override { return playerData_.Get(); }
    Combat::RiftCombatManager* CombatManager() const override { return riftCombatManager_.Get(); }
    const Rifts::RiftCatalog* RiftCatalog() const override { return settings_.riftCatalog; }
    const RPG::MissionBoardDefinition* MissionBoard() const override {
        return settings_.missionBoardDefinition;
    }
    std::span<const CharacterClassData* const> Roster() const override { return settings_.characterRoster; }
    const RPG::ShopCatalogData* ShopCatalog() const override { return settings_.shopCatalog; }
    const RPG::ItemDatabase* ItemDatabase() const override { return settings_.itemDatabase; }
    const RPG::SlotMachineDefinition* SlotMachine() const override { return settings_.slotMachineDefinition; }
    Engine::Component& Host() override { return *this; }
    void ResolveReferences() override;
    void SyncActiveCharacterDefinition() override;
    const CharacterClassData* ResolveActiveCharacter() override;
    void OpenPage(LobbyPage page) override;
    void ClosePage() override;
    void ShowFeedback(std::string_view message, bool success) override;
    void RefreshEverything() override;
    void RefreshEvolutionMarketV22() override;
    void SetPageHeading(std::string_view title, std::string_view subtitle) override;
    Engine::Element& PageContent() override;

    bool CanOpenContextualUI() const;
    // Ids compared ignoring case: the player's heroes, or the signed-in save's without a player state.
    std::vector<std::string> GetOwnedCharacterIds() const override;

    void ShowSimpleRewardRevealV28(std::string_view title, std::string_view subtitle,
                                   std::string_view description, LobbyPage returnPage,
                                   Engine::Color accent) override;
    void ShowCharacterRewardRevealV28(const CharacterClassData* character, std::string_view kicker,
                                      std::string_view subtitle, LobbyPage returnPage) override;

    void OnBuyD4() override;
    void OnConvertD4() override;
    void OnSacrificeD20() override;

    Engine::Element* Document() const { return document_.Get(); }
    bool Built() const { return built_; }
    LobbyPage CurrentPage() const override { return currentPage_; }
    const LobbyElements& Elements() const { return elements_; }
    RiftPortal& Portal() { return *portal_; }
    BattlePassPage& BattlePass() { return *battlePass_; }
    HeroPages& Heroes() { return *heroes_; }
    SlotsPage& Slots() { return *slots_; }
    // Layout classes and page window size for a root of this width in layout units.
    void ApplyResponsiveLayout(float width);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    // The first owned hero of the roster becomes the active one (saved); false when none can.
    bool ActivateFirstOwnedHero(Player::PlayerData& player);
    void EnsureRuntimeDocument();
    void InitializeLobby();
    void BuildLobby();
    void BindFixedButtons();
    void UnbindFixedButtons();
    void Rebind(Engine::Element& newRoot);
    void HideRawModal();
    void ValidateRoster() const;
    void SetActiveDockButton(LobbyPage page);
    void BuildPage(LobbyPage page);
    void AnimateLobbyAmbience();
    void TriggerFeedbackJuice(bool success);
    void ShowRevealLayer();
    void BindRevealContinue(LobbyPage returnPage);
    void OnContinueReveal(LobbyPage page);
    void AfterDiceAction();
    void WatchRootGeometry();

    Settings settings_;
    Engine::Weak<Player::PlayerData> playerData_;
    Engine::Weak<Combat::RiftCombatManager> riftCombatManager_;
    Engine::Weak<Engine::Element> document_;
    Engine::Weak<Engine::Element> root_;
    LobbyElements elements_;
    bool built_ = false;
    LobbyPage currentPage_ = LobbyPage::None;
    double refreshTimer_ = 0.0;
    double ambienceTime_ = 0.0;
    Engine::ScheduledTask feedbackHideTask_;
    std::vector<Engine::EventHandle> fixedButtonHandles_;
    std::vector<Engine::EventHandle> revealContinueHandles_;
    Engine::EventHandle geometryHandle_;
    std::unique_ptr<RiftPortal> portal_;
    std::unique_ptr<BattlePassPage> battlePass_;
    std::unique_ptr<HeroPages> heroes_;
    std::unique_ptr<SlotsPage> slots_;
};

}  // namespace Velmo::UI
