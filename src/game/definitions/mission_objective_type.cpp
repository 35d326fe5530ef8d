/*
 * Holds the per-objective knowledge that the mission rules and cards share: how progress
 * accumulates, whether a hero filter makes sense, and the sentence shown to the player. The
 * sentence comes from a table whose rows follow the numeric values of the enum, while the other
 * two answers are decided in code. Adding an objective therefore means appending its row at the
 * matching position and checking both predicates.
 */
#include "game/definitions/mission_objective_type.h"

#include <algorithm>
#include <string_view>

namespace Velmo::RPG {

namespace {

// The text around the amount: prefix, number, suffix. An empty singularSuffix means that the
// normal suffix also serves for one. The views point at string literals, so they stay valid for
// the whole run.
struct Sentence {
    std::string_view prefix;
    std::string_view suffix;
    // Used instead of the suffix when exactly one is required.
    std::string_view singularSuffix;
};

// Indexed by the objective's value; the spaces belong to the pieces.
constexpr Sentence kSentences[] = {
    {"Progresso ", "", ""},
    {"Derrote ", " inimigos", ""},
    {"Complete ", " Fendas", ""},
    {"Vença ", " Fendas", ""},
    {"Alcance o Power Level ", "", ""},
    {"Use ", " poções", ""},
    {"Realize ", " esquivas", ""},
    {"Realize ", " contra-ataques", ""},
    {"Obtenha ", " resultados naturais 20", ""},
    {"Obtenha ", " resultados naturais 1", ""},
    {"Cause ", " de dano", ""},
    {"Receba ", " de dano", ""},
    {"Encontre ", " itens", ""},
    {"Ganhe ", " de ouro", ""},
    {"Gaste ", " de ouro", ""},
    {"Ganhe ", " XP de nível", ""},
    {"Suba ", " níveis", ""},
    {"Alcance o nível ", "", ""},
    {"Ganhe ", " XP do Passe", ""},
    {"Compre ", " Tickets de Slots", ""},
    {"Faça ", " giros nos Slots", ""},
    {"Consiga ", " Jackpots", ""},
    {"Obtenha ", " Essências de Alma", ""},
    {"Obtenha ", " Fragmentos de Habilidade", ""},
    {"Realize ", " invocações", ""},
    {"Obtenha ", " personagens", ""},
    {"Compre ", " D4", ""},
    {"Converta ", " conjuntos de D4 em D20", ""},
    {"Sacrifique ", " conjuntos de D20", ""},
    {"Aprimore Esquiva ", " vezes", ""},
    {"Aprimore Contra-ataque ", " vezes", ""},
    {"Resgate ", " recompensas do Passe", ""},
    {"Derrote ", " Bosses", " Boss"},
    {"Quebre ", " camadas de Barreira da Fenda", " camada de Barreira da Fenda"},
};

}  // namespace

bool UsesHighestValue(MissionObjectiveType objective) {
    return objective == MissionObjectiveType::ReachPowerLevel ||
           objective == MissionObjectiveType::ReachPlayerLevel;
}

// The objectives without a hero are listed by name and everything else falls to the default. A new
// objective therefore counts as reporting a hero until it is added to the list, and the default
// keeps the compiler from pointing out that it was not considered.
bool ReportsHeroTarget(MissionObjectiveType objective) {
    using O = MissionObjectiveType;
    switch (objective) {
        case O::EarnGold:
        case O::SpendGold:
        case O::EarnBattlePassExperience:
        case O::BuySlotTickets:
        case O::SpinSlots:
        case O::HitSlotJackpot:
        case O::EarnSoulEssence:
        case O::EarnSkillFragments:
        case O::PerformGacha:
        case O::UnlockCharacter:
        case O::CollectBattlePassReward:
        case O::None:
            return false;
        default:
            return true;
    }
}

std::string ObjectiveDisplayText(MissionObjectiveType objective, std::int32_t requiredAmount) {
    const std::int32_t amount = std::max<std::int32_t>(1, requiredAmount);
    const auto index = static_cast<std::int32_t>(objective);
    // The signed index is checked at both ends before the table is read, so a negative value or
    // one past the last row uses row 0, the sentence of None.
    const bool listed = index >= 0 && index < static_cast<std::int32_t>(std::size(kSentences));
    const Sentence& sentence = kSentences[listed ? index : 0];
    // DefeatBosses with 1 reads "Derrote 1 Boss", and with 3 "Derrote 3 Bosses".
    const std::string_view suffix =
        amount == 1 && !sentence.singularSuffix.empty() ? sentence.singularSuffix : sentence.suffix;
    std::string text(sentence.prefix);
    text += std::to_string(amount);
    text += suffix;
    return text;
}

}  // namespace Velmo::RPG
