/*
 * Connects the lobby's fields to the elements of a loaded layout by name. Bind hands each field to
 * a short-lived Binder, which searches below the root, stores a weak reference and notes the
 * required names that were not found. It goes through the whole list even after a miss, so the
 * caller gets all the missing names at once and an empty result means that the required elements
 * are there.
 */
#include "game/screens/lobby/lobby_elements.h"

#include "engine/scene/weak_handle.h"

namespace Velmo::UI {
namespace {

class Binder {
public:
    explicit Binder(Engine::Element& root) : root_(root) {}

    // T is deduced from the field, so the type declared in LobbyElements decides which kind of
    // element is searched for.
    template <typename T>
    void Take(Engine::Weak<T>& field, const char* name, bool required) {
        // The first element of that name and kind: one of another kind is passed over, as good as none.
        T* found = root_.Q<T>(name);
        // The field is assigned even when nothing was found, so binding again to another root
        // leaves no reference to the old layout.
        field = Engine::MakeWeak(found);
        // A missing optional element is not reported; its field simply reads as null, which users
        // of the field have to check.
        if (found == nullptr && required) missing_.emplace_back(name);
    }
    // Callable only on an expiring Binder, because it moves the list out and leaves the object
    // with nothing useful to report.
    std::vector<std::string> Missing() && { return std::move(missing_); }

private:
    Engine::Element& root_;
    std::vector<std::string> missing_;
};

}  // namespace

std::vector<std::string> LobbyElements::Bind(Engine::Element& root) {
    Binder b(root);
    constexpr bool required = true;
    constexpr bool optional = false;
    b.Take(screen, "lobby-screen", required);
    b.Take(heroGlow, "hero-glow", optional);
    b.Take(heroPortrait, "hero-portrait", required);
    // Optional for binding, yet RefreshHero needs it together with the portrait and changes
    // neither when one is absent.
    b.Take(heroFallback, "hero-fallback", optional);
    b.Take(playerName, "player-name", required);
    b.Take(level, "level-value", required);
    b.Take(xp, "xp-value", required);
    b.Take(battlePoints, "battle-points-value", required);
    b.Take(battlePass, "battle-pass-value", required);
    b.Take(gold, "gold-value", required);
    b.Take(health, "health-value", required);
    b.Take(d20, "d20-value", required);
    b.Take(d4, "d4-value", required);
    b.Take(activeName, "active-name", required);
    b.Take(activeTitle, "active-title", required);
    b.Take(activeStats, "active-stats", required);
    b.Take(activeDescription, "active-description", required);
    b.Take(runSummary, "run-summary", required);
    b.Take(collectionSummary, "collection-summary", required);
    b.Take(modalLayer, "modal-layer", required);
    b.Take(modalWindow, "modal-window", optional);
    b.Take(modalTitle, "modal-title", required);
    b.Take(modalSubtitle, "modal-subtitle", required);
    b.Take(modalScroll, "modal-scroll", required);
    b.Take(modalClose, "modal-close-button", required);
    b.Take(revealLayer, "reveal-layer", optional);
    b.Take(revealKicker, "reveal-kicker", optional);
    b.Take(revealTitle, "reveal-title", optional);
    b.Take(revealSubtitle, "reveal-subtitle", optional);
    b.Take(revealImage, "reveal-image", optional);
    b.Take(revealFallback, "reveal-fallback", optional);
    b.Take(revealRarity, "reveal-rarity", optional);
    b.Take(revealDescription, "reveal-description", optional);
    b.Take(revealContinue, "reveal-continue-button", optional);
    b.Take(characters, "characters-button", required);
    b.Take(inventory, "inventory-button", required);
    b.Take(market, "market-button", required);
    b.Take(battlePassButton, "battle-pass-button", required);
    b.Take(missions, "missions-button", required);
    b.Take(slots, "slots-button", required);
    b.Take(gacha, "gacha-button", required);
    b.Take(profile, "profile-button", required);
    b.Take(startRift, "start-rift-button", required);
    b.Take(riftSettings, "rift-settings-button", optional);
    b.Take(riftSelectedSummary, "rift-selected-summary", optional);
    b.Take(riftSelectedOmens, "rift-selected-omens", optional);
    b.Take(quickMarket, "quick-market-button", required);
    b.Take(buyD4, "buy-d4-button", required);
    b.Take(convertD4, "convert-d4-button", required);
    b.Take(sacrificeD20, "sacrifice-d20-button", required);
    b.Take(feedbackToast, "feedback-toast", required);
    b.Take(feedbackLabel, "feedback-label", required);
    // The cast to an rvalue is what allows the call to Missing(); b is not used afterwards.
    return std::move(b).Missing();
}

}  // namespace Velmo::UI
