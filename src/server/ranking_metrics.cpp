/*
 * Holds the fixed table of ranking categories and finds one by its key with a linear scan. Both
 * functions give out views into that one constant table, so their results stay valid for the whole
 * run and nobody frees them. The order of the rows is the order in which the routes list the
 * categories.
 */
#include "server/ranking_metrics.h"

#include <algorithm>
#include <iterator>

namespace Velmo::Server {

namespace {

// A row without a fifth value counts in units of 1. Play time divides: 9000 seconds / 3600 gives 2
// hours, the fraction dropped. Keys are written into JSON unescaped by the statistics route, so
// they must hold no quote or backslash.
constexpr RankingMetric kMetrics[] = {
    {"level", "Nível do herói", "nível", "player_level"},
    {"power", "Maior poder alcançado", "poder", "highest_power_level"},
    {"rift-depth", "Fenda mais profunda", "nível", "best_run_level"},
    {"gold", "Ouro no cofre", "ouro", "gold"},
    {"gold-earned", "Ouro conquistado", "ouro", "gold_earned"},
    {"enemies-defeated", "Inimigos derrotados", "inimigos", "enemies_defeated"},
    {"bosses-defeated", "Chefes derrotados", "chefes", "bosses_defeated"},
    {"runs-finished", "Incursões concluídas", "incursões", "runs_finished"},
    {"runs-won", "Vitórias na Fenda", "vitórias", "runs_won"},
    {"natural-twenties", "Vintes naturais", "vintes", "natural_twenties"},
    {"damage-dealt", "Dano causado", "dano", "damage_dealt"},
    {"barriers-broken", "Escudos destruídos", "escudos", "barrier_layers_broken"},
    {"dodges", "Esquivas perfeitas", "esquivas", "successful_dodges"},
    {"counter-attacks", "Contra-ataques certeiros", "contra-ataques", "successful_counter_attacks"},
    {"items-found", "Itens encontrados", "itens", "items_found"},
    {"slot-spins", "Giros na máquina", "giros", "slot_spins"},
    {"summons", "Invocações de heróis", "invocações", "gacha_rolls"},
    {"mission-level", "Nível de missões", "nível", "mission_level"},
    {"play-time", "Tempo de jornada", "horas", "play_time_seconds", 3600},
};

}  // namespace

std::span<const RankingMetric> RankingMetrics() { return kMetrics; }

const RankingMetric* FindRankingMetric(std::string_view key) {
    const auto found = std::find_if(std::begin(kMetrics), std::end(kMetrics),
                                    [key](const RankingMetric& metric) { return metric.key == key; });
    return found != std::end(kMetrics) ? &*found : nullptr;
}

}  // namespace Velmo::Server
