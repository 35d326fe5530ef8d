// The slot machine on the player's side: tickets bought with gold, spins that draw from the machine's pool
// with the pity rule that guarantees soul essence, the slot counters and the last results.

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/numbers.h"
#include "game/player/player_data.h"
#include "game/player/player_data_counters.h"

namespace Velmo::Player {
namespace {

using RPG::MetaRewardType;
using RPG::MissionObjectiveType;

// A larger request is cut to this number, not refused, which bounds the work and the result list
// of one call.
constexpr std::int32_t kMaxSpinsPerRequest = 1000;
// NormalizeRuntimeData trims the history to the same length with its own literal 12; change both
// together.
constexpr std::size_t kHistoryLength = 12;

// Room left below the 32-bit maximum.
std::int32_t RoomBelowMax(std::int32_t counter) { return kMaxInt32 - std::max(counter, 0); }

}  // namespace

// Without a machine the target shown is 100; with one it is the same number TrySpinSlots uses.
std::int32_t PlayerData::GetSlotPityTarget(const RPG::SlotMachineDefinition* definition) const {
    return definition != nullptr ? definition->SoulEssencePitySpins() : 100;
}

bool PlayerData::TryBuySlotTickets(std::int32_t quantity, const RPG::SlotMachineDefinition* definition,
                                   std::string& message) {
    if (definition == nullptr) {
        message = "SlotMachineDefinition não configurado.";
        return false;
    }
    // Checked before any gold is spent, because the saturating counters would otherwise swallow
    // paid tickets. A counter at 2,147,483,640 has room for 7, so buying 8 is refused.
    if (quantity < 1 || quantity > RoomBelowMax(slotTickets_) ||
        quantity > RoomBelowMax(statistics_.slotTicketsPurchased)) {
        message = "Limite de tickets atingido.";
        return false;
    }
    // Multiplied in 64 bits: 100,000 tickets at 50,000 gold cost 5,000,000,000, which is over the
    // 32-bit maximum and is refused below.
    const std::int64_t cost = std::int64_t{quantity} * definition->TicketGoldPrice();
    if (cost > kMaxInt32) {
        message = "Quantidade de tickets inválida.";
        return false;
    }
    // The last step that can refuse. Past it the gold is gone, so the tickets must follow without
    // another way out.
    if (!TrySpendGold(static_cast<std::int32_t>(cost))) {
        message = "Ouro insuficiente para comprar " + std::to_string(quantity) + " ticket(s).";
        return false;
    }

    Raise(slotTickets_, quantity);
    Raise(statistics_.slotTicketsPurchased, quantity);
    statistics_.goldSpentOnSlotTickets =
        Engine::SaturatingAdd(std::max<std::int64_t>(statistics_.goldSpentOnSlotTickets, 0), cost);
    // Reported before the save so that a document written there includes the mission progress.
    ReportMissionProgress(MissionObjectiveType::BuySlotTickets, quantity);
    SaveIfLoaded(true);
    message = std::to_string(quantity) + " ticket(s) comprado(s) por " + std::to_string(cost) + " ouro.";
    return true;
}

bool PlayerData::TrySpinSlots(const RPG::SlotMachineDefinition* definition, std::int32_t requestedSpins,
                              std::vector<RPG::SlotSpinResult>& results, std::string& message) {
    // Cleared before the checks, so a refused call leaves no results from an earlier one.
    results.clear();
    if (definition == nullptr) {
        message = "SlotMachineDefinition não configurado.";
        return false;
    }
    if (!definition->HasValidEntries()) {
        message = "O pool do Slot ainda não possui recompensas válidas.";
        return false;
    }
    if (!definition->HasSoulEssenceReward()) {
        message = "Configure ao menos uma recompensa de Essência de Alma para o pity funcionar.";
        return false;
    }
    if (slotTickets_ <= 0) {
        message = "Você não possui Tickets de Slots.";
        return false;
    }
    // Each spin raises both counters, so the smaller room limits the batch.
    const std::int32_t capacity =
        std::min(RoomBelowMax(statistics_.totalSlotSpins), RoomBelowMax(statistics_.slotTicketsUsed));
    if (capacity < 1) {
        message = "Limite de giros atingido.";
        return false;
    }

    // The smallest limit wins: 50 requested with 20 tickets gives 20 spins. A request of 0 or less
    // counts as 1, and the checks above ensure that at least one spin is possible.
    const std::int32_t spins =
        std::min({std::max(1, requestedSpins), slotTickets_, capacity, kMaxSpinsPerRequest});
    const std::int32_t pity = definition->SoulEssencePitySpins();
    std::int32_t jackpots = 0;
    results.reserve(static_cast<std::size_t>(spins));
    for (std::int32_t spin = 0; spin < spins; ++spin) {
        // The count before this spin decides: with a pity of 100, the 100th spin without essence is forced.
        const bool forced = SlotSpinsSinceSoulEssence() >= pity - 1;
        const RPG::SlotRewardEntry* entry = definition->Roll(forced);
        // Leaves before a ticket is taken, so a failed roll costs nothing. Spins already completed
        // keep their rewards and are saved below.
        if (entry == nullptr || !entry->IsConfigured()) break;

        --slotTickets_;
        Raise(statistics_.slotTicketsUsed, 1);
        Raise(statistics_.totalSlotSpins, 1);
        // Essence won by luck resets the count just as a forced one does.
        slotSpinsSinceSoulEssence_ =
            entry->IsSoulEssence() ? 0 : Engine::SaturatingAdd(SlotSpinsSinceSoulEssence(), 1);
        if (entry->Jackpot()) {
            Raise(statistics_.totalSlotJackpots, 1);
            ++jackpots;
        }

        const RPG::MetaReward& reward = entry->Reward();
        // This call hands out the reward; the switch below only keeps the slot totals.
        GrantMetaReward(&reward, 1);
        switch (reward.RewardType()) {
            case MetaRewardType::SkillFragment:
                Raise(statistics_.slotSkillFragmentsWon, reward.Amount());
                break;
            case MetaRewardType::SoulEssence:
                Raise(statistics_.slotSoulEssenceWon, reward.Amount());
                break;
            // Items of any kind from the machine are counted as potions.
            case MetaRewardType::Item:
                Raise(statistics_.slotPotionsWon, reward.Amount());
                break;
            default:
                break;
        }

        ReportMissionProgress(MissionObjectiveType::SpinSlots, 1);
        if (entry->Jackpot()) ReportMissionProgress(MissionObjectiveType::HitSlotJackpot, 1);
        if (reward.RewardType() == MetaRewardType::SoulEssence)
            ReportMissionProgress(MissionObjectiveType::EarnSoulEssence, reward.Amount());
        if (reward.RewardType() == MetaRewardType::SkillFragment)
            ReportMissionProgress(MissionObjectiveType::EarnSkillFragments, reward.Amount());

        RPG::SlotSpinResult& result = results.emplace_back(RPG::SlotSpinResult{*entry, forced});
        // A jackpot on a forced spin shows only the jackpot mark.
        const char* prefix = entry->Jackpot() ? "★ JACKPOT • " : forced ? "◆ GARANTIDO • " : "";
        // The newest result goes to the front, so the resize drops the oldest: a thirteenth entry
        // pushes out the first.
        slotHistory_.insert(slotHistory_.begin(), prefix + result.DisplayText());
        if (slotHistory_.size() > kHistoryLength) slotHistory_.resize(kHistoryLength);
    }

    // Reached only when the very first roll failed, so no ticket was used.
    if (results.empty()) {
        message = "Nenhum giro pôde ser concluído.";
        return false;
    }
    // One save covers the whole batch instead of one for each spin.
    SaveIfLoaded(true);

    if (results.size() == 1) {
        message = (results.front().GuaranteedByPity() ? "GARANTIDO • " : "") + results.front().DisplayText();
    } else {
        // Counts the completed spins, which can be fewer than requested.
        message = std::to_string(results.size()) + " giros concluídos";
        if (jackpots > 0) message += " • " + std::to_string(jackpots) + " JACKPOT(S)";
        message += ".";
    }
    return true;
}

}  // namespace Velmo::Player
