/*
 * Holds the built-in skill table and finds a skill in it by id. Get searches the same table that
 * All exposes, so the pointers and spans handed out refer to shared, read-only entries that
 * callers do not own.
 */
#include "game/definitions/transcendence_skill_catalog.h"

#include <vector>

#include "engine/core/text.h"

namespace Velmo::RPG {

std::span<const TranscendenceSkill> TranscendenceSkillCatalog::All() {
    // Built once, on the first call, and not changed afterwards, so pointers into it stay valid
    // until the static is destroyed at program exit. A row's numbers are the bonus per level,
    // then, after the unit, the maximum level and the base cost. The six progressive levels of
    // potion_heal cost 1 + 3 + 5 + 7 + 9 + 11 = 36 points in all, while potion_free is one level
    // at a flat 10. The category texts repeat those in kCategories, so a renamed group must change
    // in both places.
    static const std::vector<TranscendenceSkill> skills = {
        {"fixed_damage", "COMBATE", "Dano Garantido", "+100 de dano fixo por nível.", 100, "dano", 100, 1,
         true},
        {"minimum_roll", "COMBATE", "Dado Dominado", "+1 ao mínimo da rolagem D20 (limite 19).", 1, "mínimo",
         18, 1, true},
        {"defense", "DEFESA", "Pele Inquebrável", "+5 de redução fixa de dano por nível.", 5, "defesa", 100,
         1, true},
        {"health", "DEFESA", "Vitalidade Primordial", "+100 de vida máxima por nível.", 100, "HP", 100, 1,
         true},
        {"start_shield", "DEFESA", "Escudo Inicial", "+10 de escudo a cada novo inimigo.", 10, "escudo", 100,
         1, true},
        {"potion_free", "DEFESA", "Alquimia Instantânea", "Poções não consomem o turno do jogador.", 1,
         "habilidade", 1, 10, false},
        {"potion_heal", "DEFESA", "Poção Aprimorada", "+5 pontos percentuais de cura por nível, até 100%.", 5,
         "% cura", 6, 1, true},
        {"gold", "ECONOMIA", "Tributo Dourado", "+5% de ouro dos inimigos por nível.", 5, "% ouro", 50, 1,
         true},
        {"permanent_xp", "ECONOMIA", "Conhecimento Eterno", "+5% de XP permanente/PB/Passe por nível.", 5,
         "% XP", 50, 1, true},
        {"run_xp", "ECONOMIA", "Ímpeto da Fenda", "+5% de XP da run por nível.", 5, "% XP run", 50, 1, true},
        {"dodge", "MAESTRIA", "Passo Fantasma", "+1 no teste de esquiva, respeitando o limite.", 1, "esquiva",
         30, 1, true},
        {"counter", "MAESTRIA", "Retaliação", "+1 no teste de contra-ataque, respeitando o limite.", 1,
         "contra", 30, 1, true},
        {"jump_retention", "FENDA", "Memória da Fenda",
         "+5% de atributos preservados no Jump-To-Hard por nível (máx. 90%).", 5, "% preservado", 8, 1, true},
    };
    return skills;
}

const TranscendenceSkill* TranscendenceSkillCatalog::Get(std::string_view id) {
    if (Engine::IsBlank(id)) return nullptr;
    for (const TranscendenceSkill& skill : All()) {
        // The first match wins, so two ids must not differ by case alone; "GOLD" finds the "gold"
        // entry.
        if (Engine::EqualsIgnoreCase(skill.Id(), id)) return &skill;
    }
    return nullptr;
}

}  // namespace Velmo::RPG
