/*
 * Turns slot rewards and spin results into what the slot page shows, using free functions that
 * keep no state and only read what they are given. The featured spin is found by scoring each
 * result with the priority function and keeping the index of the best score. The symbol lookup and
 * the summary line work independently of that choice, and missing or empty input gets an answer of
 * its own.
 */
#include "game/screens/lobby/slot_results.h"

#include <utility>
#include <vector>

#include "game/screens/lobby/lobby_kit.h"

namespace Velmo::UI {

using RPG::MetaRewardType;

std::string_view GetSlotSymbolV17(const RPG::MetaReward* reward) {
    if (reward == nullptr) return "✦";
    switch (reward->rewardType) {
        case MetaRewardType::Gold:
            return "●";
        case MetaRewardType::Item:
            return "✚";
        case MetaRewardType::BattlePoints:
            return "◆";
        case MetaRewardType::SlotTicket:
            return "◇";
        case MetaRewardType::SoulEssence:
            return "◈";
        case MetaRewardType::SkillFragment:
            return "✦";
        case MetaRewardType::PlayerExperience:
            return "XP";
        case MetaRewardType::BattlePassExperience:
            return "BP";
        case MetaRewardType::MissionExperience:
            return "M";
        // None and Hero have no symbol of their own: they leave the switch for the "✧" below, so
        // it differs from the "✦" of a null reward.
        case MetaRewardType::None:
        case MetaRewardType::Hero:
            break;
    }
    return "✧";
}

std::int32_t GetSlotResultPriorityV17(const RPG::SlotSpinResult* result) {
    const RPG::SlotRewardEntry* entry = result != nullptr ? result->Entry() : nullptr;
    if (entry == nullptr) return 0;
    // The bonuses add up, and the weights keep the ranks apart: a forced soul essence scores 1 +
    // 20 + 30 = 51, still below the 101 of a plain jackpot.
    return 1 + (result->GuaranteedByPity() ? 20 : 0) + (entry->IsSoulEssence() ? 30 : 0) +
           (entry->Jackpot() ? 100 : 0);
}

std::optional<std::size_t> SelectFeaturedSlotResultV17(std::span<const RPG::SlotSpinResult> results) {
    if (results.empty()) return std::nullopt;
    std::size_t best = 0;
    std::int32_t bestPriority = GetSlotResultPriorityV17(&results[0]);
    for (std::size_t i = 1; i < results.size(); ++i) {
        const std::int32_t priority = GetSlotResultPriorityV17(&results[i]);
        // Strictly greater, so a later spin with the same score never displaces an earlier one.
        if (priority > bestPriority) {
            best = i;
            bestPriority = priority;
        }
    }
    return best;
}

std::string BuildSlotResultSummaryV17(std::span<const RPG::SlotSpinResult> results,
                                      std::optional<std::string_view> fallback) {
    if (results.empty()) return std::string(fallback.value_or("Giro concluído."));
    if (results.size() == 1) {
        const RPG::SlotSpinResult& only = results[0];
        const RPG::SlotRewardEntry* entry = only.Entry();
        // Jackpot is tested first, so a spin that is both a jackpot and forced by pity is
        // announced as a jackpot.
        const char* prefix = entry != nullptr && entry->Jackpot() ? "★ JACKPOT • "
                             : only.GuaranteedByPity()            ? "◆ GARANTIDO • "
                                                                  : "RECOMPENSA • ";
        return prefix + only.DisplayText();
    }
    // Distinct texts in order of first appearance, with their counts.
    std::vector<std::pair<std::string, std::int64_t>> counts;
    std::int64_t jackpots = 0;
    std::int64_t forced = 0;
    for (const RPG::SlotSpinResult& result : results) {
        const RPG::SlotRewardEntry* entry = result.Entry();
        const std::string text = result.DisplayText();
        // A linear search over a vector keeps the order of first appearance, which a sorted or
        // hashed map would lose.
        auto found = counts.begin();
        while (found != counts.end() && found->first != text) ++found;
        if (found == counts.end()) {
            counts.emplace_back(text, 1);
        } else {
            ++found->second;
        }
        // Counted apart from the texts, so one spin can raise both totals.
        if (entry != nullptr && entry->Jackpot()) ++jackpots;
        if (result.GuaranteedByPity()) ++forced;
    }
    std::string line = LobbyKit::Num(static_cast<std::int64_t>(results.size())) + " GIROS • ";
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (i > 0) line += "  |  ";
        line += counts[i].first;
        if (counts[i].second > 1) line += " ×" + LobbyKit::Num(counts[i].second);
    }
    if (jackpots > 0) line += "  •  ★ JACKPOT ×" + LobbyKit::Num(jackpots);
    if (forced > 0) line += "  •  ◆ GARANTIA ×" + LobbyKit::Num(forced);
    return line;
}

}  // namespace Velmo::UI
