#pragma once

// The battle pass page ("PASSE DE BATALHA"): the season's progress, the claims of its tiers one by one,
// all at once and past the last tier, and the reward track browsed through four tabs. A tab builds its
// rows in batches, so a long season is never built whole; the chosen tab and how many of its rows show
// last as long as the lobby does.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/screens/lobby/lobby_page.h"

namespace Velmo::RPG {
struct BattlePassDefinition;
struct BattlePassTier;
}  // namespace Velmo::RPG

namespace Velmo::UI {

class BattlePassPage {
public:
    static constexpr std::string_view kFeaturedTab = "destaque";
    static constexpr std::string_view kPendingTab = "pendentes";
    static constexpr std::string_view kFutureTab = "futuras";
    static constexpr std::string_view kCompletedTab = "concluidas";
    static constexpr std::int32_t kBatchSize = 10;

    explicit BattlePassPage(LobbyView& lobby) : lobby_(lobby) {}

    void BuildBattlePassPage();

    void ClaimAllBattlePassRewards();
    void ClaimTier(std::int32_t level, bool advanced);
    void ClaimRepeats(bool advanced);

    const std::string& View() const { return battlePassViewV27_; }
    std::int32_t Visible() const { return battlePassVisibleV27_; }
    void SetView(std::string_view view, std::int32_t visible) {
        battlePassViewV27_ = std::string(view);
        battlePassVisibleV27_ = visible;
    }

    // The season's track as the page shows it: one tier a level (the first authored wins), by level.
    static std::vector<const RPG::BattlePassTier*> TrackOf(const RPG::BattlePassDefinition& pass);

private:
    using Tiers = std::vector<const RPG::BattlePassTier*>;

    void BuildBattlePassTabButtonV27(Engine::Element& tabs, std::string_view id, std::string_view label,
                                     std::size_t count);
    void BuildBattlePassBatchV27(const Tiers& tiers, const std::string& heading, std::int32_t unlocked,
                                 bool advanced, std::int32_t limit);
    void BuildBattlePassTierRow(const RPG::BattlePassTier& tier, std::int32_t unlocked, bool advanced);
    void AddRepeatingCard(const RPG::BattlePassDefinition& pass, bool advanced);
    void AfterAction(std::string_view message, bool success);

    LobbyView& lobby_;
    std::string battlePassViewV27_{kFeaturedTab};
    std::int32_t battlePassVisibleV27_ = kBatchSize;
};

}  // namespace Velmo::UI
