/*
 * Reduces a parsed save to a flat map from counter name to number, and compares such maps.
 * ProgressLost is the one comparison; ServerBehind and the ledger's Observe both rest on it, the
 * first with a lowered mark for play time, the second against the highest values it has stored.
 * The ledger keeps state between calls, so observations must reach it in the order they were made.
 * BalanceProblems stands apart and walks the whole document, known names or not.
 */
#include "monkey_ledger.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include <fmt/format.h>

namespace Velmo::Monkey {

namespace json = boost::json;

namespace {

// The lifetime counters: statistics, claims and totals that no rule of the game lowers.
constexpr std::array kCounters = {
    "totalPlayTimeSeconds",
    "runsStarted",
    "runsFinished",
    "runsWon",
    "deaths",
    "highestPowerLevel",
    "bestRunLevel",
    "enemiesDefeated",
    "naturalOnes",
    "naturalTwenties",
    "totalDamageDealt",
    "totalDamageTaken",
    "itemsFound",
    "goldEarned",
    "potionsUsed",
    "potionsEarned",
    "dodgeAttempts",
    "successfulDodges",
    "counterAttackAttempts",
    "successfulCounterAttacks",
    "bossesDefeated",
    "barrierLayersBroken",
    "totalRunXpEarned",
    "totalPermanentXpEarnedInRifts",
    "totalBattlePointsEarned",
    "totalBattlePointsSpent",
    "totalBattlePassXpEarned",
    "battlePassBasicRewardsClaimed",
    "battlePassAdvancedRewardsClaimed",
    "goldSpentOnSlotTickets",
    "slotTicketsPurchased",
    "slotTicketsUsed",
    "totalSlotSpins",
    "totalSlotJackpots",
    "slotPotionsWon",
    "slotSoulEssenceWon",
    "slotSkillFragmentsWon",
    "soulEssenceSpent",
    "gachaRolls",
    "charactersUnlockedByGacha",
    "skillFragmentsSpent",
    "dodgeUpgradesPurchased",
    "counterAttackUpgradesPurchased",
    "missionLevel",
    "totalMissionExperienceEarned",
    "missionsClaimed",
    "storyMissionsClaimed",
    "dailyMissionsClaimed",
    "weeklyMissionsClaimed",
    "monthlyMissionsClaimed",
    "totalTranscendencePointsEarned",
    "purchasedD4Count",
    "v20BestDamagePerTurn",
    "v20BestVisualCombo",
};

// A missing key or a value of another type reads as 0, so a counter that vanishes from a save
// shows up as a fall. Booleans become 1 or 0, which lets an unlock flag be compared like a
// counter.
double NumberAt(const json::object& save, std::string_view key) {
    const json::value* value = save.if_contains(key);
    if (value == nullptr) return 0.0;
    if (value->is_double()) return value->get_double();
    if (value->is_int64()) return static_cast<double>(value->get_int64());
    if (value->is_uint64()) return static_cast<double>(value->get_uint64());
    if (value->is_bool()) return value->get_bool() ? 1.0 : 0.0;
    return 0.0;
}

const json::array* ArrayAt(const json::object& save, std::string_view key) {
    const json::value* value = save.if_contains(key);
    return value != nullptr && value->is_array() ? &value->get_array() : nullptr;
}

// Walks depth first and carries the path along, so {"inventory":[{"quantity":-3}]} yields
// "inventory[0].quantity: -3". The root's path is empty, hence no leading dot on its keys.
void CollectProblems(const json::value& value, const std::string& path, std::vector<std::string>& out) {
    switch (value.kind()) {
        case json::kind::double_:
            // NaN < 0.0 is false, so the sign test alone would let NaN through.
            if (!std::isfinite(value.get_double()) || value.get_double() < 0.0)
                out.push_back(fmt::format("{}: {}", path, value.get_double()));
            break;
        case json::kind::int64:
            if (value.get_int64() < 0) out.push_back(fmt::format("{}: {}", path, value.get_int64()));
            break;
        case json::kind::array: {
            std::size_t index = 0;
            for (const json::value& item : value.get_array())
                CollectProblems(item, fmt::format("{}[{}]", path, index++), out);
            break;
        }
        case json::kind::object:
            for (const auto& [key, item] : value.get_object())
                CollectProblems(item, path.empty() ? std::string(key) : path + "." + std::string(key), out);
            break;
        // Unsigned integers cannot be negative, and strings, booleans and null are not balances.
        default:
            break;
    }
}

}  // namespace

std::vector<std::string> BalanceProblems(const json::value& save) {
    std::vector<std::string> problems;
    CollectProblems(save, "", problems);
    return problems;
}

// Level and experience share one number so that a level gained outweighs the experience it resets.
// Level 3 with 250 gives 3 × 4294967296 + 250 = 12884902138, and level 4 with 5 gives 17179869189,
// which is higher.
std::map<std::string, double> ProgressOf(const json::object& save) {
    std::map<std::string, double> progress;
    for (const char* key : kCounters) progress[key] = NumberAt(save, key);
    // Exact in a double: a level below 2^21 and an experience below 2^32.
    progress["level+experience"] =
        NumberAt(save, "playerLevel") * 4294967296.0 + NumberAt(save, "playerExperience");
    progress["d20SacrificeUnlocked"] = NumberAt(save, "d20SacrificeUnlocked");

    // Both sums run over all seasons, so a season that drops out of the array lowers them. Claims
    // are counted by array length, not by the levels listed: [1,2] followed by [2] is a fall from
    // 2 to 1.
    double passXp = 0.0;
    double passClaims = 0.0;
    if (const json::array* seasons = ArrayAt(save, "battlePassSeasons")) {
        for (const json::value& season : *seasons) {
            if (!season.is_object()) continue;
            passXp += NumberAt(season.get_object(), "totalXp");
            for (const char* claimed : {"basicClaimedLevels", "advancedClaimedLevels", "basicRepeatClaims",
                                        "advancedRepeatClaims"}) {
                if (const json::array* levels = ArrayAt(season.get_object(), claimed))
                    passClaims += static_cast<double>(levels->size());
            }
        }
    }
    progress["battle pass experience"] = passXp;
    progress["battle pass claims"] = passClaims;

    double storyClaimed = 0.0;
    if (const json::array* story = ArrayAt(save, "storyMissionProgress")) {
        for (const json::value& mission : *story) {
            // The flag may be a boolean or a number; true reads as 1.
            if (mission.is_object() && NumberAt(mission.get_object(), "claimed") > 0.0) storyClaimed += 1.0;
        }
    }
    progress["story missions claimed"] = storyClaimed;

    // A set, so an id listed twice counts once: ["b","a","a"] is two heroes.
    std::set<std::string> owned;
    if (const json::array* heroes = ArrayAt(save, "ownedCharacterIds")) {
        for (const json::value& id : *heroes) {
            if (id.is_string()) owned.insert(std::string(id.get_string()));
        }
    }
    progress["heroes owned"] = static_cast<double>(owned.size());
    return progress;
}

std::vector<std::string> ProgressLost(const std::map<std::string, double>& before,
                                      const std::map<std::string, double>& now) {
    std::vector<std::string> lost;
    // Only the names in `before` are walked: a counter new in `now` is no loss, while one missing
    // from `now` counts as 0. Equal values pass, and the losses come out in the map's key order.
    for (const auto& [name, was] : before) {
        const auto found = now.find(name);
        const double is = found == now.end() ? 0.0 : found->second;
        if (is < was) lost.push_back(fmt::format("{}: {} → {}", name, was, is));
    }
    return lost;
}

std::vector<std::string> ServerBehind(const std::map<std::string, double>& device,
                                      const std::map<std::string, double>& server) {
    constexpr double kPlayTimeSlack = 120.0;
    // Works on a copy with the play time lowered. A device at 1000 seconds expects at least 880,
    // so a server at 900 passes and one at 700 is reported as 880 → 700. Below 120 seconds the
    // mark stops at 0.
    std::map<std::string, double> due = device;
    if (auto played = due.find("totalPlayTimeSeconds"); played != due.end())
        played->second = std::max(0.0, played->second - kPlayTimeSlack);
    return ProgressLost(due, server);
}

std::vector<std::string> ProgressLedger::Observe(const std::string& account,
                                                 const std::map<std::string, double>& progress,
                                                 std::string_view source) {
    // The first observation of a pair creates an empty map, against which nothing can be lost.
    std::map<std::string, double>& highest = highest_[account + "/" + std::string(source)];
    std::vector<std::string> problems;
    for (std::string& lost : ProgressLost(highest, progress))
        problems.push_back(fmt::format("{} of {} went back: {}", source, account, lost));
    // Raised after the comparison and never lowered, so a fall is reported again until it is made
    // good: 10, 4, 9 gives 10 → 4 and then 10 → 9.
    for (const auto& [name, value] : progress) highest[name] = std::max(highest[name], value);
    return problems;
}

std::vector<std::string> ProgressLedger::ObserveVersion(const std::string& account, std::int64_t version) {
    // An account not seen before starts at 0; the same version twice is accepted.
    std::int64_t& highest = versions_[account];
    std::vector<std::string> problems;
    if (version < highest)
        problems.push_back(
            fmt::format("the server's save of {} went back: version {} → {}", account, highest, version));
    highest = std::max(highest, version);
    return problems;
}

}  // namespace Velmo::Monkey
